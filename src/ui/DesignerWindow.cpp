// The designer window's handlers: each runs the session's command with what the entry fields hold;
// what it changed shows through the session's notices.

#include "ui/DesignerWindow.h"

#include "languages/Languages.h"
#include "model/Texts.h"
#include "ui/CodePane.h"
#include "ui/DesignListModel.h"
#include "ui/DesktopConventions.h"
#include "ui/EventsDialog.h"
#include "ui/PlainTextPrint.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/NamespaceDialog.h"
#include "ui/StatusDialog.h"
#include "ui/StructureDialog.h"
#include "ui/EnumerationDialog.h"
#include "ui/CompilerDialog.h"
#include "ui/UserInteraction.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include <string>
#include <string_view>

namespace zentaric::ui {
namespace {

// Generate hands each pane's text on in pieces of this size, appended to one text.
constexpr std::size_t kPaneChunk = std::size_t{256} << 10;

} // namespace

TFileDialogOptions fileDialogOptions(const TFileDialogSpec& dialog)
{
    return {qs(dialog.title), qs(dialog.filter), qs(dialog.defaultSuffix), dialog.confirmOverwrite,
            qs(dialog.proposedName), {}};
}

// Has to run before the window is first shown: FormShow() and languageChosen() use these dialogs
// without checking for null. Subscribing comes last, so that no notice arrives while dialogs_ is
// still empty.
void TDesignerWindow::attachDialogs(const TDesignerDialogs& dialogs)
{
    dialogs_ = dialogs;
    wireDesktopDialogs();
    // Told from here on: the language the first show chooses reaches the dialogs too.
    subscription_ = session_.subscribe(*this);
}

// Returns only when the dialog is closed. A null pointer or a widget that is no dialog is passed
// over.
void TDesignerWindow::showDialog(QWidget* dialog)
{
    if (auto* modal = qobject_cast<QDialog*>(dialog))
        modal->exec();
}

void TDesignerWindow::showMessage(const TOutcome& message)
{
    // A message asked for by an open dialog belongs to that dialog.
    QWidget* owner = QApplication::activeModalWidget();
    showOutcome(ui_, owner ? owner : this, message);
}

std::optional<std::string> TDesignerWindow::askText(const std::string& caption, const std::string& prompt,
                                            const std::string& defaultText)
{
    // A cancelled prompt gives no value, which differs from an empty text that was confirmed.
    const std::optional<QString> answer = ui_.inputText(this, qs(caption), qs(prompt), qs(defaultText));
    return answer ? std::optional<std::string>(ss(*answer)) : std::nullopt;
}

void TDesignerWindow::clearCodePanes()
{
    Example->clear();
    quellcode->clear();
}

void TDesignerWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window returns;
    // the start-up work belongs to the first show of the program's own.
    if (shown_ || event->spontaneous())
        return;
    // Set before FormShow() runs, so that a show event during the start-up work cannot begin it
    // again.
    shown_ = true;
    // Shifts the window by the distance between the two centers. With the screen's center at
    // (960,540), the frame's at (400,300) and the position (100,50), it moves to (660,290). This
    // needs the frame's real size and so waits for the show.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - frameGeometry().center() + pos());
    FormShow();
}

void TDesignerWindow::FormShow()
{
    // Settings and window state come before the session's first show, whose notices already fill
    // the controls and start the refresh timer.
    readCompilerSettings();
    restoreWindowState();
    // Qt draws double-buffered already.
    session_.firstShow(std::nullopt);
    // Unsaved work of a run that ended without saving comes back, unless a document was asked for.
    if (commandLineDocument_.isEmpty())
        restoreUnsavedWork();
    else if (!OpenClassDocument(commandLineDocument_))
        return;
    txtKlassenname->setFocus();
}

void TDesignerWindow::readCompilerSettings() { dialogs_.compiler->readSettings(); }

// The box lists the languages in enum order, so its index serves as the language; languageChosen()
// relies on the same order the other way round.
void TDesignerWindow::SpracheSelect() { session_.selectLanguage(Sprache->currentIndex()); }

