#pragma once

// The designer's commands and every rule they follow, without windows. The designer window and the
// headless designer are two fronts on this one session: the session owns the class model, the
// choice lists the designer offers and the current document; a front changes the design through
// the session's setters and list operations, shows what the session's notices say changed, and
// answers the session's questions.

#include "compilers/CompileCommand.h"
#include "designer/ClassFileUpdate.h"
#include "designer/DiagnosticLocations.h"
#include "designer/DesignChange.h"
#include "designer/DocumentState.h"
#include "designer/UndoStack.h"
#include "documents/ClassFileExport.h"
#include "generators/EnumStructGenerators.h"
#include "generators/Generation.h"
#include "languages/ByLanguage.h"
#include "model/ClassModel.h"
#include "model/DesignerChecks.h"
#include "model/DialogLists.h"
#include "model/LanguageProfile.h"
#include "model/Outcome.h"
#include "model/Texts.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zentaric {

// What a front does when the session asks.
class IDesignerFront {
public:
    virtual ~IDesignerFront() = default;
    virtual void showMessage(const TOutcome& message) = 0;
    // A one-line question with a preset answer; nullopt when it was cancelled.
    virtual std::optional<std::string> askText(const std::string& caption, const std::string& prompt,
                                               const std::string& defaultText) = 0;
    // Generate empties both code panes before it asks for the unit name.
    virtual void clearCodePanes() {}
    // A class file was written to PATH; MESSAGE is what the export says of it.
    virtual void classExported(const std::string& path, const TOutcome& message)
    {
        (void)path;
        showMessage(message);
    }
};

// The lists the designer's choice boxes offer; a profile without a list leaves the one shown.
struct TDesignerChoices {
    std::vector<std::string> propertyTypes;
    std::vector<std::string> returnTypes; // the data types and "kein"
    std::vector<std::string> classModifiers; // in the order shown
    std::vector<std::string> classAccessLevels;
    std::vector<std::string> methodModifiers;
};

// A file dialog as a command opens it; the filter in the form "Name (*.ext);;Other (*.*)".
struct TFileDialogSpec {
    std::string title;
    std::string filter;
    std::string defaultSuffix; // without the dot
    bool confirmOverwrite = false;
    std::string proposedName; // the file name the dialog starts with, without a folder; empty: none
    bool operator==(const TFileDialogSpec&) const = default;
};

struct TStructDialogShow {
    TStructDialogLists lists;
    std::vector<std::string> dataTypes; // the designer's data type list
};

// Whether the session keeps what the current document holds, to tell whether the design differs
// from it: the designer window shows that; a command-line run, which opens, works and ends, need not
// pay for the copy.
enum class TSavedDesign { Kept, NotKept };

class TDesignerSession {
public:
    explicit TDesignerSession(IDesignerFront& front, TSavedDesign saved = TSavedDesign::Kept)
        : front_(front), keepsSaved_(saved == TSavedDesign::Kept)
    {
    }
    TDesignerSession(const TDesignerSession&) = delete;
    TDesignerSession& operator=(const TDesignerSession&) = delete;

    const TClassModel& model() const { return model_; }
    const TDesignerChoices& choices() const { return choices_; }

    // Listeners are told of every change until their subscription goes.
    [[nodiscard]] TDesignSubscription subscribe(IDesignListener& listener);
    // Counts the changes of the design: equal revisions, the same design.
    std::uint64_t revision() const { return revision_; }

    // Undo history: every change of the design through the session is one step, undone and redone
    // exactly; consecutive setter calls on one text field are one step until endTyping() or another
    // command. Open, restore and "Neue Klasse" start a new history; saving marks it clean.
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    const std::string& undoText() const { return history_.undoText(); }
    const std::string& redoText() const { return history_.redoText(); }
    void undo();
    void redo();
    void endTyping() { history_.closeTop(); }
    // The changes until endStep() are one step named TEXT (a dialog's "Übernehmen").
    void beginStep(std::string text) { history_.beginGroup(std::move(text)); }
    void endStep();
    void resetHistory();
    void markClean() { history_.setClean(); }
    const TUndoStack& history() const { return history_; }

