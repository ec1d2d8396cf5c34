#pragma once

// A compiler's messages traced back to the design: the class file's line, less the lines the
// export writes before the generated source, is looked up in the tags the generator wrote.

#include "compilers/Diagnostics.h"
#include "generators/DesignLocation.h"
#include "model/ClassModel.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

struct TLocatedDiagnostic {
    TDiagnostic diagnostic;
    TDesignLocation location; // none: another file, no line, or a line of fixed text
    bool operator==(const TLocatedDiagnostic&) const = default;
};

// classFile is the file that was compiled; compilers name it with or without its folder, so only
// the names are compared. The header lines (Visual Basic 6's class header) belong to the class header.
std::vector<TLocatedDiagnostic> locateDiagnostics(const std::vector<TDiagnostic>& diagnostics,
                                                  const TLineTags& sourceTags, std::size_t headerLines,
                                                  std::string_view classFile);

// "Methode 2", "Enumeration, Element 1", "Klassenkopf": the form of the name checks' places, which
// the command line writes before a message.
std::string locationPlace(const TDesignLocation& location);
// The place with the name the design gives it, fit for display: "Methode 2 "Berechne"".
std::string locationText(const TDesignLocation& location, const TClassModel& model);

// One message of a compile as the designer lists it, fit for display.
struct TReportedDiagnostic {
    TDesignLocation location;
    std::string place;    // with the design's name: "Methode 2 "Berechne""
    std::string severity; // "Fehler", "Warnung", "Hinweis"
    std::string where;    // "Kunde.cs:41:23"; empty when the compiler named no file
    std::string text;
    std::optional<std::size_t> paneLine; // the class code pane's line (from 0)
    bool operator==(const TReportedDiagnostic&) const = default;
};

// What the designer shows after a compile: the messages in the compiler's order and, one click
// away, its whole output.
struct TCompileReport {
    bool success = false;
    std::string message; // the verdict
    std::vector<TReportedDiagnostic> diagnostics;
    std::string output;  // the compiler's output and, on failure, why
    // Failed with a message, or succeeded with a warning, at a line of the class file: the list is
    // worth showing.
    bool worthListing() const;
};

// The line of the generated source (from 0) a message about the class file names; nullopt for
// another file, the header lines and lines beyond the source.
std::optional<std::size_t> paneLineOf(const TDiagnostic& diagnostic, const TLineTags& sourceTags,
                                      std::size_t headerLines, std::string_view classFile);
// "{file}:{line}:{column}", what the compiler did not name left out.
std::string diagnosticWhere(const TDiagnostic& diagnostic);
// The message as the command line prints it: "{place}: {file}:{line}:{column}: {severity}: {text}";
// what the compiler did not name is left out with its colon. Not yet fit for display.
std::string diagnosticLine(const TLocatedDiagnostic& located);

} // namespace zentaric
