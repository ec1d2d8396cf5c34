/*
 * Converts UTF-8 lines of class code to code page 1252 and writes them under a file name that fits
 * the chosen format. encodeText does the conversion for both routes: encodeClassFile builds the
 * bytes in one string, while ClassFileExport gathers them in buffer_ and hands them to the writer
 * in chunks. There the constructor sends the header through addLine, the caller adds its lines,
 * and finish() commits. The first encoding fault stays in fault_, makes later lines be ignored and
 * becomes the result of finish().
 */
#include "documents/ClassFileExport.h"

#include "base/TextCoding.h"
#include "documents/AtomicFile.h"

#include <array>
#include <filesystem>
#include <cstdio>

namespace zentaric {
namespace {

// Code page 1252 bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Outside 0x80..0x9F byte and code point are equal; the rest is searched in the table, so U+20AC
// at index 0 gives 0x80 and U+0178 at index 31 gives 0x9F. The code points U+0080..U+009F
// themselves have no byte here and give nullopt.
std::optional<char> toCodePage1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(static_cast<unsigned char>(c));
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == c)
            return static_cast<char>(static_cast<unsigned char>(0x80 + i));
    return std::nullopt;
}

// Lies above U+10FFFF, the last Unicode code point, so it cannot be mistaken for a decoded
// character.
constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

} // namespace

std::string exportFileName(const TExportFormat& format, const std::string& confirmedName)
{
    const std::string_view ending = format.testedEnding;
    // The size is tested first because the subtraction would wrap for a name shorter than the
    // ending, and substr would throw.
    const bool passes = confirmedName.size() >= ending.size() &&
                        std::string_view(confirmedName).substr(confirmedName.size() - ending.size()) == ending;
    return passes ? confirmedName : confirmedName + std::string(format.defaultExtension);
}

Lines vb6ClassHeader(const std::string& className)
{
    return {
        "VERSION 1.0 CLASS",
        "BEGIN",
        "  MultiUse = -1",
        "  Persistable = 0",
        "  DataBindingBehavior = 0",
        "  DataSourceBehavior  = 0",
        "  MTSTransactionMode  = 0",
        "END",
        "Attribute VB_Name = \"" + className + "\"",
        "Attribute VB_GlobalNameSpace = False",
        "Attribute VB_Creatable = True",
        "Attribute VB_PredeclaredId = False",
        "Attribute VB_Exposed = False",
        " ",
    };
}

namespace {

// Appends the text to out; false, with the fault, for a character the code page lacks.
bool encodeText(std::string_view line, std::size_t lineNumber, std::string& out, std::optional<TEncodingFault>& fault)
{
    std::size_t pos = 0;
    while (pos < line.size()) {
        // Code is mostly ASCII, which the code page keeps byte for byte: copy such runs whole.
        std::size_t run = pos;
        while (run < line.size() && static_cast<unsigned char>(line[run]) < 0x80)
            ++run;
        out.append(line.data() + pos, run - pos);
        pos = run;
        if (pos == line.size())
            break;
        const std::size_t start = pos;
        const auto decoded = decodeUtf8(line, pos);
        // Moves past the byte that failed, so that the slice from start to pos reported below
        // includes it.
        if (!decoded)
            ++pos;
        const char32_t c = decoded.value_or(kNotUtf8);
        const std::optional<char> byte = c == kNotUtf8 ? std::nullopt : toCodePage1252(c);
        if (!byte) {
            const std::string_view raw = line.substr(start, pos - start);
            fault = TEncodingFault{c, lineNumber, c == kNotUtf8 ? hexBytes(raw) : std::string(raw)};
            return false;
        }
        out += *byte;
    }
    return true;
}

} // namespace

// After a fault, out still holds the characters encoded before it, so the caller has to drop them.
// A line break inside the line is copied like other ASCII and not noticed here.
bool encodeClassFileLine(std::string_view line, std::size_t lineNumber, std::string& out,
                         std::optional<TEncodingFault>& fault)
{
    if (!encodeText(line, lineNumber, out, fault))
        return false;
    out += "\r\n";
    return true;
}

