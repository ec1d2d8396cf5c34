/*
 * Builds a modal event dialog whose table is itself the store: no session stands behind it.
 * setEvents fills the table from a vector and events() reads it back, so both rely on the same
 * column order. The input fields are separate from the rows, and neither method reads or changes
 * them.
 */
#include "ui/OKCANCL2.h"

#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zentaric::ui {

TOKRightDlg::TOKRightDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OKRightDlg"));
    setWindowTitle(QStringLiteral("Ereignisse Hinzufügen"));
    setModal(true);

    auto* inputs = new QGroupBox(this);
    inputs->setObjectName(QStringLiteral("Bevel1"));
    Ereignis = makeEdit(QStringLiteral("Ereignis"), inputs);
    Sichtbarkeit = makeEditableBox(QStringLiteral("Sichtbarkeit"),
                                   {QStringLiteral("public"), QStringLiteral("private")}, inputs);
    Parameter = makeEdit(QStringLiteral("Parameter"), inputs);
    auto* inputGrid = new QGridLayout(inputs);
    inputGrid->addWidget(makeLabel(QStringLiteral("Ereignisname"), Ereignis, inputs), 0, 0);
    inputGrid->addWidget(Ereignis, 0, 1);
    inputGrid->addWidget(makeLabel(QStringLiteral("Zugriffsebene"), Sichtbarkeit, inputs), 1, 0);
    inputGrid->addWidget(Sichtbarkeit, 1, 1);
    inputGrid->addWidget(makeLabel(QStringLiteral("Übergabe Parameter"), Parameter, inputs), 2, 0);
    inputGrid->addWidget(Parameter, 2, 1);
    inputGrid->setColumnStretch(1, 1);

    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("+ Hinzufügen"), this);
    OKBtn = makeButton(QStringLiteral("OKBtn"), QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = makeButton(QStringLiteral("CancelBtn"), QStringLiteral("Abbrechen"), this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    buttons->addWidget(Button1);

    // The column order is a contract with events() and setEvents(): name, access level,
    // parameters. Moving a column here means changing both.
    Ereignisse = new TReportList(QStringLiteral("Ereignisse"),
                                 {{QStringLiteral("Ereignis"), 118},
                                  {QStringLiteral("Zugriffsebene"), 74},
                                  {QStringLiteral("Übergabe Parameter"), 156}},
                                 this);
    Ereignisse->setAccessibleName(QStringLiteral("Ereignisse"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(inputs, 0, 0);
    grid->setColumnStretch(0, 1);
    grid->addLayout(buttons, 0, 1);
    grid->addWidget(Ereignisse, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
    // A starting size only; when the dialog grows, the table's row takes the extra height.
    resize(384, 311);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Both ways of closing leave the rows as they are, so only the dialog's result tells a caller
    // whether to take over events().
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies the rows from top to bottom; an empty table gives an empty vector. Each row must supply
// at least three texts, since the indexes are not checked here.
std::vector<TEventEntry> TOKRightDlg::events() const
{
    std::vector<TEventEntry> out;
    for (int row = 0; row < Ereignisse->rowCount(); ++row) {
        const QStringList t = Ereignisse->rowTexts(row);
        out.push_back({ss(t[0]), ss(t[1]), ss(t[2])});
    }
    return out;
}

// Replaces the rows instead of adding to them: without the clearing, three events set over two old
// rows would leave five. An empty vector just empties the table.
void TOKRightDlg::setEvents(const std::vector<TEventEntry>& events)
{
    Ereignisse->clearRows();
    for (const TEventEntry& e : events)
        Ereignisse->appendRow({qs(e.name), qs(e.accessLevel), qs(e.parameters)});
}

// The access level stays as chosen, ready for the next class.
void TOKRightDlg::clearForNewClass()
{
    Ereignisse->clearRows();
    Ereignis->clear();
    Parameter->clear();
}

} // namespace zentaric::ui
