/*
 * Edits an enumeration and turns it into code. Name, flags and access level are written to the
 * session as they change, and the members are added to and removed from the session's own list.
 * Generating puts lines into the code pane, where they stay until handOver() stores them in the
 * session. Text fields, check box and combo box signal changes made by the program as well as by
 * the person, so their handlers ask edited() before they write.
 */
#include "ui/EnumerationDialog.h"

#include "model/Texts.h"
#include "ui/CodePane.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QGridLayout>

namespace zentaric::ui {

TEnumerationDialog::TEnumerationDialog(TDesignerSession& session, QWidget* parent)
    : TCodeBlockDialog(session, QStringLiteral("frmEnum"), qs(kUiEnumeration), parent)
{
    txtEnumName = makeEdit(QStringLiteral("txtEnumName"), this);
    cboAccessLV = makeEditableBox(QStringLiteral("cboAccessLV"), {}, this);
    chkFlags = makeCheckBox(QStringLiteral("chkFlags"), qs(kUiFlags), this);
    auto* head = new QGridLayout;
    head->addWidget(makeLabel(qs(kUiName), txtEnumName, this), 0, 0);
    head->addWidget(txtEnumName, 0, 1);
    head->addWidget(makeLabel(qs(kUiZugriffsebene), cboAccessLV, this), 1, 0);
    head->addWidget(cboAccessLV, 1, 1);
    head->addWidget(chkFlags, 2, 1);

    auto* members = makeGroup(QStringLiteral("GroupBox1"), qs(kUiMitglieder), this);
    txtMemName = makeEdit(QStringLiteral("txtMemName"), members);
    txtMemWert = makeEdit(QStringLiteral("txtMemWert"), members);
    btnAdd = makeButton(QStringLiteral("btnAdd"), qs(kUiHinzufuegen), members);
    // The list model is built on the session's EnumMembers, so this dialog adds and removes
    // members through the session and never touches rows itself.
    lvEnums = new TReportList(QStringLiteral("lvEnums"), {{qs(kUiName), 150}, {qs(kUiWert), 150}},
                              new TDesignListModel(session_, TDesignList::EnumMembers, nullptr), members);
    lvEnums->setAccessibleName(qs(kUiMitglieder));
    lvEnums->setMinimumWidth(304);
    Eintraglschen1 = lvEnums->addMenuEntry(QStringLiteral("Eintraglschen1"), qs(kUiEintragLoeschen));
    KompletteListelschen1 = lvEnums->addMenuEntry(QStringLiteral("KompletteListelschen1"),
                                                  qs(kUiKompletteListeLoeschen));
    // Needs the menu entry created above; the Delete key and the menu then share one action and
    // one handler.
    lvEnums->removeOnDelete(Eintraglschen1);
    lvEnums->addRowCommands();
    auto* memberGrid = new QGridLayout(members);
    memberGrid->addWidget(makeLabel(qs(kUiName), txtMemName, members), 0, 0);
    memberGrid->addWidget(txtMemName, 0, 1);
    memberGrid->addWidget(makeLabel(qs(kUiWert), txtMemWert, members), 1, 0);
    memberGrid->addWidget(txtMemWert, 1, 1);
    memberGrid->addWidget(btnAdd, 1, 2);
    // Third row, spanning all three columns: label, field and button.
    memberGrid->addWidget(lvEnums, 2, 0, 1, 3);
    // The member fields carry the same labels as the enumeration's own name field.
    txtMemName->setAccessibleName(qs(kUiNameDesMitglieds));
    txtMemWert->setAccessibleName(qs(kUiWertDesMitglieds));

    btnGenerate = makeButton(QStringLiteral("btnGenerate"),
                             qs(kUiGenerierenUndZuVorhandenenCodeHinzufuegen), this);
    btnGen2 = makeButton(QStringLiteral("btnGen2"), qs(kUiGenerierenUndVorhandenenCodeErsetzen), this);
    Button3 = makeButton(QStringLiteral("Button3"), qs(kUiCodeLoeschen), this);
    Button1 = makeButton(QStringLiteral("Button1"), qs(kUiUebernehmen), this);
    layOut(head, members, {btnGenerate, btnGen2}, Button3, Button1, 460,
           {txtEnumName, cboAccessLV, chkFlags, txtMemName, txtMemWert, btnAdd, lvEnums});

    // Fills the fields from the model before the handlers below are connected, so the first values
    // are not written back as edits.
    whileShowing([this] { showFields(); });
    connect(txtEnumName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (edited())
            session_.setEnumName(ss(text));
    });
    connect(chkFlags, &QCheckBox::toggled, this, [this](bool on) {
        if (edited())
            session_.setEnumFlags(on);
    });
    // The box is editable, and currentTextChanged reports typed text as well as a picked entry.
    connect(cboAccessLV, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (edited())
            session_.setEnumAccessLevel(ss(text));
    });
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
    const TEnumDialogLists lists = session_.showEnumDialog();
    // The session prepares the lists first; the current level is read from the model after that.
    // Filling the box changes its text, hence whileShowing().
    whileShowing([&] { showLevel(cboAccessLV, lists.accessLevels, session_.model().enumModel.accessLevel); });
    // Without a change reported, the check box keeps the enabled state it has.
    if (lists.flagsEnabledChanges)
        chkFlags->setEnabled(lists.flagsEnabled);
}

