#pragma once

// The designer without windows: a front on the designer session whose message boxes print on
// stderr and whose unit-name box answers with --unit.

#include "cli/Cli.h"
#include "designer/DesignerSession.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zentaric::cli {

// A message box: its text on stderr, one line each.
void showMessage(TCliIo& io, std::string_view text);
// The box's text; details (a compiler's output) are the command's to print.
void showMessage(TCliIo& io, const TOutcome& outcome);

void printLines(TCliIo& io, const Lines& lines);

class TCliFront final : public IDesignerFront {
public:
    TCliFront(TCliIo& io, std::optional<std::string> unitName) : io_(io), unitName_(std::move(unitName)) {}
    void showMessage(const TOutcome& message) override;
    // Without --unit the unit-name box counts as cancelled.
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&) override
    {
        return unitName_;
    }

private:
    TCliIo& io_;
    std::optional<std::string> unitName_;
};

struct TCliDesigner {
    TCliDesigner(TCliIo& io, const TArguments& args);
    TCliFront front;
    TDesignerSession session{front, TSavedDesign::NotKept};
};

// The designer started with a class document as its first argument (the first show); nullptr when
// the document could not be read (the error box already shown).
std::unique_ptr<TCliDesigner> startDesigner(const TArguments& args, TCliIo& io);

// The comment-form option shared by the commands that generate.
extern const TOption kCommentsOption;
// Selects the comment form when the option was given.
void applyCommentsOption(const TArguments& args, TDesignerSession& session);

// The design as the options ask before it is generated: the comment form, the enumeration and
// structure taken over.
void applyGenerateOptions(const TArguments& args, TDesignerSession& session);

// Generate as the options ask: the comment form, the enumeration and structure taken over, the
// unit name. nullopt when the session refused (its message shown).
std::optional<GeneratedPanes> generateAsAsked(const TArguments& args, TDesignerSession& session);
// The same with the panes' lines handed to the two writers; false when the session refused.
bool generateAsAsked(const TArguments& args, TDesignerSession& session, PaneWriter& source, PaneWriter& example);

// Generates, then exports the class code pane with TARGET as the name confirmed in the export
// dialog, and prints the file written: export, and the first step of compile. nullptr when it
// failed (the message shown).
std::unique_ptr<TCliDesigner> generateAndExport(const TArguments& args, TCliIo& io);

// The enumeration dialog shown and "Generieren und vorhandenen Code ersetzen" pressed: the lines
// its code pane then holds; the missing-name message, if any, already shown.
TResult<Lines> showEnumDialogAndReplaceCode(TDesignerSession& session);
// The structure dialog shown, "Löschen" and "Generieren" pressed: its code pane's lines.
Lines showStructDialogAndRegenerate(TDesignerSession& session);

} // namespace zentaric::cli
