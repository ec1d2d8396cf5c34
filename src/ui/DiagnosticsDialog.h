#pragma once

// The result of a compile with the compiler's messages listed, each at the part of the design it
// names; the compiler's whole output one tab away. Choosing a message asks the window to show its
// place; the dialog stays open beside the designer.

#include "designer/DiagnosticLocations.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zentaric::ui {

class TReportList;

class TDiagnosticsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TDiagnosticsDialog(QWidget* parent = nullptr);

    void fill(const TCompileReport& report, const std::string& hint);
    const TCompileReport& report() const { return report_; }
    // Chooses the message in ROW, as a click on it does.
    void choose(int row);

signals:
    void chosen(const TReportedDiagnostic& diagnostic);

private:
    TCompileReport report_;
    QLabel* lblErgebnis;
    QTabWidget* tabErgebnis;
    TReportList* lstMeldungen;
    QPlainTextEdit* txtAusgabe;
    QPushButton* btnSchliessen;
};

} // namespace zentaric::ui