// Brings the controls in line with what the session reports, whoever caused it. Field, choice,
// list and reset notices end by starting the refresh timer; starting a running timer begins its
// interval anew, so a burst of notices does not refresh once for each.
void TDesignerWindow::designChanged(const TDesignChange& change)
{
    switch (change.kind) {
    case TDesignChange::Kind::Field:
        // A new language changes lists, stylers and enabled controls, not just one field.
        if (change.field == TDesignField::Language)
            languageChosen(languageProfile(session_.model().language));
        else
            showField(change.field);
        break;
    case TDesignChange::Kind::Choices:
        showChoices();
        break;
    case TDesignChange::Kind::Reset:
        // The language goes first, as it refills the combo boxes into which the fields then put
        // their texts.
        languageChosen(languageProfile(session_.model().language));
        for (TDesignField field : {TDesignField::ClassName, TDesignField::BaseClass, TDesignField::ClassModifier,
                                   TDesignField::CommentStyle, TDesignField::ClassAccessLevel,
                                   TDesignField::TodoComments, TDesignField::EnumCode, TDesignField::StructCode})
            showField(field);
        break;
    case TDesignChange::Kind::Document:
        // Rare and asked for by a command: the title follows at once.
        refreshDocumentState();
        return;
    default:
        break; // the lists follow through their item models
    }
    refreshTimer_->start();
}

void TDesignerWindow::languageChosen(const TLanguageProfile* profile)
{
    // While this is set, the handlers from connectFields() ignore the controls' signals; otherwise
    // values on their way from the session would return to it as edits. The earlier value comes
    // back on every way out.
    const QScopedValueRollback<bool> showing(showingSession_, true);
    const TClassModel& m = session_.model();
    const TDesignerChoices& choices = session_.choices();
    Sprache->setCurrentIndex(static_cast<int>(m.language));
    // Without a profile the language box, the return types and the mnemonics are still brought up
    // to date, but stylers, captions and enabled states stay as they were.
    if (profile) {
        for (CodePane* pane : {quellcode, Example, memStruct, memEnum, dialogs_.enumeration->txtCode(),
                               dialogs_.structure->txtCode()})
            pane->setStyler(profile->styler, profile->caseSensitive);

        if (profile->namespaceLabels) {
            btnNameSpace->setText(qs(profile->namespaceLabels->buttonCaption));
            btnNameSpace->setAccessibleName(qs(profile->namespaceLabels->buttonCaption));
            dialogs_.namespaces->applyLabels(*profile->namespaceLabels);
        }

        // Each control follows its capability flag in the profile; rows with a single control hold
        // null in the second place, which is skipped.
        for (const TCapabilityControls& c : capabilityControls())
            for (QWidget* control : c.controls)
                if (control)
                    control->setEnabled(profile->capabilities.*c.capability);
        cboKommentare->setCurrentIndex(static_cast<int>(m.commentStyle));

        refillKeepingText(cboProDatatyp, qsList(choices.propertyTypes));
        // A language without modifiers leaves the old entries in the box.
        if (profile->classModifiers)
            refillKeepingText(cboModi, qsList(choices.classModifiers));
        if (profile->classAccessLevels) {
            // The order matters: selecting the first entry replaces the text, so the model's
            // access level is put in after it and wins, even if it is not among the entries.
            refillKeepingText(cboZugriffebene, qsList(choices.classAccessLevels));
            cboZugriffebene->setCurrentIndex(0);
            cboZugriffebene->setEditText(qs(m.classAccessLevel));
        }
        if (profile->methodModifiers)
            refillKeepingText(cboMethModi, qsList(choices.methodModifiers));
        // Rewritten only when it differs, so that an unchanged text is not replaced in the editor.
        if (memEnum->lines() != m.enumCode)
            memEnum->setLines(m.enumCode);
    }
    refillKeepingText(cboMethodeReturn, qsList(choices.returnTypes));
    ToolButton1->setEnabled(btnEvents->isEnabled());
    assignMnemonics(this); // the namespace button's caption may have changed
}

