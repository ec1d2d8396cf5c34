#pragma once

// The designer window: a front on the designer session. Its controls, and those of the dialogs it
// owns, are where the class is edited; the design they show is kept up to date from their change
// signals, handed to the session before each command, and what the session holds after it is shown.

#include "designer/DesignerSession.h"
#include "designer/DocumentState.h"
#include "designer/RecentDocuments.h"
#include "ui/DesignerLink.h"
#include "ui/QtText.h"
#include "ui/UserInteraction.h"

#include <QMainWindow>
#include <QString>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;

namespace zentaric::ui {

class CodePane;
class TCompileWorker;
class IUserInteraction;
class TReportList;
class TEventsDialog;
class TAboutDialog;
class TNamespaceDialog;
class TStatusDialog;
class TStructureDialog;
class TEnumerationDialog;
class TCompilerDialog;

// The dialogs the designer shows and whose controls hold parts of the model.
struct TDesignerDialogs {
    TEventsDialog* events = nullptr;
    TAboutDialog* about = nullptr;
    TNamespaceDialog* namespaces = nullptr;
    TStatusDialog* status = nullptr;
    TStructureDialog* structure = nullptr;
    TEnumerationDialog* enumeration = nullptr;
    TCompilerDialog* compiler = nullptr;
};

// The file dialog a command opens, as the person's side takes it.
TFileDialogOptions fileDialogOptions(const TFileDialogSpec& dialog);

class TDesignerWindow : public QMainWindow, public IDesignerLink, private IDesignerFront {
    Q_OBJECT
public:
    explicit TDesignerWindow(IUserInteraction& interaction, QWidget* parent = nullptr);
    ~TDesignerWindow() override;

    // The dialogs are created after the designer and before its first show.
    void attachDialogs(const TDesignerDialogs& dialogs);
    // The first command-line argument: a class document opened at the first show.
    void setCommandLineDocument(const QString& path) { commandLineDocument_ = path; }

    // The design as the controls show it, read whole.
    TClassModel classModel() const;
    // The same, kept up to date part by part: a change of a control marks the part of the design it
    // holds, and only marked parts are read again. Cheap enough for every key typed.
    const TClassModel& currentDesign();
    void writeClassModel(const TClassModel& model);

    // The export dialog's filter: the bare pattern the last profile gave it, or the full filter the
    // last export command set (empty until either did).
    QString exportDialogFilter() const { return qs(session_.exportDialog().filter); }
    // The class file the last export wrote; empty until one did, and after one that failed.
    QString exportedFileName() const { return qs(session_.exportedFile()); }
    bool isCompiling() const;

    // Handlers.
    void FormShow();
    void SpracheSelect();
    void Button2Click();
    void btnPropertyClick();
    void btnMethodeClick();
    void StatusClick();
    void NeueKlasseClick();
    // "Speichern unter …": always the save dialog.
    void SaveClassDocument();
    // "Speichern": the current document without a dialog; the save dialog when there is none.
    void Speichern1Click();
    void OpenClassDocumentDialog();
    // Returns false when the document could not be read; the designer is then unchanged.
    bool OpenClassDocument(const QString& path);
    // An entry of "Zuletzt geöffnet"; a file that is gone leaves the list with a message.
    void OpenRecentDocument(const QString& path);
    // The document last opened or saved, or restored with the recovery file; empty when none.
    QString currentDocument() const;
    void PrintPane(bool sourcePane);
    // Export: "Als Klassen exportieren" and its tool button.
    void ExportClassClick();
    void PrepareExportDialog();
    void SaveDialog1CanClose(const QString& fileName);
    // Compile: the tool button reads the compiler settings, the button detects the compiler.
    void tbtn_CompileClick();
    void Button3Click();
    void CompileClassFile(const QString& compilerPath);

    // What the enumeration and structure dialogs read and hand back.
    TDesignerSession& session() override;
    void replaceEnumCode(const Lines& lines) override;
    void replaceStructCode(const Lines& lines) override;

signals:
    // A compile run has ended and its result was shown.
    void compileFinished(bool success);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The front's side of the session.
    void showMessage(const TOutcome& message) override;
    std::optional<std::string> askText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) override;
    void languageChosen(const TLanguageProfile* profile) override;
    // The controls a capability of the language enables: its button or field, and its tool button.
    struct TCapabilityControls {
        bool TCapabilities::*capability;
        std::array<QWidget*, 2> controls; // nullptr: none
    };
    std::array<TCapabilityControls, 10> capabilityControls() const;
    void modelReplaced() override;
    void clearCodePanes() override;
    // Takes the controls into the session before a command reads it.
    TDesignerSession& takeControls();

    // The parts of the design that are read from lists or dialogs; the class fields are always read.
    enum TDesignPart : unsigned {
        kImports = 1u << 0,
        kProperties = 1u << 1,
        kMethods = 1u << 2,
        kEvents = 1u << 3,
        kEnumModel = 1u << 4,
        kStructModel = 1u << 5,
        kEnumCode = 1u << 6,
        kStructCode = 1u << 7,
        kAllParts = (1u << 8) - 1,
    };
    void readClassFields(TClassModel& m) const;
    void readParts(TClassModel& m, unsigned parts) const;
    void watchDesignParts();

