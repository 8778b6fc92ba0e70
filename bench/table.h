#pragma once

#include <string>
#include <vector>

// A plain text table, printed a row at a time as the figures come in so that
// a long benchmark shows its progress. The first column is left-aligned, the
// figures after it right-aligned.
class Table {
public:
    struct Column {
        std::string title;
        int width;
    };

    explicit Table(std::vector<Column> columns);  // prints the header
    void row(const std::vector<std::string>& cells) const;

private:
    std::vector<Column> columns_;
};

// `value` with `decimals` digits after the point.
std::string fixed(double value, int decimals);

// A section's title, underlined.
void printHeading(const std::string& title);