// The one place that ties capabilities to controls. The array size is part of the return type, so
// a new row needs the declaration changed as well. languageChosen() applies it.
std::array<TDesignerWindow::TCapabilityControls, 10> TDesignerWindow::capabilityControls() const
{
    return {{
        {&TCapabilities::events, {btnEvents, ToolButton1}},
        {&TCapabilities::enumeration, {btnEnum, ToolButton7}},
        {&TCapabilities::structure, {btnStruct, ToolButton11}},
        {&TCapabilities::inheritance, {txtErben, nullptr}},
        {&TCapabilities::classModifiers, {cboModi, nullptr}},
        {&TCapabilities::classAccess, {cboZugriffebene, nullptr}},
        {&TCapabilities::todo, {chkToDo, nullptr}},
        {&TCapabilities::namespaces, {btnNameSpace, nullptr}},
        {&TCapabilities::methodModifiers, {cboMethModi, nullptr}},
        {&TCapabilities::compile, {Button3, tbtn_Compile}},
    }};
}

// Refreshes only the two type lists and keeps what is typed in them. No guard is needed: these
// boxes are entry fields for the next property or method and are not wired in connectFields().
void TDesignerWindow::showChoices()
{
    const TDesignerChoices& choices = session_.choices();
    refillKeepingText(cboProDatatyp, qsList(choices.propertyTypes));
    refillKeepingText(cboMethodeReturn, qsList(choices.returnTypes));
}

namespace {

// Equal text is left alone. A notice that echoes what was just typed into the pane would otherwise
// replace the text under the cursor.
void showLines(CodePane* pane, const Lines& lines)
{
    if (pane->lines() != lines)
        pane->setLines(lines);
}

} // namespace

// Puts one field of the model into its control, under the same guard as languageChosen(). A field
// added to the design needs a case here, an entry in connectFields() and one in the reset list of
// designChanged().
void TDesignerWindow::showField(TDesignField field)
{
    const QScopedValueRollback<bool> showing(showingSession_, true);
    const TClassModel& m = session_.model();
    switch (field) {
    case TDesignField::ClassName:
        showText(txtKlassenname, m.className);
        break;
    case TDesignField::BaseClass:
        showText(txtErben, m.baseClass);
        break;
    case TDesignField::ClassModifier:
        showText(cboModi, m.classModifier);
        break;
    case TDesignField::CommentStyle:
        cboKommentare->setCurrentIndex(static_cast<int>(m.commentStyle));
        break;
    case TDesignField::ClassAccessLevel:
        showText(cboZugriffebene, m.classAccessLevel);
        break;
    case TDesignField::TodoComments:
        chkToDo->setChecked(m.todoComments);
        break;
    case TDesignField::EnumCode:
        showLines(memEnum, m.enumCode);
        break;
    case TDesignField::StructCode:
        showLines(memStruct, m.structCode);
        break;
    default:
        break; // the dialogs show their own fields
    }
}

void TDesignerWindow::connectFields()
{
    // Every edit is the session's at once; the controls signal too while the session's value is
    // put into them, which is no edit.
    const auto edited = [this](auto* control, auto signal, auto set) {
        // wiring_ is the context of all these connections, so deleting it in the destructor cuts
        // them at once. The setter takes as many values as its signal carries, none for the code
        // panes.
        connect(control, signal, wiring_, [this, set](auto&&... value) {
            if (!showingSession_)
                set(value...);
        });
    };
    edited(txtKlassenname, &QLineEdit::textChanged, [this](const QString& t) { session_.setClassName(ss(t)); });
    edited(txtErben, &QLineEdit::textChanged, [this](const QString& t) { session_.setBaseClass(ss(t)); });
    edited(cboModi, &QComboBox::currentTextChanged, [this](const QString& t) { session_.setClassModifier(ss(t)); });
    edited(cboKommentare, &QComboBox::currentIndexChanged,
           [this](int index) { session_.setCommentStyle(static_cast<TCommentStyle>(index)); });
    edited(cboZugriffebene, &QComboBox::currentTextChanged,
           [this](const QString& t) { session_.setClassAccessLevel(ss(t)); });
    edited(chkToDo, &QCheckBox::toggled, [this](bool on) { session_.setTodoComments(on); });
    // The editor's signal brings no text, so the whole pane is read again on each change.
    edited(memEnum, &QsciScintilla::textChanged, [this] { session_.setEnumCode(memEnum->lines()); });
    edited(memStruct, &QsciScintilla::textChanged, [this] { session_.setStructCode(memStruct->lines()); });
}

