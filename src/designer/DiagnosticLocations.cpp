/*
 * Turns compiler messages into places in the design and into text to show. A message counts only
 * when it names the class file and a line. That line, less the header lines written before the
 * generated source, is the position looked up in the line tags. The resulting location then gives
 * a numbered place, to which the design's own name is added when the model still has that row.
 * Nothing here keeps state, so the tags and header count passed in must belong to the source that
 * was compiled.
 */
#include "designer/DiagnosticLocations.h"

#include "base/TextCoding.h"
#include "model/MessageFormat.h"

#include <algorithm>

namespace zentaric {
namespace {

// The file's own name; both separators count, since a Windows compiler may have written it.
std::string_view fileName(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Changes A to Z only and ignores the locale, so the bytes of an umlaut in a file name must match
// exactly.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Windows compilers may change the case of a name they were given.
bool sameFileName(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

TDesignLocation locate(const TDiagnostic& d, const TLineTags& tags, std::size_t headerLines, std::string_view classFile)
{
    if (d.file.empty() || d.line == 0 || !sameFileName(fileName(d.file), fileName(classFile)))
        return TDesignLocation::none();
    if (d.line <= headerLines)
        return TDesignLocation::classHeader();
    return tags.at(d.line - headerLines - 1);
}

// The design's name for the location; nullptr when it has none or the row is gone.
const std::string* nameOf(const TDesignLocation& location, const TClassModel& model)
{
    const std::size_t i = location.index;
    switch (location.part) {
    case TDesignPart::Import:
        return i < model.imports.size() ? &model.imports[i] : nullptr;
    case TDesignPart::Property:
        return i < model.properties.size() ? &model.properties[i].name : nullptr;
    case TDesignPart::Method:
        return i < model.methods.size() ? &model.methods[i].name : nullptr;
    case TDesignPart::Event:
        return i < model.events.size() ? &model.events[i].name : nullptr;
    case TDesignPart::EnumerationMember:
        return i < model.enumModel.members.size() ? &model.enumModel.members[i].name : nullptr;
    case TDesignPart::StructureMember:
        return i < model.structModel.members.size() ? &model.structModel.members[i].name : nullptr;
    case TDesignPart::None:
    case TDesignPart::ClassHeader:
    case TDesignPart::Enumeration:
    case TDesignPart::Structure:
        break;
    }
    return nullptr;
}

// The longest part of a name a place quotes.
constexpr std::size_t kShownNameLength = 100;

} // namespace

// Gives one result per message in the same order; a message that cannot be placed stays in the
// list with the location none.
std::vector<TLocatedDiagnostic> locateDiagnostics(const std::vector<TDiagnostic>& diagnostics,
                                                  const TLineTags& sourceTags, std::size_t headerLines,
                                                  std::string_view classFile)
{
    std::vector<TLocatedDiagnostic> located;
    located.reserve(diagnostics.size());
    for (const TDiagnostic& d : diagnostics)
        located.push_back({d, locate(d, sourceTags, headerLines, classFile)});
    return located;
}

std::string locationPlace(const TDesignLocation& location)
{
    // Indexes count from 0 and places from 1, so index 0 reads as 1. Parts without a row leave the
    // number unused.
    const std::string number = std::to_string(location.index + 1);
    switch (location.part) {
    case TDesignPart::None:
        return kPlaceNone;
    case TDesignPart::ClassHeader:
        return kPlaceClassHeader;
    case TDesignPart::Import:
        return formatMessage(kPlaceImport, {number});
    case TDesignPart::Property:
        return formatMessage(kPlaceProperty, {number});
    case TDesignPart::Method:
        return formatMessage(kPlaceMethod, {number});
    case TDesignPart::Event:
        return formatMessage(kPlaceEvent, {number});
    case TDesignPart::Enumeration:
        return kPlaceEnumeration;
    case TDesignPart::EnumerationMember:
        return formatMessage(kPlaceEnumerationMember, {number});
    case TDesignPart::Structure:
        return kPlaceStructure;
    case TDesignPart::StructureMember:
        return formatMessage(kPlaceStructureMember, {number});
    }
    return kPlaceNone;
}

std::string locationText(const TDesignLocation& location, const TClassModel& model)
{
    const std::string place = locationPlace(location);
    const std::string* name = nameOf(location, model);
    // Without a name the bare place is the whole text.
    return name ? formatMessage(kPlaceNamed, {place, displayText(*name, kShownNameLength)}) : place;
}

std::optional<std::size_t> paneLineOf(const TDiagnostic& d, const TLineTags& sourceTags, std::size_t headerLines,
                                      std::string_view classFile)
{
    if (d.file.empty() || !sameFileName(fileName(d.file), fileName(classFile)) || d.line <= headerLines ||
        d.line > headerLines + sourceTags.lineCount)
        return std::nullopt;
    return d.line - headerLines - 1;
}

std::string diagnosticWhere(const TDiagnostic& d)
{
    std::string where = d.file;
    if (d.line > 0) {
        where += (where.empty() ? "" : ":") + std::to_string(d.line);
        // A column is written only after a line, as it would be read as the line otherwise.
        if (d.column > 0)
            where += ":" + std::to_string(d.column);
    }
    return where;
}

std::string diagnosticLine(const TLocatedDiagnostic& located)
{
    const TDiagnostic& d = located.diagnostic;
    std::string where = diagnosticWhere(d);
    if (!where.empty())
        where += ":";
    // The same pattern joins twice: first severity and text, then the place and the rest.
    const std::string severity = formatMessage(kFindingLine, {std::string(severityName(d.severity)), d.text});
    return formatMessage(kFindingLine, {locationPlace(located.location), where.empty() ? severity : where + " " + severity});
}

bool TCompileReport::worthListing() const
{
    // Messages that name no line of the class file (a missing code page, another file) are read
    // better in the compiler's output.
    return std::any_of(diagnostics.begin(), diagnostics.end(), [this](const TReportedDiagnostic& d) {
        // This asks whether paneLine is set, not for its value, so the pane's first line, 0,
        // counts too.
        return d.paneLine && (!success || d.severity == kSeverityWarning);
    });
}

} // namespace zentaric
