#include "ui/EventsDialog.h"

#include "ui/DesignerLink.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QGridLayout>
#include <QVBoxLayout>

namespace zentaric::ui {

TEventsDialog::TEventsDialog(IDesignerLink& designer, QWidget* parent) : QDialog(parent), designer_(designer)
{
    setObjectName(QStringLiteral("OKRightDlg"));
    setWindowTitle(QStringLiteral("Ereignisse Hinzufügen"));
    setModal(true);

    auto* inputs = new QGroupBox(this);
    inputs->setObjectName(QStringLiteral("Bevel1"));
    Ereignis = makeEdit(QStringLiteral("Ereignis"), inputs);
    Sichtbarkeit = makeEditableBox(QStringLiteral("Sichtbarkeit"),
                                   {QStringLiteral("public"), QStringLiteral("private")}, inputs);
    Sichtbarkeit->setCurrentIndex(0); // fixed items: start on the first, like the designer's boxes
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

    Ereignisse = new TReportList(QStringLiteral("Ereignisse"),
                                 {{QStringLiteral("Ereignis"), 118},
                                  {QStringLiteral("Zugriffsebene"), 74},
                                  {QStringLiteral("Übergabe Parameter"), 156}},
                                 this);
    Ereignisse->setAccessibleName(QStringLiteral("Ereignisse"));

    // The pop-up menu belongs to the whole dialog, the list included.
    Eintraglschen1 = Ereignisse->addMenuEntry(QStringLiteral("Eintraglschen1"), QStringLiteral("Eintrag löschen"));
    Alleslschen1 = Ereignisse->addMenuEntry(QStringLiteral("Alleslschen1"), QStringLiteral("Alles löschen"));
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(Eintraglschen1);
    addAction(Alleslschen1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(inputs, 0, 0);
    grid->setColumnStretch(0, 1);
    grid->addLayout(buttons, 0, 1);
    grid->addWidget(Ereignisse, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
    // A fixed border; wider than set only where the font at hand needs more room for the columns.
    setFixedSize(384, 311);
    grid->activate();
    int columns = 0;
    for (int i = 0; i < Ereignisse->columnCount(); ++i)
        columns += Ereignisse->columnWidth(i);
    if (const int missing = columns + 2 * Ereignisse->frameWidth() - Ereignisse->width(); missing > 0)
        setFixedSize(384 + missing, 311);

    setTabOrder(Ereignis, Sichtbarkeit);
    setTabOrder(Sichtbarkeit, Parameter);
    setTabOrder(Parameter, Button1);
    setTabOrder(Button1, Ereignisse);
    setTabOrder(Ereignisse, OKBtn);
    setTabOrder(OKBtn, CancelBtn);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Eintraglschen1, &QAction::triggered, this, [this] { Eintraglschen1Click(); });
    connect(Alleslschen1, &QAction::triggered, this, [this] { Alleslschen1Click(); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TEventsDialog::Button1Click()
{
    // The fields keep their text.
    if (designer_.session().addEvent({ss(Ereignis->text()), ss(Sichtbarkeit->currentText()), ss(Parameter->text())}))
        Ereignisse->appendRow({Ereignis->text(), Sichtbarkeit->currentText(), Parameter->text()});
}

void TEventsDialog::Eintraglschen1Click() { Ereignisse->deleteSelectedRow(); }

void TEventsDialog::Alleslschen1Click() { Ereignisse->clearRows(); }

std::vector<TEventEntry> TEventsDialog::events() const
{
    std::vector<TEventEntry> out;
    for (int row = 0; row < Ereignisse->rowCount(); ++row) {
        const QStringList t = Ereignisse->rowTexts(row);
        out.push_back({ss(t[0]), ss(t[1]), ss(t[2])});
    }
    return out;
}

void TEventsDialog::setEvents(const std::vector<TEventEntry>& events)
{
    Ereignisse->clearRows();
    for (const TEventEntry& e : events)
        Ereignisse->appendRow({qs(e.name), qs(e.accessLevel), qs(e.parameters)});
}

void TEventsDialog::clearForNewClass()
{
    Ereignisse->clearRows();
    Ereignis->clear();
    Parameter->clear();
}

} // namespace zentaric::ui
