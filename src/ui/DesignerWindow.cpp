// The designer window's handlers: each hands the design the controls show to the session, runs the
// session's command and shows what the session then holds.

#include "ui/DesignerWindow.h"

#include "model/Texts.h"
#include "ui/CodePane.h"
#include "ui/DesignChanges.h"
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
#include <QScreen>
#include <QShowEvent>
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
    return {qs(dialog.title), qs(dialog.filter), qs(dialog.defaultSuffix), dialog.confirmOverwrite};
}

void TDesignerWindow::attachDialogs(const TDesignerDialogs& dialogs)
{
    dialogs_ = dialogs;
    watchDesignParts();
    wireDesktopDialogs();
}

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
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - frameGeometry().center() + pos());
    FormShow();
}

void TDesignerWindow::FormShow()
{
    readCompilerSettings();
    // Qt draws double-buffered already.
    takeControls();
    session_.firstShow(std::nullopt);
    documentStarted();
    // Unsaved work of a run that ended without saving comes back, unless a document was asked for.
    if (commandLineDocument_.isEmpty())
        restoreRecoveryFile();
    else if (!OpenClassDocument(commandLineDocument_))
        return;
    txtKlassenname->setFocus();
}

void TDesignerWindow::readCompilerSettings() { dialogs_.compiler->readSettings(); }

void TDesignerWindow::SpracheSelect()
{
    takeControls();
    session_.selectLanguage(Sprache->currentIndex());
}

void TDesignerWindow::languageChosen(const TLanguageProfile* profile)
{
    const TClassModel& m = session_.model();
    const TDesignerChoices& choices = session_.choices();
    Sprache->setCurrentIndex(static_cast<int>(m.language));
    if (profile) {
        for (CodePane* pane : {quellcode, Example, memStruct, memEnum, dialogs_.enumeration->txtCode(),
                               dialogs_.structure->txtCode()})
            pane->setStyler(profile->styler, profile->caseSensitive);

        if (profile->namespaceLabels) {
            btnNameSpace->setText(qs(profile->namespaceLabels->buttonCaption));
            btnNameSpace->setAccessibleName(qs(profile->namespaceLabels->buttonCaption));
            dialogs_.namespaces->applyLabels(*profile->namespaceLabels);
        }

        for (const TCapabilityControls& c : capabilityControls())
            for (QWidget* control : c.controls)
                if (control)
                    control->setEnabled(profile->capabilities.*c.capability);
        cboKommentare->setCurrentIndex(static_cast<int>(m.commentStyle));

        refillKeepingText(cboProDatatyp, qsList(choices.propertyTypes));
        if (profile->classModifiers)
            refillKeepingText(cboModi, qsList(choices.classModifiers));
        if (profile->classAccessLevels) {
            refillKeepingText(cboZugriffebene, qsList(choices.classAccessLevels));
            cboZugriffebene->setCurrentIndex(0);
            cboZugriffebene->setEditText(qs(m.classAccessLevel));
        }
        if (profile->methodModifiers)
            refillKeepingText(cboMethModi, qsList(choices.methodModifiers));
        if (memEnum->lines() != m.enumCode)
            memEnum->setLines(m.enumCode);
    }
    refillKeepingText(cboMethodeReturn, qsList(choices.returnTypes));
    ToolButton1->setEnabled(btnEvents->isEnabled());
    assignMnemonics(this); // the namespace button's caption may have changed
}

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

void TDesignerWindow::modelReplaced() { writeClassModel(session_.model()); }

TDesignerSession& TDesignerWindow::takeControls()
{
    session_.model() = currentDesign();
    return session_;
}

void TDesignerWindow::readClassFields(TClassModel& m) const
{
    m.language = languageFromIndex(Sprache->currentIndex());
    m.className = ss(txtKlassenname->text());
    m.baseClass = ss(txtErben->text());
    m.classModifier = ss(cboModi->currentText());
    m.commentStyle = static_cast<TCommentStyle>(cboKommentare->currentIndex());
    m.classAccessLevel = ss(cboZugriffebene->currentText());
    m.todoComments = chkToDo->isChecked();
    m.namespaceName = ss(dialogs_.namespaces->namespaceText());
}

