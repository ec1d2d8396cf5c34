#pragma once

// The designer's commands and every rule they follow, without windows. The designer window and the
// headless designer are two fronts on this one session: the session holds the class model and the
// choice lists the designer offers, a front shows them and answers the session's questions.

#include "compilers/CompileCommand.h"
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
    // A language was chosen: its profile (nullptr for none) went into the model and the choice lists.
    virtual void languageChosen(const TLanguageProfile*) {}
    // An opened document replaced the model.
    virtual void modelReplaced() {}
    // Generate empties both code panes before it asks for the unit name.
    virtual void clearCodePanes() {}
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
    bool operator==(const TFileDialogSpec&) const = default;
};

struct TStructDialogShow {
    TStructDialogLists lists;
    std::vector<std::string> dataTypes; // the designer's data type list
};

class TDesignerSession {
public:
    explicit TDesignerSession(IDesignerFront& front) : front_(front) {}

    TClassModel& model() { return model_; }
    const TClassModel& model() const { return model_; }
    const TDesignerChoices& choices() const { return choices_; }

    // The first show: the start language, then the document named at start, if any. False when that
    // document could not be opened (its error shown); the designer then stays with the start language.
    bool firstShow(const std::optional<std::string>& documentPath);

    // Choosing a language applies its profile, once, to the model and the choice lists; its notice
    // is shown afterwards. Any index outside the languages chooses none.
    void selectLanguage(int languageIndex);

    // Add commands: true when the entry went into its list; otherwise the check's messages are shown
    // (an empty event or import is ignored without a word).
    bool addProperty(const TPropertyEntry& input);
    bool addMethod(const TMethodEntry& input);
    bool addEvent(const TEventEntry& input);
    bool addImport(const std::string& name);
    bool addStructMember(const TStructMember& input);
    void addEnumMember(const TEnumMember& input);

    // "Status": the rows of the status dialog; without a language its message is shown first.
    std::vector<TStatusRow> status();

    // "Neue Klasse": no class name, no properties, methods or events, empty data type and return type
    // lists; everything else stays. The front empties its code panes and entry fields.
    void newClass();

    // Generate: asks for the unit name where the language has units ("Unit1" when cancelled), then
    // writes both panes. A refusal is shown and leaves the writers untouched.
    GenerateResult generate(PaneWriter& source, PaneWriter& example);

    // Class documents.
    static TFileDialogSpec documentDialog(bool forSaving);
    // Opening replaces the model only when the whole document was read; otherwise the error shows.
    // DOCUMENTALONE, when given, receives the document as a fresh designer would show it, so that a
    // caller comparing against it need not read the file again.
    bool openDocument(const std::string& path, TClassModel* documentAlone = nullptr);
    // The path written, or nullopt with the reason shown.
    std::optional<std::string> saveDocument(const std::string& confirmedPath);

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

    // Compile: the checks of a control (a message step is shown here), then the plan of one run.
    // Only one compiler runs at a time; compileFinished() ends the run.
    TCompileStep compileStep(TCompileControl control, const TCompilerPaths& settings,
                             const std::function<std::string(TTargetLanguage)>& detect);
    std::optional<TCompilePlan> startCompile(const std::string& compilerPath, const TVersionProbe& versionOf = {});
    void compileFinished() { compiling_ = false; }
    bool isCompiling() const { return compiling_; }

    // The enumeration dialog shown: its access-level list for the language, the level kept when it
    // is one of them, otherwise the first.
    TEnumDialogLists showEnumDialog();
    // Generates the enumeration; its missing-name message is shown.
    EnumGeneration generateEnum();
    // The structure dialog shown: as the enumeration dialog, and the designer's data types.
    TStructDialogShow showStructDialog();
    Lines generateStruct() const;
    // "Übernehmen": the dialog's code pane becomes the designer's.
    void takeEnumCode(const Lines& lines) { model_.enumCode = lines; }
    void takeStructCode(const Lines& lines) { model_.structCode = lines; }

private:
    TExportResult reportExport(TExportResult result);
    void applyChoices(const TLanguageProfile* profile);
    void show(TOutcome message) { front_.showMessage(message); }
    // Shows the failed checks' messages; true when there were none.
    bool addChecked(const std::vector<std::string>& messages);

    IDesignerFront& front_;
    TClassModel model_;
    TDesignerChoices choices_;
    TFileDialogSpec exportDialog_{kExportDialogTitle, {}, {}, false};
    std::string exportedFile_;
    bool compiling_ = false;
};

} // namespace zentaric