TDesignerWindow::~TDesignerWindow()
{
    // The controls and the dialogs that edit the design go before the session: none of their last
    // signals may reach it. An open cell editor would commit when the closing window takes its focus.
    endCellEdits(false);
    // Cut before any control is destroyed; the session is still alive here, as members go only
    // after this body. The dialogs follow, and deleting a null one does nothing.
    delete wiring_;
    for (QWidget* dialog : {static_cast<QWidget*>(dialogs_.events), static_cast<QWidget*>(dialogs_.namespaces),
                            static_cast<QWidget*>(dialogs_.structure), static_cast<QWidget*>(dialogs_.enumeration)})
        delete dialog;
}

// Closes open cell editors in all report lists below the window, taking over or dropping their
// text as asked.
void TDesignerWindow::endCellEdits(bool keep)
{
    for (TReportList* list : findChildren<TReportList*>())
        list->endEditing(keep);
}

// The cast is unchecked: this list must have been given a session list model. The preview uses it
// to mark rows.
TDesignListModel* TDesignerWindow::propertyModel() const
{
    return static_cast<TDesignListModel*>(Eigenschaften->tableModel());
}

TDesignListModel* TDesignerWindow::methodModel() const { return static_cast<TDesignListModel*>(Methoden->tableModel()); }

void TDesignerWindow::btnPropertyClick()
{
    // The name empties, so that a second Enter adds no twin; type and access stay for the next one.
    if (session_.addProperty({ss(txtProperty->text()), ss(cboProDatatyp->currentText()), ss(cboProAccess->currentText())}))
        txtProperty->clear();
}

void TDesignerWindow::btnMethodeClick()
{
    // The values follow the order of the entry's members: name, access, return type, parameters,
    // modifier.
    const bool added = session_.addMethod({ss(txtMethode->text()), ss(cboMethodeSichtbar->currentText()),
                                           ss(cboMethodeReturn->currentText()), ss(txtParameter->text()),
                                           ss(cboMethModi->currentText())});
    if (added) {
        // Only an accepted method empties the fields; a refused one stays to be corrected. If
        // Enter came from the parameters, the focus returns to the name for the next method.
        txtMethode->clear();
        txtParameter->clear();
        if (txtParameter->hasFocus())
            txtMethode->setFocus();
    }
}

void TDesignerWindow::Eintraglschen1Click()
{
    // Without a selection the row is negative and nothing is removed. The row serves as the
    // session's index, since the model shows the list in its order.
    if (const int row = Eigenschaften->selectedRow(); row >= 0)
        session_.removeEntry(TDesignList::Properties, static_cast<std::size_t>(row));
}

void TDesignerWindow::KompletteListelschen1Click() { session_.clearList(TDesignList::Properties); }

void TDesignerWindow::Eintragkschen1Click()
{
    if (const int row = Methoden->selectedRow(); row >= 0)
        session_.removeEntry(TDesignList::Methods, static_cast<std::size_t>(row));
}

void TDesignerWindow::Listelschen1Click() { session_.clearList(TDesignList::Methods); }

void TDesignerWindow::StatusClick()
{
    // Filled on each call, so that the dialog shows the design as it is now.
    dialogs_.status->fill(session_.status());
    showDialog(dialogs_.status);
}

void TDesignerWindow::NeueKlasseClick()
{
    // Asked before anything is touched, so that a refusal leaves the design and all panes as they
    // were.
    if (!mayDiscardWork())
        return;
    session_.newClass();
    dialogs_.events->clearForNewClass();
    // Only the typed text goes; the lists of types stay.
    for (QComboBox* box : {cboProDatatyp, cboMethodeReturn})
        box->setEditText(QString());
    // The code panes and the entry fields empty too.
    clearCodePanes();
    txtProperty->clear();
    txtMethode->clear();
}

