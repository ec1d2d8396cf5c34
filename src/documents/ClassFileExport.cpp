#include "documents/ClassFileExport.h"

#include "documents/AtomicFile.h"
#include "documents/TextCoding.h"

#include <array>

namespace zentaric {
namespace {

constexpr TExportFormat kVB6{"Visual Basic Klasse|*.cls", ".cls", "cls"};
constexpr TExportFormat kVBNet{"Visual Basic.Net Klasse|*.vb", ".vb", "vb"};
constexpr TExportFormat kCSharp{"C# Klasse|*.cs", ".cs", "cs"};
constexpr TExportFormat kDelphi{"Delphi Klasse|*.pas", ".pas", "pas"};
constexpr TExportFormat kJava{"Java Klasse|*.java", ".java", "java"};

// By language index 0..6.
constexpr std::array<const TExportFormat*, 7> kFormats{&kVB6, &kVBNet, &kCSharp, &kDelphi, &kDelphi, &kDelphi, &kJava};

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

} // namespace

const TExportFormat* exportFormat(TTargetLanguage language)
{
    const int index = static_cast<int>(language);
    if (index < 0 || index >= static_cast<int>(kFormats.size()))
        return nullptr;
    return kFormats[static_cast<std::size_t>(index)];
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
            const std::optional<char32_t> c = decodeUtf8(line, pos);
            const std::optional<char> byte = c ? toCodePage1252(*c) : std::nullopt;
            if (!byte) {
                result.bytes.clear();
                if (c)
                    result.fault = TEncodingFault{*c, n + 1, std::string(line.substr(start, pos - start))};
                else
                    result.fault = TEncodingFault{kNotUtf8, n + 1, hexBytes(line.substr(start, 1))};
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
        return formatMessage(kNotExportedBytes, {line, fault.character});
    return formatMessage(kNotExportedCharacter, {fault.character, codePointName(fault.codePoint), line});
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
    if (language == TTargetLanguage::VB6)
        text = vb6ClassHeader(className);
    text.insert(text.end(), sourcePane.begin(), sourcePane.end());

    const TEncodedFile encoded = encodeClassFile(text);
    if (encoded.fault) {
        result.outcome = TExportResult::Outcome::Refused;
        result.message = TOutcome::information(encodingFaultMessage(*encoded.fault));
        return result;
    }
    if (const auto reason = writeFileAtomically(result.path, encoded.bytes)) {
        result.outcome = TExportResult::Outcome::Failed;
        result.message = TOutcome::error(formatMessage(kCannotCreateFile, {result.path, *reason}));
        return result;
    }
    result.outcome = TExportResult::Outcome::Written;
    result.message = TOutcome::information(kExportedText);
    return result;
}

} // namespace zentaric