std::string decodeCodePage1252(std::string_view bytes)
{
    std::string out;
    // The extra eighth is only an estimate: a high byte becomes two or three bytes (0x80 becomes
    // the three of U+20AC), and the string grows if needed.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80)
            out += byte;
        else if (b >= 0xA0)
            appendUtf8(out, b);
        else
            appendUtf8(out, kHighControls[b - 0x80] != 0 ? kHighControls[b - 0x80] : char32_t{0xFFFD});
    }
    return out;
}

TResult<std::string> encodeClassFile(const Lines& lines)
{
    std::string bytes;
    // Code page 1252 takes no more bytes than UTF-8: the whole file fits without moving.
    std::size_t bound = 0;
    for (const std::string& line : lines)
        bound += line.size() + 2;
    bytes.reserve(bound);
    std::optional<TEncodingFault> fault;
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (!encodeClassFileLine(lines[n], n + 1, bytes, fault))
            return TOutcome::information(encodingFaultMessage(*fault));
    return bytes;
}

// The two patterns take their arguments in different orders: the line comes first for bytes, last
// for a character.
std::string encodingFaultMessage(const TEncodingFault& fault, const TEncodingFaultTexts& texts)
{
    const std::string line = std::to_string(fault.line);
    if (fault.codePoint == kNotUtf8)
        return formatMessage(texts.bytes, {line, fault.character});
    return formatMessage(texts.character, {messageText(fault.character), codePointName(fault.codePoint), line});
}

ClassFileExport::ClassFileExport(const TExportFormat* format, const std::string& className,
                                 const std::string& confirmedName)
    : format_(format)
{
    if (!format_)
        return;
    path_ = exportFileName(*format_, confirmedName);
    // An empty name would write a hidden file named after the extension alone.
    if (!std::filesystem::path(confirmedName).has_filename())
        openFailure_ = kNoFileName;
    else
        writer_.emplace(path_);
    if (format_->header)
        for (const std::string& line : format_->header(className))
            addLine(line);
}

void ClassFileExport::addLine(std::string_view line)
{
    if (!format_ || fault_)
        return;
    ++lines_;
    // A line of megabytes goes out in chunks too, cut between characters.
    while (line.size() > kChunkBytes) {
        std::size_t cut = kChunkBytes;
        // Steps back over UTF-8 continuation bytes (10xxxxxx). If a three-byte character starts at
        // 65535, cut goes from 65536 to 65535 and the character moves whole into the next chunk.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        // A cut of 0 would remove nothing from the line and the loop would never end.
        if (cut == 0)
            cut = kChunkBytes; // no character boundary: the encoding reports the bytes
        // Uses encodeText, since CR LF may follow only the last piece of the line.
        if (!encodeText(line.substr(0, cut), lines_, buffer_, fault_))
            return refuse();
        line.remove_prefix(cut);
        flush();
    }
    if (!encodeClassFileLine(line, lines_, buffer_, fault_))
        return refuse();
    if (buffer_.size() >= kChunkBytes)
        flush();
}

void ClassFileExport::refuse()
{
    buffer_.clear();
    if (writer_)
        writer_->discard();
}

// Each call completes its last line even without a line feed, so a line must not be split between
// calls. "a\n" gives one line, with no empty one after it.
void ClassFileExport::addText(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        addLine(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

// Without a writer the bytes are just dropped; encoding still goes on, so finish() can report a
// fault ahead of the missing file name.
void ClassFileExport::flush()
{
    if (writer_)
        writer_->write(buffer_);
    buffer_.clear();
}

TExportResult ClassFileExport::finish()
{
    if (!format_)
        return std::string();
    if (fault_)
        return TOutcome::information(encodingFaultMessage(*fault_));
    flush();
    std::optional<std::string> reason = openFailure_;
    // With a format set, no openFailure_ means the constructor created writer_, so it can be
    // dereferenced.
    if (!reason) {
        if (const TResult<void> committed = writer_->commit(); !committed)
            reason = committed.failure().text;
    }
    if (reason)
        return TOutcome::error(formatMessage(kCannotCreateFile, {path_, *reason}));
    return path_;
}

void ClassFileExport::abandon()
{
    if (writer_)
        writer_->discard();
    buffer_.clear();
}

TExportResult exportClassFile(const TExportFormat* format, const std::string& className, const Lines& sourcePane,
                              const std::string& confirmedName)
{
    ClassFileExport file(format, className, confirmedName);
    for (const std::string& line : sourcePane)
        file.addLine(line);
    return file.finish();
}

} // namespace zentaric
