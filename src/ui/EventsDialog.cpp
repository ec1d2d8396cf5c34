/*
 * Builds the modal window for a class's events and ties its controls to the designer session. The
 * input fields hold only a draft: Button1Click passes it to the session, which answers whether the
 * event was taken. The table reads the session's Events list through a TDesignListModel, so the
 * dialog keeps no event list of its own. The delete handlers address that same list by row number.
 */
#include "ui/EventsDialog.h"

#include "model/Texts.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QGridLayout>
#include <QVBoxLayout>

namespace zentaric::ui {

TEventsDialog::TEventsDialog(TDesignerSession& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName(QStringLiteral("OKRightDlg"));
    setWindowTitle(qs(kUiEreignisseHinzufuegen));
    setModal(true);

    auto* inputs = new QGroupBox(this);
    inputs->setObjectName(QStringLiteral("Bevel1"));
    Ereignis = makeEdit(QStringLiteral("Ereignis"), inputs);
    Sichtbarkeit = makeEditableBox(QStringLiteral("Sichtbarkeit"),
                                   {QStringLiteral("public"), QStringLiteral("private")}, inputs);
    Sichtbarkeit->setCurrentIndex(0); // fixed items: start on the first, like the designer's boxes
    Parameter = makeEdit(QStringLiteral("Parameter"), inputs);
    auto* inputGrid = new QGridLayout(inputs);
    inputGrid->addWidget(makeLabel(qs(kUiEreignisname), Ereignis, inputs), 0, 0);
    inputGrid->addWidget(Ereignis, 0, 1);
    inputGrid->addWidget(makeLabel(qs(kUiZugriffsebene), Sichtbarkeit, inputs), 1, 0);
    inputGrid->addWidget(Sichtbarkeit, 1, 1);
    inputGrid->addWidget(makeLabel(qs(kUiUebergabeParameter), Parameter, inputs), 2, 0);
    inputGrid->addWidget(Parameter, 2, 1);
    inputGrid->setColumnStretch(1, 1);

    Button1 = makeButton(QStringLiteral("Button1"), qs(kUiAddPlus), this);
    OKBtn = makeButton(QStringLiteral("OKBtn"), qs(kUiOK), this);
    OKBtn->setDefault(true);
    CancelBtn = makeButton(QStringLiteral("CancelBtn"), qs(kUiAbbrechen), this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    buttons->addWidget(Button1);

    // The starting column widths add up to 118 + 74 + 156 = 348 pixels; the width check further
    // down starts from what the table then reports.
    Ereignisse = new TReportList(QStringLiteral("Ereignisse"),
                                 {{qs(kUiEreignis), 118},
                                  {qs(kUiZugriffsebene), 74},
                                  {qs(kUiUebergabeParameter), 156}},
                                 new TDesignListModel(session_, TDesignList::Events, nullptr), this);
    Ereignisse->setAccessibleName(qs(kUiEreignisse));

    // The pop-up menu belongs to the whole dialog, the list included.
    Eintraglschen1 = Ereignisse->addMenuEntry(QStringLiteral("Eintraglschen1"), qs(kUiEintragLoeschen));
    Alleslschen1 = Ereignisse->addMenuEntry(QStringLiteral("Alleslschen1"), qs(kUiAllesLoeschen));
    Ereignisse->removeOnDelete(Eintraglschen1);
    Ereignisse->addRowCommands();
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // With ActionsContextMenu, Qt builds the pop-up from the dialog's own actions, so the list's
    // actions are added here too. This has to follow the set-up of the list's menu: an action
    // added to the list later would be missing from the dialog's pop-up.
    addActions(Ereignisse->actions());

    auto* grid = new QGridLayout(this);
    grid->addWidget(inputs, 0, 0);
    grid->setColumnStretch(0, 1);
    grid->addLayout(buttons, 0, 1);
    grid->addWidget(Ereignisse, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
    // A fixed border; wider than set only where the font at hand needs more room for the columns.
    setFixedSize(384, 311);
    // The dialog is not shown yet, so the layout must run now; otherwise Ereignisse->width() below
    // would not be its final width.
    grid->activate();
    int columns = 0;
    for (int i = 0; i < Ereignisse->columnCount(); ++i)
        columns += Ereignisse->columnWidth(i);
    // The frame counts on both sides. With columns of 348, a frame of 1 and a list 340 wide, 348 +
    // 2 - 340 = 10 pixels are missing and the dialog becomes 394 wide. Zero or less keeps 384.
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

// When addEvent reports failure, all three fields keep their text, so the input can be corrected
// and sent again.
void TEventsDialog::Button1Click()
{
    // The name empties, so that a second Enter adds no twin; the rest stays for the next event.
    if (session_.addEvent({ss(Ereignis->text()), ss(Sichtbarkeit->currentText()), ss(Parameter->text())}))
        Ereignis->clear();
}

// Without a selection the row is negative and nothing is removed. The test must come before the
// cast: -1 as std::size_t would be a huge index.
void TEventsDialog::Eintraglschen1Click()
{
    if (const int row = Ereignisse->selectedRow(); row >= 0)
        session_.removeEntry(TDesignList::Events, static_cast<std::size_t>(row));
}

void TEventsDialog::Alleslschen1Click() { session_.clearList(TDesignList::Events); }

// The cast is unchecked and holds because the constructor gives the list a TDesignListModel;
// giving it another kind of model means changing this too.
TDesignListModel* TEventsDialog::eventModel() const { return static_cast<TDesignListModel*>(Ereignisse->tableModel()); }

void TEventsDialog::clearForNewClass()
{
    Ereignis->clear();
    Parameter->clear();
}

} // namespace zentaric::ui