    // Setters: a value equal to the one held changes nothing and tells nobody.
    void setClassName(std::string value) { setField(TDesignField::ClassName, model_.className, std::move(value)); }
    void setBaseClass(std::string value) { setField(TDesignField::BaseClass, model_.baseClass, std::move(value)); }
    void setClassModifier(std::string value)
    {
        setField(TDesignField::ClassModifier, model_.classModifier, std::move(value));
    }
    void setCommentStyle(TCommentStyle value) { setField(TDesignField::CommentStyle, model_.commentStyle, value); }
    void setClassAccessLevel(std::string value)
    {
        setField(TDesignField::ClassAccessLevel, model_.classAccessLevel, std::move(value));
    }
    void setTodoComments(bool value) { setField(TDesignField::TodoComments, model_.todoComments, value); }
    void setNamespaceName(std::string value)
    {
        setField(TDesignField::NamespaceName, model_.namespaceName, std::move(value));
    }
    void setEnumName(std::string value) { setField(TDesignField::EnumName, model_.enumModel.name, std::move(value)); }
    void setEnumFlags(bool value) { setField(TDesignField::EnumFlags, model_.enumModel.flags, value); }
    void setEnumAccessLevel(std::string value)
    {
        setField(TDesignField::EnumAccessLevel, model_.enumModel.accessLevel, std::move(value));
    }
    void setStructName(std::string value)
    {
        setField(TDesignField::StructName, model_.structModel.name, std::move(value));
    }
    void setStructAccessLevel(std::string value)
    {
        setField(TDesignField::StructAccessLevel, model_.structModel.accessLevel, std::move(value));
    }
    // "Übernehmen" of the enumeration and structure dialogs, and typing into the designer's panes.
    void setEnumCode(Lines lines) { setField(TDesignField::EnumCode, model_.enumCode, std::move(lines)); }
    void setStructCode(Lines lines) { setField(TDesignField::StructCode, model_.structCode, std::move(lines)); }

    // List operations. Entry is one of TPropertyEntry, TMethodEntry, TEventEntry, std::string (an
    // import), TEnumMember and TStructMember. Inserting (at ROW, at most the end) and replacing run
    // the list's add check and show its messages; false when it refused. A row outside the list
    // changes nothing.
    template <class Entry>
    bool insertEntry(std::size_t row, const Entry& entry);
    template <class Entry>
    bool replaceEntry(std::size_t row, const Entry& entry);
    void removeEntry(TDesignList list, std::size_t row);
    // The entry at FROM ends up at TO; the entries between move up or down by one.
    void moveEntry(TDesignList list, std::size_t from, std::size_t to);
    void clearList(TDesignList list);
    std::size_t listSize(TDesignList list) const;
    // A copy of the row just below it, named with the first of "Name2", "Name3", ... no entry of
    // the lists its name is checked against holds (case aside); the row of the copy, or nullopt.
    std::optional<std::size_t> duplicateEntry(TDesignList list, std::size_t row);

    // The first show: the start language, then the document named at start, if any. False when that
    // document could not be opened (its error shown); the designer then stays with the start language.
    bool firstShow(const std::optional<std::string>& documentPath);

    // Choosing a language applies its profile, once, to the model and the choice lists; its notice
    // is shown afterwards. Any index outside the languages chooses none.
    void selectLanguage(int languageIndex);

    // Add commands: true when the entry went to the end of its list; otherwise the check's messages
    // are shown (an empty event or import is ignored without a word).
    bool addProperty(const TPropertyEntry& input) { return insertEntry(model_.properties.size(), input); }
    bool addMethod(const TMethodEntry& input) { return insertEntry(model_.methods.size(), input); }
    bool addEvent(const TEventEntry& input) { return insertEntry(model_.events.size(), input); }
    bool addImport(const std::string& name) { return insertEntry(model_.imports.size(), name); }
    bool addStructMember(const TStructMember& input) { return insertEntry(model_.structModel.members.size(), input); }
    bool addEnumMember(const TEnumMember& input) { return insertEntry(model_.enumModel.members.size(), input); }

    // "Status": the rows of the status dialog; without a language its message is shown first.
    std::vector<TStatusRow> status();

    // "Neue Klasse": no class name, no properties, methods or events, empty data type and return type
    // lists, and none of the last class's namespace, imports, enumeration and structure (with their
    // code), which would otherwise end up in the new class; the language and its presets stay. The
    // front empties its code panes and entry fields. The design then belongs to no document.
    void newClass();

