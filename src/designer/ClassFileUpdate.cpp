/*
 * Lays a class file out as fixed lines plus regions for the user's own code, and recognises
 * regions that still hold nothing but generated text. The generator writes the model into a pane
 * while tags are recorded, and buildLayout walks the tagged runs once from top to bottom, moving
 * the pane's lines either into the layout or into the initial text of a region. TUntouchedRegions
 * sends small probe designs through the same buildLayout and keeps the encoded bodies as
 * templates, so its answers follow whatever the generator writes. The region ids tie the two
 * together: they are built from prefix, name, number and suffix, and taken apart again when a
 * region is tested. The diff functions at the end stand apart and only turn a prepared update into
 * text.
 */
#include "designer/ClassFileUpdate.h"

#include "documents/ClassFileExport.h"
#include "generators/Rules.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace zentaric {
namespace {

// The blanks at the ends belong to the ids. TUntouchedRegions cuts ids apart with these same
// constants, so a change here alters how existing regions are recognised.
constexpr std::string_view kMethodPrefix = "Methode ";
constexpr std::string_view kPropertyPrefix = "Eigenschaft ";
constexpr std::string_view kGetterSuffix = " get";
constexpr std::string_view kSetterSuffix = " set";
// Region markers stand one step deeper than the line that opens their body: a tab, as the panes
// store it.
constexpr std::string_view kIndentStep = "    ";
// Stands for the member's name in the bodies the probe designs give; no generated text holds it.
constexpr std::string_view kProbeName = "\x01";

// Counts per name and also remembers every id given out, because a name may itself end in a
// number. The names "A", "A 2", "A" give "A", "A 2" and "A 3": the third starts at 2, finds that
// id taken and moves on.
template <class Entry>
std::vector<std::string> numberedIds(const std::vector<Entry>& entries, std::string_view prefix, std::string_view suffix)
{
    // The keys are views of the entries' own names, so the entries must stay unchanged while this
    // runs.
    std::unordered_map<std::string_view, std::size_t> seen;
    std::unordered_set<std::string> used;
    std::vector<std::string> ids;
    ids.reserve(entries.size());
    for (const Entry& entry : entries) {
        std::size_t n = ++seen[entry.name];
        const auto make = [&](std::size_t number) {
            std::string id = std::string(prefix) + entry.name;
            // The number goes before the suffix, which gives "Eigenschaft Name 2 get".
            if (number > 1)
                id += " " + std::to_string(number);
            return id + std::string(suffix);
        };
        std::string id = make(n);
        while (!used.insert(id).second)
            id = make(++n);
        ids.push_back(std::move(id));
    }
    return ids;
}

std::string indentOf(std::string_view line)
{
    std::size_t blanks = 0;
    while (blanks < line.size() && line[blanks] == ' ')
        ++blanks;
    return std::string(line.substr(0, blanks));
}

// The result is a view into the line and must not outlive it. A blank line gives an empty view;
// without that early return, substr would throw on npos.
std::string_view trimmed(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// A new body of a method with a return type must compile before it is written.
void addPlaceholder(Lines& body, const std::string& indent, const TRegionFacts& facts)
{
    // A language without a placeholder keeps the body as generated.
    if (facts.returnPlaceholder.empty())
        return;
    std::string line = indent + std::string(facts.returnPlaceholder);
    if (!facts.replacedStatement.empty()) {
        // The comparison ignores indentation. The first matching statement is overwritten where it
        // stands; if none matches, the placeholder becomes the last line of the body.
        const auto replaced = std::find_if(body.begin(), body.end(), [&](const std::string& l) {
            return trimmed(l) == facts.replacedStatement;
        });
        if (replaced != body.end()) {
            *replaced = std::move(line);
            return;
        }
    }
    body.push_back(std::move(line));
}

enum class TSlotKind { Place, Method, Getter, Setter };

// The kinds let the probe loop sort regions without taking their ids apart.
struct TBuiltLayout {
    TRegionLayout layout;
    std::vector<TSlotKind> kinds; // of layout.regions, in their order
};

TBuiltLayout buildLayout(const TClassModel& model, const std::string& unitName, const TRegionFacts& facts)
{
    const TLanguage& row = *languageRow(model.language);
    PaneWriter source;
    PaneWriter example = PaneWriter::discarding();
    // Recording has to be on before the generator writes, as the tags arise during that one pass.
    source.recordTags();
    TGenerateOptions options{unitName};
    options.bodiesOnOwnLines = true;
    row.generator.write(model, options, source, example);
    const TLineTags tags = source.takeTags();
    Lines pane = source.take();

    const std::vector<std::string> methodIds = methodRegionIds(model.methods);
    const std::vector<std::string> getterIds = propertyRegionIds(model.properties, kGetterSuffix);
    const std::vector<std::string> setterIds = propertyRegionIds(model.properties, kSetterSuffix);

    TBuiltLayout built;
    TRegionLayout& layout = built.layout;
    if (row.exportFormat->header)
        layout.lines = row.exportFormat->header(model.className);
    // The place straight after the header lines, or 0 when the language has no header.
    layout.checksumAt = layout.lines.size();
    layout.lines.reserve(layout.lines.size() + pane.size());
    // Stays the class region unless a run for the end of the implementation turns up in the loop
    // below.
    layout.removedInto = kClassRegion;
    std::size_t copied = 0; // pane lines before this one are in the layout
    for (std::size_t k = 0; k < tags.runs.size(); ++k) {
        const TTagRun& run = tags.runs[k];
        const std::size_t end = k + 1 < tags.runs.size() ? tags.runs[k + 1].firstLine : tags.lineCount;
        const std::size_t i = run.location.index;
        const bool body = run.location.role == TDesignRole::MethodBody || run.location.role == TDesignRole::GetterBody ||
                          run.location.role == TDesignRole::SetterBody;
        TRegionSlot slot;
        TSlotKind kind = TSlotKind::Place;
        switch (run.location.role) {
        case TDesignRole::Whole:
            // No region arises here. The lines of such a run are copied later, by the next
            // region's catch-up loop or by the one after the last run.
            continue;
        case TDesignRole::AfterImports:
            slot.id = kImportsRegion;
            break;
        case TDesignRole::BeforeImplementationEnd:
            layout.removedInto = kImplementationRegion;
            slot.id = kImplementationRegion;
            break;
        case TDesignRole::BeforeClassEnd:
            slot.id = kClassRegion;
            break;
        case TDesignRole::MethodBody:
            kind = TSlotKind::Method;
            slot.id = methodIds[i];
            break;
        case TDesignRole::GetterBody:
            kind = TSlotKind::Getter;
            slot.id = getterIds[i];
            break;
        case TDesignRole::SetterBody:
            kind = TSlotKind::Setter;
            slot.id = setterIds[i];
            break;
        }
        // Both indents are read before the loops below move these lines out of the pane; a
        // moved-from string no longer has a dependable indent.
        if (body) {
            // The body's lines move into the region, one step deeper than the line opening it.
            slot.indent = (run.firstLine > 0 ? indentOf(pane[run.firstLine - 1]) : std::string()) + std::string(kIndentStep);
        } else if (slot.id != kImportsRegion && run.firstLine < pane.size()) {
            // One's own members stand one step deeper than the line closing the class.
            slot.indent = indentOf(pane[run.firstLine]) + std::string(kIndentStep);
        }
        for (; copied < run.firstLine; ++copied)
            layout.lines.push_back(std::move(pane[copied]));
        // A body's lines leave the fixed text and become the region's first content. At an
        // insertion point the lines stay in the layout and the region starts empty.
        if (body) {
            for (; copied < end; ++copied)
                slot.initial.push_back(std::move(pane[copied]));
            if (kind == TSlotKind::Method && !isNoReturn(model.methods[i].returnType))
                addPlaceholder(slot.initial, slot.indent, facts);
        }
        layout.regions.emplace_back(layout.lines.size(), std::move(slot));
        // Pushed together with the region, so that both lists keep the same index even though some
        // runs are skipped.
        built.kinds.push_back(kind);
    }
    for (; copied < pane.size(); ++copied)
        layout.lines.push_back(std::move(pane[copied]));
    return built;
}

// Uses the encoder for class file lines, so that the templates can be compared with a region's
// content byte for byte.
std::string encoded(const Lines& lines)
{
    std::string bytes;
    std::optional<TEncodingFault> fault;
    for (const std::string& line : lines)
        encodeClassFileLine(line, 0, bytes, fault);
    return bytes;
}

// Many probe types give the same body; keeping one of each shortens the search made for every
// tested region.
void addOnce(std::vector<std::string>& templates, std::string bytes)
{
    if (std::find(templates.begin(), templates.end(), bytes) == templates.end())
        templates.push_back(std::move(bytes));
}

// Whether the template with NAME in place of kProbeName is the content; measured first, so that
// most contents cost no copy.
bool matches(std::string_view pattern, std::string_view name, std::string_view content)
{
    // Each mark is one byte that gives way to the whole name: a pattern of 20 bytes with 2 marks
    // and a name of 5 bytes must give 20 - 2 + 10 = 28.
    const auto names = static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), kProbeName[0]));
    if (pattern.size() - names + names * name.size() != content.size())
        return false;
    std::string text;
    text.reserve(content.size());
    for (const char c : pattern) {
        if (c == kProbeName[0])
            text += name;
        else
            text += c;
    }
    return text == content;
}

} // namespace

