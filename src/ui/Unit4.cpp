/*
 * Shows element and value pairs in a modal two-column list with an OK button. The constructor sets
 * the layout and starting size, and fill() replaces the rows and may then widen the dialog.
 */
#include "ui/Unit4.h"

#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zentaric::ui {

TStatus::TStatus(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("Status"));
    setWindowTitle(QStringLiteral("Status"));
    setModal(true);

    stview = new TReportList(QStringLiteral("stview"),
                             {{QStringLiteral("Element"), 187}, {QStringLiteral("Wert"), 141}}, this);
    stview->setAccessibleName(QStringLiteral("Status"));
    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("OK"), this);
    Button1->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stview, 1);
    layout->addLayout(bottom);
    resize(370, 204);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// Can be called repeatedly, as old rows go first. The width changes only when the columns need
// more than the viewport offers, so this method never narrows the dialog.
void TStatus::fill(const std::vector<TStatusRow>& rows)
{
    stview->clearRows();
    for (const TStatusRow& row : rows)
        stview->appendRow({qs(row.element), qs(row.value)});
    // The columns grow where the font needs more room than their set width, and the dialog with them.
    const int spare = stview->viewport()->width() - stview->widenColumnsToContents();
    // Here spare is negative, so subtracting it adds width: a viewport of 340 against columns of
    // 400 gives -60, and a dialog 370 wide becomes 430.
    if (spare < 0)
        resize(this->width() - spare, height());
}

} // namespace zentaric::ui
