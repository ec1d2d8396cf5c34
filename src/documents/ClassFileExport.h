#pragma once

// Writing the class code pane to a class file of the selected language.

#include "documents/AtomicFile.h"
#include "model/ClassModel.h"
#include "model/MessageFormat.h"
#include "model/Outcome.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zentaric {

// What the export dialog, its extension test and the written file of a language use.
struct TExportFormat {
    std::string_view filter{};           // "C# Klasse|*.cs"
    std::string_view defaultExtension{}; // ".cs"
    std::string_view testedEnding{};     // "cs": compared with the last characters of the chosen name
    Lines (*header)(const std::string& className) = nullptr; // lines written before the class code
};

// The name the file is written under: the confirmed name, with the extension appended when its
// last characters differ (case-sensitively) from the ending the language tests for.
std::string exportFileName(const TExportFormat& format, const std::string& confirmedName);

// The fourteen lines a Visual Basic 6 class module begins with.
Lines vb6ClassHeader(const std::string& className);

// A character that Windows code page 1252 cannot hold, found while encoding.
struct TEncodingFault {
    char32_t codePoint = 0;  // 0xFFFFFFFF for bytes that are not UTF-8
    std::size_t line = 0;    // 1-based line of the class file
    std::string character;   // the character as UTF-8, or the offending bytes in hex
};

// Encodes UTF-8 lines as code page 1252 bytes with CR LF after every line, the last included; for
// a character the code page lacks, the export's refusal naming it.
TResult<std::string> encodeClassFile(const Lines& lines);
// One line of it appended to out, CR LF included; false, with the fault, for a character the code
// page lacks.
bool encodeClassFileLine(std::string_view line, std::size_t lineNumber, std::string& out,
                         std::optional<TEncodingFault>& fault);
// Code page 1252 bytes as UTF-8; the five bytes the code page leaves undefined become U+FFFD.
std::string decodeCodePage1252(std::string_view bytes);

// The refusal message naming the character and its line; the patterns say which command refused.
struct TEncodingFaultTexts {
    const char* bytes = kNotExportedBytes;         // the line and the bytes
    const char* character = kNotExportedCharacter; // the character, its code and the line
};
std::string encodingFaultMessage(const TEncodingFault& fault, const TEncodingFaultTexts& texts = {});

// The file written, or why nothing was: an information for a character outside the code page, an
// error for a file that could not be created or written. An empty path: the language has no class
// file, nothing was written and there is nothing to say.
using TExportResult = TResult<std::string>;

// A class file written as its text comes: each line encoded and passed on in chunks to a
// temporary file that replaces the target only when the whole text is encoded and written, so
// that a class of any size is never held whole as bytes and a refusal writes nothing.
class ClassFileExport {
public:
    // Opens the file in the format, its header first; no format (a language without a class file,
    // or none) opens no file and says nothing.
    ClassFileExport(const TExportFormat* format, const std::string& className, const std::string& confirmedName);
    void addLine(std::string_view line);
    // Lines as a pane writer hands them on, each ended by a line feed.
    void addText(std::string_view text);
    TExportResult finish();
    // Nothing is written: the target stays as it was.
    void abandon();

private:
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    void flush();
    void refuse();

    const TExportFormat* format_;
    std::string path_;
    std::optional<AtomicFileWriter> writer_;
    std::optional<std::string> openFailure_;
    std::optional<TEncodingFault> fault_;
    std::string buffer_;
    std::size_t lines_ = 0;
};

// The export's can-close step: decides the name, builds the text and writes it atomically.
TExportResult exportClassFile(const TExportFormat* format, const std::string& className, const Lines& sourcePane,
                              const std::string& confirmedName);

} // namespace zentaric
