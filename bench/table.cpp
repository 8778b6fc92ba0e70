/*
 * Prints the header and a dash rule when a Table is built, then each row padded to the column
 * widths, flushing after every row so figures show as they come.
 */
#include "table.h"

#include <cstdio>

Table::Table(std::vector<Column> columns) : columns_(std::move(columns))
{
    std::vector<std::string> titles;
    std::size_t total = 0;
    for (const Column& column : columns_) {
        titles.push_back(column.title);
        // Each column takes its width plus two spaces; the first has no leading spaces, so the
        // rule is two shorter. For example, widths 6 and 7 give 17 - 2 = 15 dashes, matching 6 + 2
        // + 7.
        total += static_cast<std::size_t>(column.width) + 2;
    }
    row(titles);
    std::printf("%s\n", std::string(total - 2, '-').c_str());
}

void Table::row(const std::vector<std::string>& cells) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        // A row with too few cells prints blanks; extra cells are ignored.
        const char* cell = i < cells.size() ? cells[i].c_str() : "";
        const int width = columns_[i].width;
        std::printf(i == 0 ? "%-*s" : "  %*s", width, cell);
    }
    std::printf("\n");
    std::fflush(stdout);
}

std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void printHeading(const std::string& title)
{
    std::printf("\n%s\n%s\n", title.c_str(), std::string(title.size(), '=').c_str());
    std::fflush(stdout);
}