// Names exactly the fields that showFields() sets; a field added to one belongs in the other too.
bool TEnumerationDialog::showsField(TDesignField field) const
{
    return field == TDesignField::EnumName || field == TDesignField::EnumFlags || field == TDesignField::EnumAccessLevel;
}

// Setting these widgets fires their change signals, so call it inside whileShowing(), as the
// constructor does.
void TEnumerationDialog::showFields()
{
    const TEnumModel& m = session_.model().enumModel;
    showText(txtEnumName, m.name);
    chkFlags->setChecked(m.flags);
    showText(cboAccessLV, m.accessLevel);
}

void TEnumerationDialog::btnAddClick()
{
    // No check: any member is taken. The fields empty for the next one, which starts with its name.
    if (session_.addEnumMember({ss(txtMemName->text()), ss(txtMemWert->text())})) {
        // Reached only when the session took the member; otherwise the typed name and value stay
        // in place.
        txtMemName->clear();
        txtMemWert->clear();
        txtMemName->setFocus();
    }
}

void TEnumerationDialog::Eintraglschen1Click()
{
    // A negative row means nothing is selected. The row serves directly as the index into the
    // session's list, so both must keep the same order.
    if (const int row = lvEnums->selectedRow(); row >= 0)
        session_.removeEntry(TDesignList::EnumMembers, static_cast<std::size_t>(row));
}

void TEnumerationDialog::KompletteListelschen1Click() { session_.clearList(TDesignList::EnumMembers); }

// Adds the new lines below what the pane already holds. If generating fails, nothing is appended.
void TEnumerationDialog::btnGenerateClick()
{
    if (const TResult<Lines> generated = session_.generateEnum())
        txtCode_->appendLines(generated.value());
}

void TEnumerationDialog::btnGen2Click()
{
    // btnGenerateClick() only appends, so emptying the pane first is what makes this a
    // replacement.
    txtCode_->clear();
    btnGenerateClick();
}

void TEnumerationDialog::Button1Click() { takeOver(); }

// The one place in this dialog where the pane's text reaches the session; lines typed by hand go
// along with the generated ones.
void TEnumerationDialog::handOver() { session_.setEnumCode(txtCode_->lines()); }

// Empties only the pane; the code stored in the session stays until the next handOver().
void TEnumerationDialog::Button3Click() { txtCode_->clear(); }

} // namespace zentaric::ui