    void buildMenu();
    void buildToolBar();
    QWidget* buildDesignerPage();
    QWidget* buildClassPage();
    QWidget* buildPropertyPage();
    QWidget* buildMethodPage();
    QWidget* buildCodeBlockPage(QPushButton*& button, const QString& buttonName, const QString& caption,
                                CodePane*& pane, const QString& paneName);
    void connectCommands();
    void connectExportCommands();
    void runCompileCommand(TCompileControl control);
    void compileDone(const TCompileVerdict& verdict);
    // Reads the three compiler paths into the compiler dialog; a value that cannot be read shows its
    // message and ends the reading, start-up goes on.
    void readCompilerSettings();
    void showDialog(QWidget* dialog);
    // Opening without touching the current document: the reader, then the profile and the fields.
    bool loadClassDocument(const QString& path);
    // The current document, the title, the recent documents and the recovery file (DesignerWindowDocument.cpp).
    void buildDesktopCommands();
    void wireDesktopDialogs();
    bool saveDocumentTo(const QString& confirmedPath);
    void documentStarted();
    void documentOpened(const QString& path, const TClassModel& documentAlone);
    void refreshDocumentState();
    bool isDocumentModified();
    void rememberDocument(const QString& path);
    void storeRecentDocuments();
    void fillRecentMenu();
    void writeRecoveryFile();
    void removeRecoveryFile();
    bool restoreRecoveryFile();

    IUserInteraction& ui_;
    TDesignerDialogs dialogs_;
    QString commandLineDocument_;
    TDesignerSession session_{*this};
    TClassModel design_;              // what currentDesign() keeps up to date
    unsigned staleParts_ = kAllParts; // the parts of it whose controls changed since
    // Owns the connections that mark parts: gone before the controls, which signal as they go.
    QObject* partsWatch_ = nullptr;
    bool shown_ = false;
    TDocumentState document_;
    TRecentDocuments recent_;
    QTimer* refreshTimer_ = nullptr;
    QTimer* recoveryTimer_ = nullptr;
    bool recoveryOwned_ = false;    // the recovery file is this run's: written or restored by it
    std::optional<TClassModel> recoveryWritten_; // the design last written to it
    TCompileWorker* compileRun_ = nullptr;
    QProgressBar* compileBusy_ = nullptr;
    struct PrinterChoice {
        QString printerName;
        QString outputFileName;
    } printer_;

    // Tool bar.
    QComboBox* Sprache;
    QToolButton* ToolButton4;
    QToolButton* ToolButton5;
    QToolButton* ToolButton8;
    QToolButton* ToolButton10;
    QToolButton* tbtn_Compile;
    QToolButton* ToolButton1;
    QToolButton* ToolButton7;
    QToolButton* ToolButton11;
    // Menu.
    QAction* NeueKlasse1;
    QAction* Einstellungenladen1;
    QMenu* ZuletztGeoeffnet1;
    QAction* Speichern1;
    QAction* AlleEinstellungenspeichern1;
    QAction* Klassenspeichern1;
    QAction* Quelltextdrucken1;
    QAction* Deklarationdrucken1;
    QAction* Beenden1;
    QAction* Einstellungen1;
    QAction* Info1;
    QAction* Generieren1;
    QAction* Kompilieren1;
    // Pages.
    QTabWidget* PageControl1;
    QTabWidget* tabFunktionen;
    TReportList* Eigenschaften;
    TReportList* Methoden;
    QAction* EigenschaftLoeschen;
    QAction* EigenschaftenStatus;
    QAction* EigenschaftenLeeren;
    QAction* MethodeLoeschen;
    QAction* MethodenLeeren;
    QAction* MethodenStatus;
    // Side page "Klasse".
    QLineEdit* txtKlassenname;
    QLineEdit* txtErben;
    QComboBox* cboModi;
    QComboBox* cboKommentare;
    QComboBox* cboZugriffebene;
    QCheckBox* chkToDo;
    QPushButton* Button2;
    QPushButton* btnNameSpace;
    QPushButton* btnEvents;
    QPushButton* Button3;
    // Side page "Eigenschaften".
    QLineEdit* txtProperty;
    QComboBox* cboProDatatyp;
    QComboBox* cboProAccess;
    QPushButton* btnProperty;
    // Side page "Methoden".
    QLineEdit* txtMethode;
    QComboBox* cboMethodeSichtbar;
    QComboBox* cboMethModi;
    QComboBox* cboMethodeReturn;
    QLineEdit* txtParameter;
    QPushButton* btnMethode;
    // Side pages "Enumeration" and "Structure".
    QPushButton* btnEnum;
    CodePane* memEnum;
    QPushButton* btnStruct;
    CodePane* memStruct;
    // Code pages.
    CodePane* quellcode;
    CodePane* Example;
    QPlainTextEdit* hiddenRich;
};

} // namespace zentaric::ui
