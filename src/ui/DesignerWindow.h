#pragma once

// The designer window: a front on the designer session, which owns the design. What is typed or
// chosen goes to the session's setters and list operations at once; the fields, the lists, the
// title and the dialogs show what the session's notices say changed.

#include "designer/DesignerSession.h"
#include "designer/RecentDocuments.h"
#include "designer/Recovery.h"
#include "ui/QtText.h"
#include "ui/UserInteraction.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>
#include <utility>
#include <vector>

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
class TDesignListModel;
class TReportList;
class TEventsDialog;
class TAboutDialog;
class TNamespaceDialog;
class TStatusDialog;
class TStructureDialog;
class TEnumerationDialog;
class TCompilerDialog;
class TDiagnosticsDialog;

// The dialogs the designer shows; each edits a part of the design through the session.
struct TDesignerDialogs {
    TEventsDialog* events = nullptr;
    TAboutDialog* about = nullptr;
    TNamespaceDialog* namespaces = nullptr;
    TStatusDialog* status = nullptr;
    TStructureDialog* structure = nullptr;
    TEnumerationDialog* enumeration = nullptr;
    TCompilerDialog* compiler = nullptr;
};

// The settings that keep the folder each file dialog last confirmed.
inline constexpr const char* kDocumentFolderKey = "Document_Folder";
inline constexpr const char* kExportFolderKey = "Export_Folder";

// The file dialog a command opens, as the person's side takes it.
TFileDialogOptions fileDialogOptions(const TFileDialogSpec& dialog);

class TDesignerWindow : public QMainWindow, private IDesignerFront, private IDesignListener {
    Q_OBJECT
public:
    explicit TDesignerWindow(IUserInteraction& interaction, QWidget* parent = nullptr);
    ~TDesignerWindow() override;

    // The dialogs are created after the designer and before its first show.
    void attachDialogs(const TDesignerDialogs& dialogs);
    // The first command-line argument: a class document opened at the first show.
    void setCommandLineDocument(const QString& path) { commandLineDocument_ = path; }

    // The design and every rule of the designer's commands; the dialogs edit through it too.
    TDesignerSession& session() { return session_; }
    const TDesignerSession& session() const { return session_; }
    // What the live preview marks: the class name field and the rows of the two lists.
    QLineEdit* classNameField() const { return txtKlassenname; }
    TDesignListModel* propertyModel() const;
    TDesignListModel* methodModel() const;

    // The export dialog's filter: the bare pattern the last profile gave it, or the full filter the
    // last export command set (empty until either did).
    QString exportDialogFilter() const { return qs(session_.exportDialog().filter); }
    // The class file the last export wrote; empty until one did, and after one that failed.
    QString exportedFileName() const { return pathText(session_.exportedFile()); }
    bool isCompiling() const;

