#include "documents/ClassFileExport.h"

#include "documents/AtomicFile.h"

#include <array>
#include <cstdio>

namespace zentaric {
namespace {

// Code page 1252 bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<char> toCodePage1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(static_cast<unsigned char>(c));
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == c)
            return static_cast<char>(static_cast<unsigned char>(0x80 + i));
    return std::nullopt;
}

constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// Decodes one UTF-8 sequence at pos; gives kNotUtf8 for a malformed, overlong or surrogate sequence.
char32_t decodeUtf8(std::string_view s, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07u, minimum = 0x10000;
    } else {
        ++pos;
        return kNotUtf8;
    }
    if (pos + length > s.size()) {
        ++pos;
        return kNotUtf8;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kNotUtf8;
        }
        c = (c << 6) | (b & 0x3Fu);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return kNotUtf8;
    }
    pos += length;
    return c;
}

std::string codePointText(char32_t c)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

std::string hexBytes(std::string_view bytes)
{
    std::string out;
    for (unsigned char b : bytes) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%s0x%02X", out.empty() ? "" : " ", b);
        out += buffer;
    }
    return out;
}

} // namespace

const TExportFormat* exportFormat(TTargetLanguage language)
{
    const TLanguage* row = languageRow(language);
    return row && row->exportFormat ? &*row->exportFormat : nullptr;
}

std::string exportFileName(const TExportFormat& format, const std::string& confirmedName)
{
    const std::string_view ending = format.testedEnding;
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

TEncodedFile encodeClassFile(const Lines& lines)
{
    TEncodedFile result;
    // Code page 1252 takes no more bytes than UTF-8: the whole file fits without moving.
    std::size_t bound = 0;
    for (const std::string& line : lines)
        bound += line.size() + 2;
    result.bytes.reserve(bound);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        std::size_t pos = 0;
        while (pos < line.size()) {
            const std::size_t start = pos;
            const char32_t c = decodeUtf8(line, pos);
            const std::optional<char> byte = c == kNotUtf8 ? std::nullopt : toCodePage1252(c);
            if (!byte) {
                const std::string_view raw = line.substr(start, pos - start);
                result.bytes.clear();
                result.fault = TEncodingFault{c, n + 1, c == kNotUtf8 ? hexBytes(raw) : std::string(raw)};
                return result;
            }
            result.bytes += *byte;
        }
        result.bytes += "\r\n";
    }
    return result;
}

std::string encodingFaultMessage(const TEncodingFault& fault)
{
    const std::string line = std::to_string(fault.line);
    if (fault.codePoint == kNotUtf8)
        return formatMessage("Die Klasse wurde nicht exportiert: Zeile %s enthält die Bytefolge %s, die kein "
                             "gültiges Zeichen ist.",
                             {line, fault.character});
    return formatMessage("Die Klasse wurde nicht exportiert: Das Zeichen \"%s\" (%s) in Zeile %s kann in der "
                         "Windows-Codepage 1252 nicht gespeichert werden.",
                         {fault.character, codePointText(fault.codePoint), line});
}

TExportResult exportClassFile(TTargetLanguage language, const std::string& className, const Lines& sourcePane,
                              const std::string& confirmedName)
{
    TExportResult result;
    const TExportFormat* format = exportFormat(language);
    if (!format)
        return result;
    result.path = exportFileName(*format, confirmedName);

    Lines text;
    if (format->header)
        text = format->header(className);
    text.insert(text.end(), sourcePane.begin(), sourcePane.end());

    const TEncodedFile encoded = encodeClassFile(text);
    if (encoded.fault) {
        result.outcome = TExportResult::Outcome::Refused;
        result.message = encodingFaultMessage(*encoded.fault);
        result.caption = kExportedCaption;
        return result;
    }
    if (const auto reason = writeFileAtomically(result.path, encoded.bytes)) {
        result.outcome = TExportResult::Outcome::Failed;
        result.message = formatMessage(kCannotCreateFile, {result.path, *reason});
        result.caption = kErrorCaption;
        return result;
    }
    result.outcome = TExportResult::Outcome::Written;
    result.message = kExportedText;
    result.caption = kExportedCaption;
    return result;
}

} // namespace zentaric