void TDesignerWindow::readParts(TClassModel& m, unsigned parts) const
{
    if (parts & kImports) {
        m.imports.clear();
        for (const QString& name : dialogs_.namespaces->imports())
            m.imports.push_back(ss(name));
    }
    if (parts & kProperties) {
        m.properties.clear();
        m.properties.reserve(static_cast<std::size_t>(Eigenschaften->rowCount()));
        for (int row = 0; row < Eigenschaften->rowCount(); ++row) {
            const QStringList t = Eigenschaften->rowTexts(row);
            m.properties.push_back({ss(t[0]), ss(t[1]), ss(t[2])});
        }
    }
    if (parts & kMethods) {
        m.methods.clear();
        m.methods.reserve(static_cast<std::size_t>(Methoden->rowCount()));
        for (int row = 0; row < Methoden->rowCount(); ++row) {
            const QStringList t = Methoden->rowTexts(row);
            m.methods.push_back({ss(t[0]), ss(t[1]), ss(t[2]), ss(t[3]), ss(t[4])});
        }
    }
    if (parts & kEvents)
        m.events = dialogs_.events->events();
    if (parts & kEnumModel)
        m.enumModel = dialogs_.enumeration->enumModel();
    if (parts & kStructModel)
        m.structModel = dialogs_.structure->structModel();
    if (parts & kEnumCode)
        m.enumCode = memEnum->lines();
    if (parts & kStructCode)
        m.structCode = memStruct->lines();
}

TClassModel TDesignerWindow::classModel() const
{
    TClassModel m;
    readClassFields(m);
    readParts(m, kAllParts);
    return m;
}

const TClassModel& TDesignerWindow::currentDesign()
{
    readClassFields(design_);
    readParts(design_, staleParts_);
    staleParts_ = 0;
    return design_;
}

TDesignerWindow::~TDesignerWindow() { delete partsWatch_; }

void TDesignerWindow::watchDesignParts()
{
    partsWatch_ = new QObject(this);
    const auto mark = [this](QWidget* root, unsigned part) {
        onDesignChange(root, partsWatch_, [this, part] { staleParts_ |= part; });
    };
    mark(dialogs_.namespaces, kImports);
    mark(Eigenschaften, kProperties);
    mark(Methoden, kMethods);
    mark(dialogs_.events, kEvents);
    mark(dialogs_.enumeration, kEnumModel);
    mark(dialogs_.structure, kStructModel);
    mark(memEnum, kEnumCode);
    mark(memStruct, kStructCode);
}

void TDesignerWindow::writeClassModel(const TClassModel& m)
{
    txtKlassenname->setText(qs(m.className));
    txtErben->setText(qs(m.baseClass));
    cboModi->setEditText(qs(m.classModifier));
    cboKommentare->setCurrentIndex(static_cast<int>(m.commentStyle));
    cboZugriffebene->setEditText(qs(m.classAccessLevel));
    chkToDo->setChecked(m.todoComments);
    dialogs_.namespaces->setNamespaceText(qs(m.namespaceName));
    dialogs_.namespaces->setImports(qsList(m.imports));
    Eigenschaften->clearRows();
    for (const TPropertyEntry& p : m.properties)
        Eigenschaften->appendRow({qs(p.name), qs(p.dataType), qs(p.access)});
    Methoden->clearRows();
    for (const TMethodEntry& e : m.methods)
        Methoden->appendRow({qs(e.name), qs(e.accessLevel), qs(e.returnType), qs(e.parameters), qs(e.modifier)});
    dialogs_.events->setEvents(m.events);
    dialogs_.enumeration->setEnumModel(m.enumModel);
    dialogs_.structure->setStructModel(m.structModel);
    if (memEnum->lines() != m.enumCode)
        memEnum->setLines(m.enumCode);
    if (memStruct->lines() != m.structCode)
        memStruct->setLines(m.structCode);
}

void TDesignerWindow::btnPropertyClick()
{
    const TPropertyEntry input{ss(txtProperty->text()), ss(cboProDatatyp->currentText()),
                               ss(cboProAccess->currentText())};
    if (session_.addProperty(input))
        Eigenschaften->appendRow({qs(input.name), qs(input.dataType), qs(input.access)});
}

