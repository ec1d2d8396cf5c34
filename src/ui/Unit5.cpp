/*
 * Lays out a dialog for a structure, with its fields and member list on the left and a code pane
 * on the right, and converts between those widgets and a TStructModel. structModel() reads the
 * widgets afresh on each call, and setStructModel() writes them, so the widgets hold the state and
 * no separate model is kept. Both rely on the same column order in the member list.
 */
#include "ui/Unit5.h"

#include "ui/CodePane.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zentaric::ui {

TfrmStruct::TfrmStruct(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmStruct"));
    setWindowTitle(QStringLiteral(".Net Struct(ure)"));
    setModal(true);

    // The pointer members have no initial value, so each control is created before a label or
    // layout uses it.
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
    // The column order here is a contract: access level is 0, data type is 1 and name is 2.
    // structModel() reads the cells by these indexes and setStructModel() writes them in the same
    // order.
    lvContent = new TReportList(QStringLiteral("lvContent"),
                                {{QStringLiteral("Zugriffsebene"), 100},
                                 {QStringLiteral("Datentyp"), 100},
                                 {QStringLiteral("Name"), 120}},
                                members);
    lvContent->setAccessibleName(QStringLiteral("Mitglieder"));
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
    // Row 3, column 0, spanning one row and both columns; the list below spans the grid in the
    // same way.
    memberGrid->addLayout(memberButtons, 3, 0, 1, 2);
    memberGrid->addWidget(lvContent, 4, 0, 1, 2);

    btnGen = makeButton(QStringLiteral("btnGen"), QStringLiteral("Generieren"), this);
    auto* left = new QVBoxLayout;
    left->addLayout(head);
    left->addWidget(members, 1);
    left->addWidget(btnGen);

    txtCode_ = new CodePane(QStringLiteral("txtCode"), this);
    btnClear = makeButton(QStringLiteral("btnClear"), QStringLiteral("Löschen"), this);
    btnAbbrechen = makeButton(QStringLiteral("btnAbbrechen"), QStringLiteral("Übernehmen"), this);
    auto* codeButtons = new QHBoxLayout;
    codeButtons->addWidget(btnClear);
    codeButtons->addStretch();
    codeButtons->addWidget(btnAbbrechen);
    auto* right = new QVBoxLayout;
    right->addWidget(makeLabel(QStringLiteral("Quellcode"), txtCode_, this));
    right->addWidget(txtCode_, 1);
    right->addLayout(codeButtons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    // Only the right half has a stretch factor, so extra width goes to the code pane.
    layout->addLayout(right, 1);
    resize(860, 480);
}

// Builds a new model from what the widgets show now. Members keep the row order, and an empty list
// gives a model without members. Text typed into the member entry fields but not yet in the list
// is not included.
TStructModel TfrmStruct::structModel() const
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

void TfrmStruct::setStructModel(const TStructModel& model)
{
    txtName->setText(qs(model.name));
    // The box is editable, so this shows the level even when it is not among the box's items, and
    // currentText() in structModel() reads it back.
    cboAccessLevel->setEditText(qs(model.accessLevel));
    // Old rows go first, or the members of the previous model would be mixed with the new ones.
    // The entry fields and the code pane are left as they are.
    lvContent->clearRows();
    for (const TStructMember& member : model.members)
        lvContent->appendRow({qs(member.accessLevel), qs(member.dataType), qs(member.name)});
}

} // namespace zentaric::ui
