#pragma once

// A compiler's messages read from its output: errors, warnings and notes with the place they name.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

enum class TSeverity {
    Error,   // fatal errors too
    Warning,
    Note,    // notes and hints
};

struct TDiagnostic {
    TSeverity severity = TSeverity::Error;
    std::string file;        // as the compiler names it; empty when the message names none
    std::size_t line = 0;    // from 1; 0 when not given
    std::size_t column = 0;  // from 1, in the compiler's own unit; 0 when not given
    std::string code;        // "CS0161", "E2003", "5000", "-Wunused-variable"; empty when none
    std::string text;        // as the compiler wrote it: not made fit for display
    bool operator==(const TDiagnostic&) const = default;
};

// Reads the messages in the forms of mcs and csc, javac, GCC and Clang, Free Pascal and Delphi's
// dcc32, in the order printed. Every other line (banners, summaries, the source lines and carets
// that follow a message) is no diagnostic; the caller keeps the whole output for that. startsCut:
// bytes before the output were dropped, so its first line is a fragment and is not read.
std::vector<TDiagnostic> readDiagnostics(std::string_view output, bool startsCut = false);

// "Fehler", "Warnung", "Hinweis".
std::string_view severityName(TSeverity severity);

} // namespace zentaric
