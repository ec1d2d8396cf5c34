#include "ui/StructureDialog.h"

#include "ui/CodePane.h"
#include "ui/DesignerLink.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace zentaric::ui {

TStructureDialog::TStructureDialog(IDesignerLink& designer, QWidget* parent)
    : TCodeBlockDialog(designer, QStringLiteral("frmStruct"), QStringLiteral(".Net Struct(ure)"), parent)
{
    txtName = makeEdit(QStringLiteral("txtName"), this);
    cboAccessLevel = makeEditableBox(QStringLiteral("cboAccessLevel"), {}, this);
    auto* head = new QGridLayout;
    head->addWidget(makeLabel(QStringLiteral("Name"), txtName, this), 0, 0);
    head->addWidget(txtName, 0, 1);
    head->addWidget(makeLabel(QStringLiteral("Zugriffsebene für Struct"), cboAccessLevel, this), 1, 0);
    head->addWidget(cboAccessLevel, 1, 1);

    auto* members = makeGroup(QStringLiteral("GroupBox1"), QStringLiteral("Mitglieder"), this);
    cboDataTyp = makeEditableBox(QStringLiteral("cboDataTyp"), {}, members);
    cboDTZugriff = makeEditableBox(QStringLiteral("cboDTZugriff"), {}, members);
    txtdtName = makeEdit(QStringLiteral("txtdtName"), members);
    btnAdd = makeButton(QStringLiteral("btnAdd"), QStringLiteral("Hinzufügen"), members);
    btnRemove = makeButton(QStringLiteral("btnRemove"), QStringLiteral("Entfernen"), members);
    lvContent = new TReportList(QStringLiteral("lvContent"),
                                {{QStringLiteral("Zugriffsebene"), 100},
                                 {QStringLiteral("Datentyp"), 100},
                                 {QStringLiteral("Name"), 120}},
                                members);
    lvContent->setAccessibleName(QStringLiteral("Mitglieder"));
    lvContent->setMinimumWidth(lvContent->widenColumnsToContents() + 2 * lvContent->frameWidth());
    auto* memberGrid = new QGridLayout(members);
    memberGrid->addWidget(makeLabel(QStringLiteral("Datentyp"), cboDataTyp, members), 0, 0);
    memberGrid->addWidget(cboDataTyp, 0, 1);
    memberGrid->addWidget(makeLabel(QStringLiteral("Zugriffsebene für Datentyp"), cboDTZugriff, members), 1, 0);
    memberGrid->addWidget(cboDTZugriff, 1, 1);
    memberGrid->addWidget(makeLabel(QStringLiteral("Name"), txtdtName, members), 2, 0);
    memberGrid->addWidget(txtdtName, 2, 1);
    auto* memberButtons = new QHBoxLayout;
    memberButtons->addStretch();
    memberButtons->addWidget(btnAdd);
    memberButtons->addWidget(btnRemove);
    memberGrid->addLayout(memberButtons, 3, 0, 1, 2);
    memberGrid->addWidget(lvContent, 4, 0, 1, 2);
    // The member's name field carries the same label as the structure's own.
    txtdtName->setAccessibleName(QStringLiteral("Name des Mitglieds"));

    btnGen = makeButton(QStringLiteral("btnGen"), QStringLiteral("Generieren"), this);
    btnClear = makeButton(QStringLiteral("btnClear"), QStringLiteral("Löschen"), this);
    btnAbbrechen = makeButton(QStringLiteral("btnAbbrechen"), QStringLiteral("Übernehmen"), this);
    layOut(head, members, {btnGen}, btnClear, btnAbbrechen, 480,
           {txtName, cboAccessLevel, cboDataTyp, cboDTZugriff, txtdtName, btnAdd, btnRemove, lvContent});

    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemoveClick(); });
    connect(btnGen, &QPushButton::clicked, this, [this] { btnGenClick(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { btnAbbrechenClick(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
}

void TStructureDialog::FormShow()
{
    TDesignerSession& session = designer_.session();
    const TStructDialogShow shown = session.showStructDialog();
    refillKeepingText(cboDataTyp, qsList(shown.dataTypes));
    showLevel(cboAccessLevel, shown.lists.structAccessLevels, session.model().structModel.accessLevel);
    refillKeepingLevel(cboDTZugriff, shown.lists.memberAccessLevels);
}

void TStructureDialog::btnAddClick()
{
    const TStructMember input{ss(cboDTZugriff->currentText()), ss(cboDataTyp->currentText()), ss(txtdtName->text())};
    if (designer_.session().addStructMember(input))
        lvContent->appendRow({qs(input.accessLevel), qs(input.dataType), qs(input.name)});
}

void TStructureDialog::btnRemoveClick() { lvContent->deleteSelectedRow(); }

void TStructureDialog::btnGenClick() { txtCode_->appendLines(designer_.session().generateStruct()); }

void TStructureDialog::btnAbbrechenClick() { takeOver(); }

void TStructureDialog::handOver() { designer_.replaceStructCode(txtCode_->lines()); }

void TStructureDialog::btnClearClick() { txtCode_->clear(); }

TStructModel TStructureDialog::structModel() const
{
    TStructModel m;
    m.name = ss(txtName->text());
    m.accessLevel = ss(cboAccessLevel->currentText());
    for (int row = 0; row < lvContent->rowCount(); ++row) {
        const QStringList t = lvContent->rowTexts(row);
        m.members.push_back({ss(t[0]), ss(t[1]), ss(t[2])});
    }
    return m;
}

void TStructureDialog::setStructModel(const TStructModel& model)
{
    txtName->setText(qs(model.name));
    cboAccessLevel->setEditText(qs(model.accessLevel));
    lvContent->clearRows();
    for (const TStructMember& member : model.members)
        lvContent->appendRow({qs(member.accessLevel), qs(member.dataType), qs(member.name)});
}

} // namespace zentaric::ui
