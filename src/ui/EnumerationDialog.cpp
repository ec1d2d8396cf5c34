#include "ui/EnumerationDialog.h"

#include "ui/CodePane.h"
#include "ui/DesignerLink.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QGridLayout>

namespace zentaric::ui {

TEnumerationDialog::TEnumerationDialog(IDesignerLink& designer, QWidget* parent)
    : TCodeBlockDialog(designer, QStringLiteral("frmEnum"), QStringLiteral("Enumeration"), parent)
{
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
    layOut(head, members, {btnGenerate, btnGen2}, Button3, Button1, 460,
           {txtEnumName, cboAccessLV, chkFlags, txtMemName, txtMemWert, btnAdd, lvEnums});

    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(Eintraglschen1, &QAction::triggered, this, [this] { Eintraglschen1Click(); });
    connect(KompletteListelschen1, &QAction::triggered, this, [this] { KompletteListelschen1Click(); });
    connect(btnGenerate, &QPushButton::clicked, this, [this] { btnGenerateClick(); });
    connect(btnGen2, &QPushButton::clicked, this, [this] { btnGen2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TEnumerationDialog::FormShow()
{
    TDesignerSession& session = designer_.session();
    const TEnumDialogLists lists = session.showEnumDialog();
    showLevel(cboAccessLV, lists.accessLevels, session.model().enumModel.accessLevel);
    if (lists.flagsEnabledChanges)
        chkFlags->setEnabled(lists.flagsEnabled);
}

void TEnumerationDialog::btnAddClick()
{
    const TEnumMember input{ss(txtMemName->text()), ss(txtMemWert->text())};
    designer_.session().addEnumMember(input);
    lvEnums->appendRow({qs(input.name), qs(input.value)});
}

void TEnumerationDialog::Eintraglschen1Click() { lvEnums->deleteSelectedRow(); }

void TEnumerationDialog::KompletteListelschen1Click() { lvEnums->clearRows(); }

void TEnumerationDialog::btnGenerateClick()
{
    const EnumGeneration generated = designer_.session().generateEnum();
    if (!generated.message)
        txtCode_->appendLines(generated.lines);
}

void TEnumerationDialog::btnGen2Click()
{
    txtCode_->clear();
    btnGenerateClick();
}

void TEnumerationDialog::Button1Click() { takeOver(); }

void TEnumerationDialog::handOver() { designer_.replaceEnumCode(txtCode_->lines()); }

void TEnumerationDialog::Button3Click() { txtCode_->clear(); }

TEnumModel TEnumerationDialog::enumModel() const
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

void TEnumerationDialog::setEnumModel(const TEnumModel& model)
{
    txtEnumName->setText(qs(model.name));
    chkFlags->setChecked(model.flags);
    cboAccessLV->setEditText(qs(model.accessLevel));
    lvEnums->clearRows();
    for (const TEnumMember& member : model.members)
        lvEnums->appendRow({qs(member.name), qs(member.value)});
}

} // namespace zentaric::ui
