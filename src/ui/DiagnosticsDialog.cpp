/*
 * Shows one compile report at a time, as a table of messages and as the compiler's raw output on a
 * second tab. The constructor builds the widgets once, and fill() replaces their contents for each
 * new report. The dialog keeps its own copy of the report, because choose() turns a table row back
 * into the diagnostic it emits. This works only while table rows and report_.diagnostics have the
 * same order.
 */
#include "ui/DiagnosticsDialog.h"

#include "base/TextCoding.h"
#include "model/Texts.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zentaric::ui {

TDiagnosticsDialog::TDiagnosticsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMeldungen"));
    setWindowTitle(qs(kDiagnosticsTitle));

    lblErgebnis = new QLabel(this);
    lblErgebnis->setObjectName(QStringLiteral("lblErgebnis"));
    lblErgebnis->setWordWrap(true);
    tabErgebnis = new QTabWidget(this);
    tabErgebnis->setObjectName(QStringLiteral("tabErgebnis"));
    tabErgebnis->setAccessibleName(qs(kDiagnosticsTitle));
    // Four columns here, four in the model and four texts per row in fill() have to agree.
    lstMeldungen = new TReportList(QStringLiteral("lstMeldungen"),
                                   {{qs(kDiagnosticsPlaceColumn), 180},
                                    {qs(kDiagnosticsSeverityColumn), 70},
                                    {qs(kDiagnosticsWhereColumn), 150},
                                    {qs(kDiagnosticsTextColumn), 360}},
                                   new TRowsModel(4, nullptr), this);
    lstMeldungen->setAccessibleName(plainCaption(qs(kDiagnosticsListTab)));
    txtAusgabe = new QPlainTextEdit(this);
    txtAusgabe->setObjectName(QStringLiteral("txtAusgabe"));
    txtAusgabe->setAccessibleName(plainCaption(qs(kDiagnosticsOutputTab)));
    txtAusgabe->setReadOnly(true);
    // Keeps the compiler's lines whole; long ones are scrolled sideways.
    txtAusgabe->setLineWrapMode(QPlainTextEdit::NoWrap);
    tabErgebnis->addTab(lstMeldungen, qs(kDiagnosticsListTab));
    tabErgebnis->addTab(txtAusgabe, qs(kDiagnosticsOutputTab));
    btnSchliessen = makeButton(QStringLiteral("btnSchliessen"), qs(kDiagnosticsClose), this);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnSchliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblErgebnis);
    layout->addWidget(tabErgebnis, 1);
    layout->addLayout(bottom);
    resize(800, 320);

    connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::close);
    // clicked covers the mouse and activated the keyboard; both go through choose().
    connect(lstMeldungen, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });
    connect(lstMeldungen, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { choose(index.row()); });
}

void TDiagnosticsDialog::fill(const TCompileReport& report, const std::string& hint)
{
    report_ = report;
    lblErgebnis->setText(qs(hint.empty() ? report.message : report.message + "\n\n" + hint));
    std::vector<QStringList> rows;
    // One row per diagnostic in report order, with none left out, so that a row number is also the
    // index choose() needs.
    for (const TReportedDiagnostic& d : report.diagnostics)
        rows.push_back({qs(d.place), qs(d.severity), qs(d.where), qs(d.text)});
    static_cast<TRowsModel*>(lstMeldungen->tableModel())->setRows(std::move(rows));
    txtAusgabe->setPlainText(qs(messageText(report.output)));
    // Returns to the message list even if the output tab was open for the previous report.
    tabErgebnis->setCurrentIndex(0);
}

void TDiagnosticsDialog::choose(int row)
{
    // An invalid model index has row -1, and other callers may pass a row the current report does
    // not have.
    if (row < 0 || row >= static_cast<int>(report_.diagnostics.size()))
        return;
    lstMeldungen->selectRow(row);
    emit chosen(report_.diagnostics[static_cast<std::size_t>(row)]);
}

} // namespace zentaric::ui