    // Before a command replaces the design: the question to ask, none when no work would be lost.
    std::optional<std::string> unsavedWorkQuestion() const;

    // Generate: asks for the unit name where the language has units ("Unit1" when cancelled), then
    // writes both panes. A refusal is shown and leaves the writers untouched.
    GenerateResult generate(PaneWriter& source, PaneWriter& example);

    // Class documents.
    static TFileDialogSpec documentDialog(bool forSaving);
    // The save dialog proposes the current document's name, or the class name ("Kunde.ztc").
    TFileDialogSpec saveDialog() const;
    // Opening replaces the design with what a fresh designer shows after opening the document, only
    // when the whole document was read; otherwise the error shows and the design stays. The
    // document opened becomes the current one, unmodified.
    bool openDocument(const std::string& path);
    // The path written, which becomes the current document; or why not, which is shown as well.
    TResult<std::string> saveDocument(const std::string& confirmedPath);
    // Work kept from an earlier run: opened from DESIGNPATH as a document is, then unsaved work of
    // the document at DOCUMENTPATH (none when empty), whatever it holds.
    bool restoreDesign(const std::string& designPath, const std::string& documentPath);
    const TDocumentState& document() const { return document_; }
    // Whether the design differs from what the current document holds (a class never saved: from the
    // new design); cheap beside saving. Not the history's clean mark: a name typed and deleted again
    // leaves steps behind but changes nothing to save.
    bool isModified() const { return document_.isModified(model_); }

    // Export: the dialog as the language's format sets it (a language without one leaves it as the
    // last profile left it), then the can-close step on the confirmed name.
    const TFileDialogSpec& exportDialog() const { return exportDialog_; }
    const TFileDialogSpec& prepareExportDialog();
    TExportResult exportClass(const std::string& confirmedName, const Lines& sourcePane);
    // The same step with the class code written straight into the file as GENERATE produces it, so
    // that a class of any size is never held whole; GENERATE returning false writes nothing.
    TExportResult exportGenerated(const std::string& confirmedName, const std::function<bool(PaneWriter&)>& generate);
    // The class file the last export wrote; empty until one did, and after one that failed.
    const std::string& exportedFile() const { return exportedFile_; }
    // A compiler's messages about that file, each with the part of the design its line comes from
    // ("Ohne Ort" for every line when the exported lines were not what the design generates).
    std::vector<TLocatedDiagnostic> locateCompileDiagnostics(const std::vector<TDiagnostic>& diagnostics) const;
    // The line of the class code pane (from 0) a message about the exported file names; nullopt for
    // another file, the export's header lines and lines beyond the generated ones.
    std::optional<std::size_t> exportedPaneLine(const TDiagnostic& diagnostic) const;
    // A compile's verdict as the designer lists it, the places named as the design names them now.
    TCompileReport compileReport(const TCompileVerdict& verdict) const;

    // Updating the class file that keeps one's own code in regions (README: "Updating class files").
    // What an update would write: the file the export names from CONFIRMEDNAME, its bytes now and
    // the bytes the design gives with the file's regions kept; the unit name is asked as Generate
    // asks it. Refused, and shown to no one, for a design without a class file, a file that is no
    // such file or whose regions are broken, and a character outside the code page.
    TResult<TClassFileUpdate> classFileUpdate(const std::string& confirmedName);
    // Writes what classFileUpdate gave: nothing when nothing changed (the file keeps its time), the
    // hand-edit refusal unless forced, and a forced one keeps the old file as FILE.bak first.
    TResult<void> applyClassFileUpdate(const TClassFileUpdate& update, bool force);
    // Both steps.
    TResult<TClassFileUpdate> updateClassFile(const std::string& confirmedName, bool force);
    // What a written update did besides writing, one message each: the regions moved under
    // "Entfernt:", and where a forced one kept the old file.
    static std::vector<std::string> classFileUpdateNotes(const TClassFileUpdate& update, bool forced);

    // Compile: the checks of a control (a message step is shown here), then the plan of one run.
    // Only one compiler runs at a time; compileFinished() ends the run. A design whose namespace or
    // imports the name checks find fault with is not compiled, nor a class file exported from one:
    // such a text could make the compiler read any file of the machine.
    TCompileStep compileStep(TCompileControl control, const TCompilerPaths& settings,
                             const std::function<std::string(TTargetLanguage)>& detect);
    // The plan, or why the run may not start (shown to the fronts as well): a compiler still
    // running, such a design, a language without a compiler.
    TResult<TCompilePlan> startCompile(const std::string& compilerPath, const TVersionProbe& versionOf = {});
    void compileFinished() { compiling_ = false; }
    bool isCompiling() const { return compiling_; }