// Generates source and example into two strings and shows them only on success. After a failure
// the panes keep their earlier text and generatedRevision_ its earlier value.
void TDesignerWindow::Button2Click()
{
    // Each pane is written as one text, handed to its editor whole: no line of its own per line.
    std::string sourceText;
    std::string exampleText;
    PaneWriter source([&sourceText](std::string_view chunk) { sourceText.append(chunk); }, kPaneChunk);
    PaneWriter example([&exampleText](std::string_view chunk) { exampleText.append(chunk); }, kPaneChunk);
    const GenerateResult result = session_.generate(source, example);
    if (result) {
        // Both writers are finished before their strings are used, since text short of a full
        // piece of 262144 bytes may still be waiting in them.
        source.finish();
        example.finish();
        Example->setStyler(result->exampleStyle.styler, result->exampleStyle.caseSensitive);
        quellcode->setStyler(result->sourceStyle.styler, result->sourceStyle.caseSensitive);
        Example->setPaneText(exampleText);
        quellcode->setPaneText(sourceText);
        // Remembers which state of the design the panes show; any later revision means they are
        // behind it.
        generatedRevision_ = session_.revision();
        statusBar()->showMessage(qs(kGenerated));
    }
    PageControl1->setCurrentIndex(1);
}

void TDesignerWindow::SaveClassDocument()
{
    if (const auto name = ui_.saveFileName(this, inFolder(fileDialogOptions(session_.saveDialog()), kDocumentFolderKey))) {
        // The folder is remembered as soon as a name is chosen, whether or not the saving
        // succeeds.
        rememberFolder(kDocumentFolderKey, *name);
        saveDocumentTo(*name);
    }
}

void TDesignerWindow::OpenClassDocumentDialog()
{
    // Unsaved work is asked about before the file dialog opens, so a refusal ends it without
    // choosing a file.
    if (!mayDiscardWork())
        return;
    const TFileDialogOptions options = inFolder(fileDialogOptions(TDesignerSession::documentDialog(false)), kDocumentFolderKey);
    if (const auto name = ui_.openFileName(this, options)) {
        rememberFolder(kDocumentFolderKey, *name);
        OpenClassDocument(*name);
    }
}

// Opens without asking about unsaved work, so callers settle that first. Only a document that
// opened is remembered; FormShow() uses the result to end the start early.
bool TDesignerWindow::OpenClassDocument(const QString& path)
{
    if (!session_.openDocument(pathBytes(path)))
        return false;
    rememberDocument(currentDocument());
    return true;
}

void TDesignerWindow::PrintPane(bool sourcePane)
{
    // The dialog opens on the printer confirmed last; a cancelled dialog prints nothing.
    QPrinter printer(QPrinter::HighResolution);
    // Empty names are not set, which leaves Qt's default printer and output in place on the first
    // print.
    if (!printer_.printerName.isEmpty())
        printer.setPrinterName(printer_.printerName);
    if (!printer_.outputFileName.isEmpty())
        printer.setOutputFileName(printer_.outputFileName);
    if (!ui_.printDialog(this, printer))
        return;
    // Kept once the dialog is confirmed, before the printer is checked, so that the next dialog
    // opens on this choice even if nothing could be printed.
    printer_ = {printer.printerName(), printer.outputFileName()};
    // Printing to PDF needs a file name; without one there is nowhere to write.
    if (!printer.isValid() || (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())) {
        ui_.error(this, qs(kNoPrinter));
        return;
    }
    printer.setDocName(sourcePane ? qs(kPrintSourceJob) : qs(kPrintExampleJob));
    QString text = (sourcePane ? quellcode : Example)->text();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1); // the break that ends the last line would open an empty paragraph
    // The text goes through a hidden plain-text editor to get a document to print, in the window's
    // font and without the pane's colors.
    hiddenRich->setPlainText(text);
    if (!printPlainText(*hiddenRich->document(), font(), printer))
        ui_.error(this, qs(kPrintNotStarted));
}

} // namespace zentaric::ui