std::vector<std::string> methodRegionIds(const std::vector<TMethodEntry>& methods)
{
    return numberedIds(methods, kMethodPrefix, {});
}

// The accessor is appended as it stands, so it must bring its own leading blank.
std::vector<std::string> propertyRegionIds(const std::vector<TPropertyEntry>& properties, std::string_view accessor)
{
    return numberedIds(properties, kPropertyPrefix, accessor);
}

TRegionLayout classFileLayout(const TClassModel& model, const std::string& unitName, const TRegionFacts& facts)
{
    return buildLayout(model, unitName, facts).layout;
}

TUntouchedRegions::TUntouchedRegions(TTargetLanguage language, const TRegionFacts& facts)
{
    // What the regions start with depends on the ToDo setting, the return kind and, through the
    // field's prefix, the data type; never on the other members.
    for (const bool todo : {false, true}) {
        TClassModel probe;
        probe.language = language;
        probe.todoComments = todo;
        std::vector<std::string_view> types = prefixedDataTypes();
        types.push_back("T");
        for (const std::string_view type : types)
            probe.properties.push_back({std::string(kProbeName), std::string(type), kAccessReadWrite});
        // Two methods cover both return kinds. That all members share one name only affects the
        // numbers in the ids, which are not looked at here.
        probe.methods = {{std::string(kProbeName), "public", kNoReturn, "", ""},
                         {std::string(kProbeName), "public", "T", "", ""}};
        const TBuiltLayout built = buildLayout(probe, kDefaultUnitName, facts);
        for (std::size_t k = 0; k < built.kinds.size(); ++k) {
            std::string bytes = encoded(built.layout.regions[k].second.initial);
            switch (built.kinds[k]) {
            case TSlotKind::Place:
                addOnce(places_, std::move(bytes));
                break;
            case TSlotKind::Method:
                addOnce(methods_, std::move(bytes));
                break;
            case TSlotKind::Getter:
                addOnce(getters_, std::move(bytes));
                break;
            case TSlotKind::Setter:
                addOnce(setters_, std::move(bytes));
                break;
            }
        }
    }
}