    // The enumeration dialog shown: its access-level list for the language, the level kept when it
    // is one of them, otherwise the first.
    TEnumDialogLists showEnumDialog();
    // Generates the enumeration; its missing-name message is shown.
    TResult<Lines> generateEnum();
    // The structure dialog shown: as the enumeration dialog, and the designer's data types.
    TStructDialogShow showStructDialog();
    Lines generateStruct() const;

private:
    TExportResult reportExport(TExportResult result);
    // Generate's unit name where the language has units, else the default.
    std::string unitNameAsked();
    void keepExportedLocations(TLineTags tags);
    void applyChoices(const TLanguageProfile* profile);
    void show(TOutcome message) { front_.showMessage(message); }
    // Shows the failed checks' messages; true when there were none.
    bool addChecked(const std::vector<std::string>& messages);
    // The add check of each list.
    bool admits(const TPropertyEntry& entry);
    bool admits(const TMethodEntry& entry);
    bool admits(const TEventEntry& entry);
    bool admits(const std::string& import);
    bool admits(const TEnumMember& entry);
    bool admits(const TStructMember& entry);
    bool readDocument(const std::string& path);
    // Refused with "Kompilierung nicht möglich: {finding}" for the first namespace or import finding
    // of the design or of the design the class file was exported from.
    TResult<void> checkCompile() const;
    void startWithoutDocument();

    template <class T>
    void setField(TDesignField field, T& target, T value)
    {
        if (target == value)
            return;
        T before = std::exchange(target, std::move(value));
        changed(TDesignChange::ofField(field));
        const auto put = [this, field, &target](const T& v) {
            target = v;
            changed(TDesignChange::ofField(field));
        };
        record({fieldStepText(field), [put, before] { put(before); }, [put, after = target] { put(after); },
                mergesTyping(field) ? static_cast<int>(field) : -1});
    }
    static std::string fieldStepText(TDesignField field);
    static bool mergesTyping(TDesignField field);
    void record(TUndoStep step);
    // The list operations as undo and redo replay them: no checks, no history.
    template <class Entry>
    void putEntry(std::size_t row, const Entry& entry);
    template <class Entry>
    void setEntry(std::size_t row, const Entry& entry);
    void dropEntry(TDesignList list, std::size_t row);
    void shiftEntry(TDesignList list, std::size_t from, std::size_t to);
    // What a language's profile changes besides the model's lists.
    struct TLanguageState {
        TTargetLanguage language;
        TCommentStyle commentStyle;
        std::string classAccessLevel;
        Lines enumCode;
        TDesignerChoices choices;
        TFileDialogSpec exportDialog;
    };
    TLanguageState languageState() const;
    // Tells each part that differs from WAS.
    void putLanguageState(const TLanguageState& state, const TLanguageState* was);
    void toListeners(void (IDesignListener::*told)(const TDesignChange&), const TDesignChange& change);
    void changing(const TDesignChange& change);
    void changed(const TDesignChange& change);
    // Told without a change of the design: the revision stays.
    void tell(const TDesignChange& change);

    IDesignerFront& front_;
    bool keepsSaved_;
    TClassModel model_;
    TDesignerChoices choices_;
    TDocumentState document_;
    std::shared_ptr<detail::TListeners> listeners_ = std::make_shared<detail::TListeners>();
    std::uint64_t revision_ = 0;
    // Export asks before it replaces a file, as saving does: exported files hold people's method bodies.
    TFileDialogSpec exportDialog_{kExportDialogTitle, {}, {}, true, {}};
    std::string exportedFile_;
    TResult<void> exportedCheck_; // the compile check of the design exportedFile_ was written from
    TLineTags exportedTags_;             // the design location of each generated line of that file
    std::size_t exportedHeaderLines_ = 0; // the lines the export writes before them
    std::string generatedUnitName_ = kDefaultUnitName;
    bool compiling_ = false;
    TUndoStack history_;
    bool replaying_ = false; // undo or redo runs: what changes is not a new step
};

} // namespace zentaric
