#pragma once

#include <QDialog>

// The about box: title picture, version, and a contact link that opens the
// desktop's mail program.
class TFORM_ABOUT : public QDialog {
    Q_OBJECT
public:
    explicit TFORM_ABOUT(QWidget* parent = nullptr);

    static const char* contactAddress();
};