// The id's form picks the template list; an id that is neither a method's nor an accessor's is
// tested as an insertion point, with an empty name.
bool TUntouchedRegions::operator()(std::string_view id, std::string_view content) const
{
    const std::vector<std::string>* templates = &places_;
    std::string_view name;
    if (id.starts_with(kMethodPrefix)) {
        templates = &methods_;
        name = id.substr(kMethodPrefix.size());
    } else if (id.starts_with(kPropertyPrefix) && (id.ends_with(kGetterSuffix) || id.ends_with(kSetterSuffix))) {
        templates = id.ends_with(kGetterSuffix) ? &getters_ : &setters_;
        // Both suffixes have the same length, so the getter's serves for either.
        name = id.substr(kPropertyPrefix.size(), id.size() - kPropertyPrefix.size() - kGetterSuffix.size());
    }
    // A numbered id may be the name itself or the name of a later member of the same name.
    std::string_view names[2] = {name, {}};
    std::size_t count = 1;
    const std::size_t blank = name.rfind(' ');
    // For "Name 2" both "Name 2" and "Name" are tried; "Name 2b" has no pure number at its end and
    // stands only for itself.
    if (blank != std::string_view::npos && blank + 1 < name.size() &&
        name.find_first_not_of("0123456789", blank + 1) == std::string_view::npos)
        names[count++] = name.substr(0, blank);
    for (const std::string& pattern : *templates) {
        for (std::size_t i = 0; i < count; ++i) {
            if (matches(pattern, names[i], content))
                return true;
        }
    }
    return false;
}

// "a\r\nb" gives the lines "a" and "b" with endsWithLineEnd false. Empty input gives no lines and
// leaves it true.
TDiffSide classFileDiffSide(std::string name, std::string_view bytes)
{
    TDiffSide side{std::move(name), {}, true};
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t newline = bytes.find('\n', start);
        std::string_view line = bytes.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        // A last line without LF keeps a CR at its end, as that CR ends no line.
        if (newline == std::string_view::npos) {
            side.endsWithLineEnd = false;
            start = bytes.size();
        } else {
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            start = newline + 1;
        }
        side.lines.push_back(decodeCodePage1252(line));
    }
    return side;
}

std::string classFileUpdateDiff(const TClassFileUpdate& update)
{
    if (!update.changed())
        return {};
    return unifiedDiff(classFileDiffSide(update.before ? update.path : "/dev/null", update.before.value_or("")),
                       classFileDiffSide(update.path, update.after));
}

} // namespace zentaric
