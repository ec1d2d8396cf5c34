#pragma once

// The status dialog: a summary of the class, filled each time it is shown.

#include "model/DesignerChecks.h"

#include <QDialog>

#include <vector>

class QPushButton;

namespace zentaric::ui {

class TReportList;

class TStatusDialog : public QDialog {
    Q_OBJECT
public:
    explicit TStatusDialog(QWidget* parent = nullptr);

    void fill(const std::vector<TStatusRow>& rows);

private:
    TReportList* stview;
    QPushButton* Button1;
};

} // namespace zentaric::ui
