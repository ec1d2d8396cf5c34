/*
 * Lets the user edit an enumeration, generate its declaration and hand the result on. The widgets
 * hold the state: enumModel() collects them into a model, which btnGenerateClick() passes to the
 * generator together with the designer's current language and comment style. The generated lines
 * gather in the code pane, and only Button1Click() sends them to the designer. Each time the
 * program shows the dialog, FormShow() adapts the access levels and the flags box to the
 * designer's language.
 */
#include "ui/Unit6.h"

#include "generators/EnumStructGenerators.h"
#include "model/DesignerChecks.h"
#include "model/DialogLists.h"
#include "ui/CodePane.h"
#include "ui/DesignerLink.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/UserInteraction.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace zentaric::ui {

TfrmEnum::TfrmEnum(IUserInteraction& interaction, IDesignerLink& designer, QWidget* parent)
    : QDialog(parent), ui_(interaction), designer_(designer)
{
    setObjectName(QStringLiteral("frmEnum"));
    setWindowTitle(QStringLiteral("Enumeration"));
    setModal(true);

    txtEnumName = makeEdit(QStringLiteral("txtEnumName"), this);
    cboAccessLV = makeEditableBox(QStringLiteral("cboAccessLV"), {}, this);
    chkFlags = makeCheckBox(QStringLiteral("chkFlags"), QStringLiteral("Flags"), this);
    auto* head = new QGridLayout;
    head->addWidget(makeLabel(QStringLiteral("Name"), txtEnumName, this), 0, 0);
    head->addWidget(txtEnumName, 0, 1);
    head->addWidget(makeLabel(QStringLiteral("Zugriffsebene"), cboAccessLV, this), 1, 0);
    head->addWidget(cboAccessLV, 1, 1);
    head->addWidget(chkFlags, 2, 1);

    auto* members = makeGroup(QStringLiteral("GroupBox1"), QStringLiteral("Mitglieder"), this);
    txtMemName = makeEdit(QStringLiteral("txtMemName"), members);
    txtMemWert = makeEdit(QStringLiteral("txtMemWert"), members);
    btnAdd = makeButton(QStringLiteral("btnAdd"), QStringLiteral("Hinzufügen"), members);
    // Column 0 is the name and column 1 the value; btnAddClick(), enumModel() and setEnumModel()
    // all depend on this order.
    lvEnums = new TReportList(QStringLiteral("lvEnums"),
                              {{QStringLiteral("Name"), 150}, {QStringLiteral("Wert"), 150}}, members);
    lvEnums->setAccessibleName(QStringLiteral("Mitglieder"));
    lvEnums->setMinimumWidth(304);
    Eintraglschen1 = lvEnums->addMenuEntry(QStringLiteral("Eintraglschen1"), QStringLiteral("Eintrag löschen"));
    KompletteListelschen1 = lvEnums->addMenuEntry(QStringLiteral("KompletteListelschen1"),
                                                  QStringLiteral("Komplette Liste löschen"));
    auto* memberGrid = new QGridLayout(members);
    memberGrid->addWidget(makeLabel(QStringLiteral("Name"), txtMemName, members), 0, 0);
    memberGrid->addWidget(txtMemName, 0, 1);
    memberGrid->addWidget(makeLabel(QStringLiteral("Wert"), txtMemWert, members), 1, 0);
    memberGrid->addWidget(txtMemWert, 1, 1);
    memberGrid->addWidget(btnAdd, 1, 2);
    memberGrid->addWidget(lvEnums, 2, 0, 1, 3);
    // The member fields carry the same labels as the enumeration's own name field.
    txtMemName->setAccessibleName(QStringLiteral("Name des Mitglieds"));
    txtMemWert->setAccessibleName(QStringLiteral("Wert des Mitglieds"));

    btnGenerate = makeButton(QStringLiteral("btnGenerate"),
                             QStringLiteral("Generieren und zu vorhandenen Code hinzufügen"), this);
    btnGen2 = makeButton(QStringLiteral("btnGen2"), QStringLiteral("Generieren und vorhandenen Code ersetzen"), this);
    Button3 = makeButton(QStringLiteral("Button3"), QStringLiteral("Code löschen"), this);
    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("Übernehmen"), this);
    auto* left = new QVBoxLayout;
    left->addLayout(head);
    left->addWidget(members, 1);
    left->addWidget(btnGenerate);
    left->addWidget(btnGen2);

    txtCode_ = new CodePane(QStringLiteral("txtCode"), this);
    auto* codeLabel = makeLabel(QStringLiteral("Quellcode"), txtCode_, this);
    auto* codeButtons = new QHBoxLayout;
    codeButtons->addWidget(Button3);
    codeButtons->addStretch();
    codeButtons->addWidget(Button1);
    auto* right = new QVBoxLayout;
    right->addWidget(codeLabel);
    right->addWidget(txtCode_, 1);
    right->addLayout(codeButtons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    resize(860, 460);

    // Left to itself, Qt tabs in the order of creation, which would put the code pane after
    // Button3 and Button1, since it is created later. This array is the wanted order, so a new
    // control needs a place in it.
    QWidget* order[] = {txtEnumName, cboAccessLV, chkFlags, txtMemName, txtMemWert, btnAdd, lvEnums,
                        btnGenerate, btnGen2, txtCode_, Button3, Button1};
    // Links neighbours pairwise, which takes 11 calls for the 12 widgets: first txtEnumName to
    // cboAccessLV, last Button3 to Button1. The calls have to run in sequence for the chain to
    // hold.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(Eintraglschen1, &QAction::triggered, this, [this] { Eintraglschen1Click(); });
    connect(KompletteListelschen1, &QAction::triggered, this, [this] { KompletteListelschen1Click(); });
    connect(btnGenerate, &QPushButton::clicked, this, [this] { btnGenerateClick(); });
    connect(btnGen2, &QPushButton::clicked, this, [this] { btnGen2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. They are skipped, so the lists are refilled only when the program itself shows the
// dialog.
void TfrmEnum::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Asks the designer for the language on each showing, because it may have changed since the last
// one.
void TfrmEnum::FormShow()
{
    const TEnumDialogLists lists = enumDialogLists(designer_.selectedLanguage());
    refillKeepingLevel(cboAccessLV, lists.accessLevels);
    // When the lists ask for no change, the box keeps the enabled state it had from an earlier
    // showing. The tick itself is not touched, and enumModel() reads it whether the box is enabled
    // or not.
    if (lists.flagsEnabledChanges)
        chkFlags->setEnabled(lists.flagsEnabled);
}

// Takes both texts as they stand, with no check here for an empty or repeated name, and leaves the
// entry fields filled.
void TfrmEnum::btnAddClick() { lvEnums->appendRow({txtMemName->text(), txtMemWert->text()}); }

void TfrmEnum::Eintraglschen1Click() { lvEnums->deleteSelectedRow(); }

void TfrmEnum::KompletteListelschen1Click() { lvEnums->clearRows(); }

void TfrmEnum::btnGenerateClick()
{
    // The designer's language and comment form as they are now.
    const EnumGeneration generated =
        GenerateEnum(enumModel(), designer_.selectedLanguage(), designer_.selectedCommentStyle());
    // The generator's message takes precedence: when there is one, it is shown and the pane gets
    // no lines. Otherwise the lines go below whatever the pane already holds.
    if (generated.message)
        showOutcome(ui_, this, *generated.message);
    else
        txtCode_->appendLines(generated.lines);
}

// Replacing is clearing followed by the appending handler. The pane is cleared before the
// generator runs, so it stays empty if generation ends in a message.
void TfrmEnum::btnGen2Click()
{
    txtCode_->clear();
    btnGenerateClick();
}

// Hands over what the pane holds at this moment and generates nothing itself, so fields changed
// since the last generation have no effect on the code passed on.
void TfrmEnum::Button1Click()
{
    designer_.replaceEnumCode(txtCode_->lines());
    accept();
}

void TfrmEnum::Button3Click() { txtCode_->clear(); }

// Snapshot of the widgets in row order. Member values stay text, with no conversion to numbers
// here.
TEnumModel TfrmEnum::enumModel() const
{
    TEnumModel m;
    m.name = ss(txtEnumName->text());
    m.flags = chkFlags->isChecked();
    m.accessLevel = ss(cboAccessLV->currentText());
    for (int row = 0; row < lvEnums->rowCount(); ++row) {
        const QStringList t = lvEnums->rowTexts(row);
        m.members.push_back({ss(t[0]), ss(t[1])});
    }
    return m;
}

// Counterpart of enumModel(): writes the same fields and replaces the member rows. The code pane
// is not changed, so code generated for an earlier model stays there until it is cleared or
// replaced.
void TfrmEnum::setEnumModel(const TEnumModel& model)
{
    txtEnumName->setText(qs(model.name));
    chkFlags->setChecked(model.flags);
    cboAccessLV->setEditText(qs(model.accessLevel));
    lvEnums->clearRows();
    for (const TEnumMember& member : model.members)
        lvEnums->appendRow({qs(member.name), qs(member.value)});
}

} // namespace zentaric::ui