void TDesignerWindow::btnMethodeClick()
{
    const TMethodEntry input{ss(txtMethode->text()), ss(cboMethodeSichtbar->currentText()),
                             ss(cboMethodeReturn->currentText()), ss(txtParameter->text()),
                             ss(cboMethModi->currentText())};
    if (session_.addMethod(input))
        Methoden->appendRow({qs(input.name), qs(input.accessLevel), qs(input.returnType), qs(input.parameters),
                             qs(input.modifier)});
}

void TDesignerWindow::StatusClick()
{
    dialogs_.status->fill(takeControls().status());
    showDialog(dialogs_.status);
}

void TDesignerWindow::NeueKlasseClick()
{
    takeControls().newClass();
    const TClassModel& m = session_.model();
    txtKlassenname->setText(qs(m.className));
    Methoden->clearRows();
    Eigenschaften->clearRows();
    dialogs_.events->clearForNewClass();
    for (QComboBox* box : {cboProDatatyp, cboMethodeReturn}) {
        box->clear();
        box->setEditText(QString());
    }
    // The code panes and the entry fields empty too.
    clearCodePanes();
    txtProperty->clear();
    txtMethode->clear();
    documentStarted();
}

void TDesignerWindow::Button2Click()
{
    // Each pane is written as one text, handed to its editor whole: no line of its own per line.
    std::string sourceText;
    std::string exampleText;
    PaneWriter source([&sourceText](std::string_view chunk) { sourceText.append(chunk); }, kPaneChunk);
    PaneWriter example([&exampleText](std::string_view chunk) { exampleText.append(chunk); }, kPaneChunk);
    const GenerateResult result = takeControls().generate(source, example);
    if (!result.refusal) {
        source.finish();
        example.finish();
        Example->setStyler(result.exampleStyle.styler, result.exampleStyle.caseSensitive);
        quellcode->setStyler(result.sourceStyle.styler, result.sourceStyle.caseSensitive);
        Example->setPaneText(exampleText);
        quellcode->setPaneText(sourceText);
    }
    PageControl1->setCurrentIndex(1);
}

void TDesignerWindow::SaveClassDocument()
{
    if (const auto name = ui_.saveFileName(this, fileDialogOptions(TDesignerSession::documentDialog(true))))
        saveDocumentTo(*name);
}

void TDesignerWindow::OpenClassDocumentDialog()
{
    if (const auto name = ui_.openFileName(this, fileDialogOptions(TDesignerSession::documentDialog(false))))
        OpenClassDocument(*name);
}

bool TDesignerWindow::OpenClassDocument(const QString& path)
{
    TClassModel documentAlone;
    if (!takeControls().openDocument(ss(path), &documentAlone))
        return false;
    documentOpened(path, documentAlone);
    return true;
}

bool TDesignerWindow::loadClassDocument(const QString& path) { return takeControls().openDocument(ss(path)); }

void TDesignerWindow::PrintPane(bool sourcePane)
{
    // The dialog opens on the printer confirmed last; a cancelled dialog prints nothing.
    QPrinter printer(QPrinter::HighResolution);
    if (!printer_.printerName.isEmpty())
        printer.setPrinterName(printer_.printerName);
    if (!printer_.outputFileName.isEmpty())
        printer.setOutputFileName(printer_.outputFileName);
    if (!ui_.printDialog(this, printer))
        return;
    printer_ = {printer.printerName(), printer.outputFileName()};
    if (!printer.isValid() || (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())) {
        ui_.error(this, qs(kNoPrinter));
        return;
    }
    printer.setDocName(sourcePane ? QStringLiteral("Quellcode drucken") : QStringLiteral("Beispiel drucken"));
    QString text = (sourcePane ? quellcode : Example)->text();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1); // the break that ends the last line would open an empty paragraph
    hiddenRich->setPlainText(text);
    if (!printPlainText(*hiddenRich->document(), font(), printer))
        ui_.error(this, qs(kPrintNotStarted));
}

TDesignerSession& TDesignerWindow::session() { return takeControls(); }

void TDesignerWindow::replaceEnumCode(const Lines& lines)
{
    session_.takeEnumCode(lines);
    memEnum->setLines(session_.model().enumCode);
}

void TDesignerWindow::replaceStructCode(const Lines& lines)
{
    session_.takeStructCode(lines);
    memStruct->setLines(session_.model().structCode);
}

} // namespace zentaric::ui
