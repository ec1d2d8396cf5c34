/*
 * Edits one structure of the class and writes its generated code into the dialog's own pane. The
 * constructor builds the widgets and wires them to the designer session, which holds the name,
 * access level and members; the member list reads them back through a TDesignListModel. FormShow
 * renews the boxes from the session, showFields copies the name and access level into the widgets,
 * and the click handlers change the session. Generated code stays in the pane until handOver
 * writes it to the session.
 */
#include "ui/StructureDialog.h"

#include "model/Texts.h"
#include "ui/CodePane.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>

namespace zentaric::ui {

// Widgets are created first, then filled, then connected. showFields needs txtName and
// cboAccessLevel to exist, and filling before the connects means the first values cannot come back
// as edits. The base constructor cannot reach this class's showFields override, so the first fill
// happens here.
TStructureDialog::TStructureDialog(TDesignerSession& session, QWidget* parent)
    : TCodeBlockDialog(session, QStringLiteral("frmStruct"), qs(kUiNetStructure), parent)
{
    txtName = makeEdit(QStringLiteral("txtName"), this);
    cboAccessLevel = makeEditableBox(QStringLiteral("cboAccessLevel"), {}, this);
    auto* head = new QGridLayout;
    head->addWidget(makeLabel(qs(kUiName), txtName, this), 0, 0);
    head->addWidget(txtName, 0, 1);
    head->addWidget(makeLabel(qs(kUiZugriffsebeneFuerStruct), cboAccessLevel, this), 1, 0);
    head->addWidget(cboAccessLevel, 1, 1);

    auto* members = makeGroup(QStringLiteral("GroupBox1"), qs(kUiMitglieder), this);
    cboDataTyp = makeEditableBox(QStringLiteral("cboDataTyp"), {}, members);
    cboDTZugriff = makeEditableBox(QStringLiteral("cboDTZugriff"), {}, members);
    txtdtName = makeEdit(QStringLiteral("txtdtName"), members);
    btnAdd = makeButton(QStringLiteral("btnAdd"), qs(kUiHinzufuegen), members);
    btnRemove = makeButton(QStringLiteral("btnRemove"), qs(kUiEntfernen), members);
    // The column order of access level, data type and name is the order in which btnAddClick
    // passes a new member.
    lvContent = new TReportList(QStringLiteral("lvContent"),
                                {{qs(kUiZugriffsebene), 100},
                                 {qs(kUiDatentyp), 100},
                                 {qs(kUiName), 120}},
                                new TDesignListModel(session_, TDesignList::StructMembers, nullptr), members);
    lvContent->setAccessibleName(qs(kUiMitglieder));
    QAction* removeMember = lvContent->addMenuEntry(QStringLiteral("Eintraglschen1"), qs(kUiEintragLoeschen));
    lvContent->removeOnDelete(removeMember);
    lvContent->addRowCommands();
    // The pop-up entry ends in the same handler as btnRemove, so both follow the same rule when no
    // row is selected.
    connect(removeMember, &QAction::triggered, this, [this] { btnRemoveClick(); });
    // Makes room for the widened columns plus the frame on both sides; with columns of 320 and a
    // frame of 1 the minimum is 322.
    lvContent->setMinimumWidth(lvContent->widenColumnsToContents() + 2 * lvContent->frameWidth());
    auto* memberGrid = new QGridLayout(members);
    memberGrid->addWidget(makeLabel(qs(kUiDatentyp), cboDataTyp, members), 0, 0);
    memberGrid->addWidget(cboDataTyp, 0, 1);
    memberGrid->addWidget(makeLabel(qs(kUiZugriffsebeneFuerDatentyp), cboDTZugriff, members), 1, 0);
    memberGrid->addWidget(cboDTZugriff, 1, 1);
    memberGrid->addWidget(makeLabel(qs(kUiName), txtdtName, members), 2, 0);
    memberGrid->addWidget(txtdtName, 2, 1);
    auto* memberButtons = new QHBoxLayout;
    memberButtons->addStretch();
    memberButtons->addWidget(btnAdd);
    memberButtons->addWidget(btnRemove);
    memberGrid->addLayout(memberButtons, 3, 0, 1, 2);
    memberGrid->addWidget(lvContent, 4, 0, 1, 2);
    // The member's name field carries the same label as the structure's own.
    txtdtName->setAccessibleName(qs(kUiNameDesMitglieds));

    btnGen = makeButton(QStringLiteral("btnGen"), qs(kUiGenerieren), this);
    btnClear = makeButton(QStringLiteral("btnClear"), qs(kUiLoeschen), this);
    btnAbbrechen = makeButton(QStringLiteral("btnAbbrechen"), qs(kUiUebernehmen), this);
    layOut(head, members, {btnGen}, btnClear, btnAbbrechen, 480,
           {txtName, cboAccessLevel, cboDataTyp, cboDTZugriff, txtdtName, btnAdd, btnRemove, lvContent});

    whileShowing([this] { showFields(); });
    // The connected fields write to the session on each change, but only while edited() holds;
    // text put there by the dialog itself runs inside whileShowing.
    connect(txtName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (edited())
            session_.setStructName(ss(text));
    });
    connect(cboAccessLevel, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (edited())
            session_.setStructAccessLevel(ss(text));
    });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemoveClick(); });
    connect(btnGen, &QPushButton::clicked, this, [this] { btnGenClick(); });
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { btnAbbrechenClick(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
}

// cboDataTyp is refilled outside whileShowing because no signal of it writes to the session.
// cboAccessLevel is connected, so its refill must be wrapped.
void TStructureDialog::FormShow()
{
    const TStructDialogShow shown = session_.showStructDialog();
    refillKeepingText(cboDataTyp, qsList(shown.dataTypes));
    whileShowing([&] {
        showLevel(cboAccessLevel, shown.lists.structAccessLevels, session_.model().structModel.accessLevel);
    });
    refillKeepingLevel(cboDTZugriff, shown.lists.memberAccessLevels);
}

// Must name the same fields that showFields fills; a field added to one belongs in the other.
bool TStructureDialog::showsField(TDesignField field) const
{
    return field == TDesignField::StructName || field == TDesignField::StructAccessLevel;
}

void TStructureDialog::showFields()
{
    const TStructModel& m = session_.model().structModel;
    showText(txtName, m.name);
    showText(cboAccessLevel, m.accessLevel);
}

void TStructureDialog::btnAddClick()
{
    // The name is cleared only when the session accepts the member. A refused name stays for
    // correction, and type and access level stay for the next member.
    if (session_.addStructMember({ss(cboDTZugriff->currentText()), ss(cboDataTyp->currentText()), ss(txtdtName->text())}))
        txtdtName->clear();
}

void TStructureDialog::btnRemoveClick()
{
    // The test comes before the cast: a row of -1 would turn into a huge std::size_t index.
    if (const int row = lvContent->selectedRow(); row >= 0)
        session_.removeEntry(TDesignList::StructMembers, static_cast<std::size_t>(row));
}

// Appends, so generating twice leaves both results in the pane until btnClear empties it.
void TStructureDialog::btnGenClick() { txtCode_->appendLines(session_.generateStruct()); }

void TStructureDialog::btnAbbrechenClick() { takeOver(); }

void TStructureDialog::handOver() { session_.setStructCode(txtCode_->lines()); }

void TStructureDialog::btnClearClick() { txtCode_->clear(); }

} // namespace zentaric::ui
