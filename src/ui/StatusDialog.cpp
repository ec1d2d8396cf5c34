#include "ui/StatusDialog.h"

#include "model/Texts.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

namespace zentaric::ui {
namespace {

constexpr int kWidth = 370;

} // namespace

TStatusDialog::TStatusDialog(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("Status"));
    setWindowTitle(qs(kUiStatus));
    setModal(true);

    stview = new TReportList(QStringLiteral("stview"), {{qs(kUiElement), 187}, {qs(kUiWert), 141}},
                             new TRowsModel(2, nullptr), this);
    stview->setAccessibleName(qs(kUiStatus));
    Button1 = makeButton(QStringLiteral("Button1"), qs(kUiOK), this);
    Button1->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stview, 1);
    layout->addLayout(bottom);
    resize(kWidth, 204);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TStatusDialog::fill(const std::vector<TStatusRow>& rows)
{
    std::vector<QStringList> shown;
    for (const TStatusRow& row : rows)
        shown.push_back({qs(row.element), qs(row.value)});
    static_cast<TRowsModel*>(stview->tableModel())->setRows(std::move(shown));
    // The columns grow where the font needs more room than their set width, and the dialog with
    // them. Measured against the list's frame and the margins, not the viewport: before the first
    // show the viewport has no width of its own yet.
    const int columns = stview->widenColumnsToContents();
    const QMargins margins = layout()->contentsMargins();
    const int needed = columns + stview->verticalHeader()->width() * stview->verticalHeader()->isVisible() +
                       2 * stview->frameWidth() + margins.left() + margins.right();
    resize(std::max(kWidth, needed), height());
}

} // namespace zentaric::ui
