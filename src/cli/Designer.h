#pragma once

// The designer without windows: what it does at start and what its dialogs do when shown.

#include "cli/Cli.h"
#include "generators/EnumStructGenerators.h"
#include "generators/Rules.h"
#include "model/ClassModel.h"
#include "model/Outcome.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentaric::cli {

// A message box: its text on stderr, one line each.
void showMessage(TCliIo& io, std::string_view text);
// The box's text; details (a compiler's output) are the command's to print.
void showMessage(TCliIo& io, const TOutcome& outcome);

void printLines(TCliIo& io, const Lines& lines);

// The designer started with a class document as its first argument: the C# profile applied, then
// the document opened. nullopt when it could not be read (the error box already shown).
std::optional<TClassModel> startDesigner(const std::string& documentPath, TCliIo& io);

// The comment-form option shared by the commands that generate.
extern const TOption kCommentsOption;
// Selects the comment form when the option was given.
void applyCommentsOption(const TArguments& args, TClassModel& model);

// Generate as the options ask: the comment form, the enumeration and structure taken over, the unit
// name (without --unit the unit-name box counts as cancelled). nullopt when the driver refused; its
// message is then shown.
std::optional<GeneratedPanes> generateAsAsked(const TArguments& args, TClassModel& model, TCliIo& io);
// The same with the panes' lines handed to the two writers; false when the driver refused.
bool generateAsAsked(const TArguments& args, TClassModel& model, TCliIo& io, PaneWriter& source, PaneWriter& example);

// The enumeration dialog shown and "Generieren und vorhandenen Code ersetzen" pressed: the lines
// its code pane then holds; the missing-name message, if any, already shown.
EnumGeneration showEnumDialogAndReplaceCode(TClassModel& model, TCliIo& io);
// The structure dialog shown, "Löschen" and "Generieren" pressed: its code pane's lines.
Lines showStructDialogAndRegenerate(TClassModel& model);

} // namespace zentaric::cli