    // Handlers.
    void FormShow();
    void SpracheSelect();
    void Button2Click();
    void btnPropertyClick();
    void btnMethodeClick();
    // The lists' pop-up menus: "Eintrag löschen", "Komplette Liste löschen", "Eintrag köschen",
    // "Liste löschen".
    void Eintraglschen1Click();
    void KompletteListelschen1Click();
    void Eintragkschen1Click();
    void Listelschen1Click();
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
    // The session or the program ends (a signal, the session manager, quit): unsaved work goes to
    // the recovery without a question.
    void keepUnsavedWork();
    // The document last opened or saved, or restored with the recovery file; empty when none.
    QString currentDocument() const { return pathText(session_.document().path()); }
    void PrintPane(bool sourcePane);
    // Export: "Als Klassen exportieren" and its tool button; true when a file was written.
    bool ExportClassClick();
    void PrepareExportDialog();
    bool SaveDialog1CanClose(const QString& fileName);
    // "Klassendatei aktualisieren …": the document's class file, asked for the first time.
    void UpdateClassFileClick();
    // Compile: the tool button (F7) reads the compiler settings, detecting the compiler where none
    // is set, and offers the export it needs; the button detects the compiler each time.
    void tbtn_CompileClick();
    void Button3Click();
    void CompileClassFile(const QString& compilerPath);
    // "Bearbeiten": the session's undo history.
    void UndoClick();
    void RedoClick();
    // "Code kopieren": the code pane that had the focus last, whole, to the clipboard; "Suchen …"
    // finds a text in it from the cursor on.
    void CopyCodeClick();
    void FindInPaneClick();
    // A compile's message chosen in its list: its row selected, its line shown in the class code.
    void showDiagnostic(const TReportedDiagnostic& diagnostic);
    // The list of a compile's messages; shown after a compile that has some worth listing.
    TDiagnosticsDialog* diagnosticsDialog() const { return diagnostics_; }

signals:
    // A compile run has ended and its result was shown.
    void compileFinished(bool success);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window's keys win over the keys a focused field binds itself (Ctrl+E, Ctrl+Z in a line edit).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The front's side of the session.
    void showMessage(const TOutcome& message) override;
    std::optional<std::string> askText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) override;
    // The controls a capability of the language enables: its button or field, and its tool button.
    struct TCapabilityControls {
        bool TCapabilities::*capability;
        std::array<QWidget*, 2> controls; // nullptr: none
    };
    std::array<TCapabilityControls, 10> capabilityControls() const;
    void clearCodePanes() override;
    void classExported(const std::string& path, const TOutcome& message) override;
    // The session's side: each notice shows the part that changed.
    void designChanged(const TDesignChange& change) override;
    // A language was chosen: its profile (nullptr for none) goes into the controls and the dialogs.
    void languageChosen(const TLanguageProfile* profile);
    void showField(TDesignField field);
    void showChoices();
    // Typing and choosing in the class fields reach the session's setters.
    void connectFields();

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
    // Export and compile go on with the design on screen: code from before the design's last change
    // (FROM, the design it follows) is generated again, used as it is, or nothing happens, as the
    // person answers the question TEXT, whose second answer is ANYWAY. Generate may refuse: cancelled.
    enum class TAgeAnswer { Current, Regenerated, Anyway, Cancelled };
    TAgeAnswer askWhenOlderThanDesign(const std::optional<std::uint64_t>& from, const char* text, const char* anyway);
    bool paneFollowsDesign();
    void connectUpdateCommand();
    // The class file kept in the per-user settings for a document; empty when none.
    QString classFileOfDocument(const QString& document) const;
    void rememberClassFile(const QString& document, const QString& classFile);
    void runCompileCommand(TCompileControl control);
    void compileDone(const TCompileVerdict& verdict);
    // Reads the three compiler paths into the compiler dialog; a value that cannot be read shows its
    // message and ends the reading, start-up goes on.
    void readCompilerSettings();
    void showDialog(QWidget* dialog);
    // Ends every edit in place of the window and its dialogs, its text kept in the design when KEEP.
    void endCellEdits(bool keep);
    // The current document, the title, the recent documents and the recovery file (DesignerWindowDocument.cpp).
    void buildDesktopCommands();
    void buildEditCommands();
    // The undo entries name the step they would undo or redo.
    void showHistory();
    CodePane* focusedPane() const;
    // Window geometry, splitters and the last folders of the file dialogs, in the per-user settings.
    void restoreWindowState();
    void storeWindowState();
    TFileDialogOptions inFolder(TFileDialogOptions options, const char* folderKey) const;
    void rememberFolder(const char* folderKey, const QString& chosen);
    void wireDesktopDialogs();
    bool saveDocumentTo(const QString& confirmedPath);
    // Quick save: the current document, or the save dialog without one. False when nothing was saved.
    bool saveCurrentDocument();
    // Before the design is replaced: asks about unsaved work; false when the person stays with it.
    bool mayDiscardWork();
    void refreshDocumentState();
    void rememberDocument(const QString& path);
    void storeRecentDocuments();
    void fillRecentMenu();
    void showRecoveryText(const std::optional<std::string>& text);
    void showRecoveryFailure(const TResult<void>& result);
    // A start without a document: the newest unsaved work of an earlier run back, the others offered.
    void restoreUnsavedWork();

    IUserInteraction& ui_;
    TDesignerDialogs dialogs_;
    QString commandLineDocument_;
    TDesignerSession session_{*this};
    TDesignSubscription subscription_;
    // Owns the connections from the controls to the session: gone before the controls, which may
    // still signal while they are destroyed after the session.
    QObject* wiring_ = nullptr;
    bool showingSession_ = false; // the controls are being set from the session: not an edit
    bool shown_ = false;
    TRecentDocuments recent_;
    std::unique_ptr<TRecovery> recovery_;
    QTimer* refreshTimer_ = nullptr;
    QTimer* recoveryTimer_ = nullptr;
    TCompileWorker* compileRun_ = nullptr;
    QProgressBar* compileBusy_ = nullptr;
    TDiagnosticsDialog* diagnostics_ = nullptr;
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
    QAction* Klassendateiaktualisieren1 = nullptr;
    QAction* Quelltextdrucken1;
    QAction* Deklarationdrucken1;
    QAction* Beenden1;
    QAction* Einstellungen1;
    QAction* Info1;
    QAction* Generieren1;
    QAction* Kompilieren1;
    QAction* Rueckgaengig1;
    QAction* Wiederherstellen1;
    std::vector<std::pair<QKeySequence, QAction*>> windowKeys_; // the menu's keys, checked per key
    CodePane* lastPane_ = nullptr;
    std::optional<std::uint64_t> generatedRevision_; // the design the class code pane was generated from
    // The design the exported class file follows: what was on screen when a generated pane was
    // exported; none when the pane was never generated (it holds what the person put there).
    std::optional<std::uint64_t> exportedRevision_;
    QString lastSearch_;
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
