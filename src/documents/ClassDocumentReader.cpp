#include "documents/ClassDocument.h"
#include "documents/DocumentValues.h"

#include "base/HugePages.h"
#include "base/TextCoding.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentText.h"
#include "documents/RegularFile.h"
#include "model/LanguageProfile.h"
#include "model/MessageFormat.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <functional>
#include <iterator>
#include <system_error>


namespace zentaric {

// A decimal whole number with an optional sign, in the range of the selector's index type.
std::optional<int> toWholeNumber(std::string_view s)
{
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-')
            return std::nullopt;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// "True"/"False" in any case, or a decimal number: zero is false, any other number true.
std::optional<bool> toBoolean(std::string_view s)
{
    if (equalsIgnoringCase(s, "true"))
        return true;
    if (equalsIgnoringCase(s, "false"))
        return false;

    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool anyDigit = false;
    bool nonZero = false;
    const auto digits = [&] {
        for (; i < s.size() && isDigit(s[i]); ++i) {
            anyDigit = true;
            nonZero = nonZero || s[i] != '0';
        }
    };
    digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits();
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        const std::size_t exponentStart = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        if (i == exponentStart)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    return nonZero;
}

namespace {

constexpr std::size_t kExcerptLength = 40;
constexpr std::size_t kQuotedLength = 100;

// Ends reading at the first fault; caught in ReadClassDocument only.
struct ReadFault {
    std::string message;
};

// The reason (with the file, when one was opened), the line of the fault and the start of that
// line, as the error box shows them.
std::string parseErrorMessage(std::string_view reason, std::string_view text, std::size_t offset,
                              std::string_view fileName)
{
    const std::size_t at = std::min(offset, text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    const std::size_t lastBreak = text.rfind('\n', at == 0 ? std::string_view::npos : at - 1);
    const std::size_t lineStart = (at == 0 || lastBreak == std::string_view::npos) ? 0 : lastBreak + 1;
    std::size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos)
        lineEnd = text.size();
    if (lineEnd > lineStart && text[lineEnd - 1] == '\r')
        --lineEnd;
    const std::string where = fileName.empty() ? std::string(reason) : formatMessage(kFaultInFile, {reason, fileName});
    return formatMessage(kParseFault, {where, std::to_string(line),
                                       displayText(text.substr(lineStart, lineEnd - lineStart), kExcerptLength, false)});
}

// A value quoted in a conversion error: a multi-megabyte value must not become the message.
std::string quotedValue(const char* pattern, std::string_view value)
{
    return formatMessage(pattern, {displayText(value, kQuotedLength)});
}

// The text of a value element: its only text child. A missing element and one without children
// read as the empty text. Text that comes first in an element is kept in the element itself (see
// the parse options); any child beside it means the element holds more than one node.
std::string textOf(pugi::xml_node element)
{
    const pugi::xml_node first = element.first_child();
    if (const char* embedded = element.value(); *embedded) {
        if (first)
            throw ReadFault{kNoSingleTextNode};
        return embedded;
    }
    if (!first)
        return {};
    const bool isText = first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata;
    if (!isText || first.next_sibling())
        throw ReadFault{kNoSingleTextNode};
    return first.value();
}

std::string text(pugi::xml_node parent, std::string_view name) { return textOf(parent.child(name.data())); }

bool booleanOf(pugi::xml_node element)
{
    const std::string value = textOf(element);
    const auto b = toBoolean(value);
    if (!b)
        throw ReadFault{quotedValue(kNotABoolean, value)};
    return *b;
}

// Whether a parsed element's name is `tag`: read no further than the first difference, as the
// names are a few letters long and a library call for each cost more than the comparing.
bool sameName(const char* name, std::string_view tag)
{
    for (const char c : tag) {
        if (*name++ != c)
            return false;
    }
    return *name == '\0';
}

// The value elements of one record, found in one walk over its children: for each field the first
// child with its name, as child(name) finds it, or an empty node.
template <typename Record, std::size_t N>
std::array<pugi::xml_node, N> fieldElements(pugi::xml_node record, const std::array<layout::TField<Record>, N>& fields)
{
    std::array<pugi::xml_node, N> found{};
    std::size_t missing = N;
    for (pugi::xml_node child = record.first_child(); child && missing > 0; child = child.next_sibling()) {
        const char* name = child.name();
        for (std::size_t i = 0; i < N; ++i) {
            if (!found[i] && sameName(name, fields[i].tag)) {
                found[i] = child;
                --missing;
                break;
            }
        }
    }
    return found;
}

// The values in the order of the fields, so that the first fault reported is the one a
// field-by-field reader meets first.
template <typename Record, std::size_t N>
void readFields(const std::array<pugi::xml_node, N>& elements, const std::array<layout::TField<Record>, N>& fields,
                Record& record)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (fields[i].text)
            record.*fields[i].text = textOf(elements[i]);
        else
            record.*fields[i].flag = booleanOf(elements[i]);
    }
}

// Every child element of a group element counts, whatever its name.
std::vector<pugi::xml_node> entries(pugi::xml_node group)
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node child : group.children()) {
        if (child.type() == pugi::node_element)
            out.push_back(child);
    }
    return out;
}

// The first element from `node` on, `node` included; an empty node when there is none.
pugi::xml_node elementFrom(pugi::xml_node node)
{
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

// The records of a group element. Records without an element of their own are taken by position;
// a last incomplete one is ignored.
// Each record's elements leave the tree once read: the parser's pages are freed as they empty, so
// the records grow into memory the tree gave back instead of beside the whole tree. The list is
// sized once, with room for the rows a person adds next: grown by doubling, its earlier blocks
// were fresh memory, and sized exactly, the first row added would copy it whole. The elements are
// walked from sibling to sibling, each next one taken before its record leaves the tree.
template <typename Record, std::size_t N>
void readGroup(pugi::xml_node parent, const layout::TGroup<Record, N>& group, std::vector<Record>& records)
{
    pugi::xml_node groupElement = parent.child(group.tag.data());
    const bool byPosition = group.recordTag.empty();
    const pugi::xml_node first = elementFrom(groupElement.first_child());
    std::size_t count = 0;
    for (pugi::xml_node child = first; child; child = elementFrom(child.next_sibling()))
        ++count;
    if (byPosition)
        count /= N;
    records.reserve(records.size() + count + count / 2);
    prefaultForWriting(records.data() + records.size(), count * sizeof(Record));

    pugi::xml_node child = first;
    for (std::size_t k = 0; k < count; ++k) {
        if (byPosition) {
            std::array<pugi::xml_node, N> elements;
            for (pugi::xml_node& element : elements) {
                element = child;
                child = elementFrom(child.next_sibling());
            }
            readFields(elements, group.fields, records.emplace_back());
            for (pugi::xml_node element : elements)
                groupElement.remove_child(element);
        } else {
            const pugi::xml_node next = elementFrom(child.next_sibling());
            readFields(fieldElements(child, group.fields), group.fields, records.emplace_back());
            groupElement.remove_child(child);
            child = next;
        }
    }
}

// Every child of the outer group is read (a written document has exactly one), each with its members.
template <typename Record, std::size_t N, typename Member, std::size_t M>
void readNested(pugi::xml_node root, const layout::TNestedGroup<Record, N, Member, M>& nested,
                std::vector<Record>& records)
{
    for (pugi::xml_node child : entries(root.child(nested.outer.tag.data()))) {
        Record& record = records.emplace_back();
        readFields(fieldElements(child, nested.outer.fields), nested.outer.fields, record);
        readGroup(child, nested.members, record.*nested.list);
    }
}

// The values follow the order in which the designer takes them, so the first fault reported is
// the one a field-by-field reader meets first.
TClassDocument readDocument(pugi::xml_node root)
{
    TClassDocument doc;
    const std::string language = text(root, layout::kLanguageTag);
    const auto index = toWholeNumber(language);
    if (!index)
        throw ReadFault{quotedValue(kNotAnInteger, language)};
    doc.language = *index;

    const auto& header = layout::kClassFields<TClassDocument>;
    readFields(fieldElements(root, header), header, doc);

    const auto imports = entries(root.child(layout::kImportsTag.data()));
    doc.imports.reserve(imports.size());
    for (pugi::xml_node entry : imports)
        doc.imports.push_back(textOf(entry));

    layout::forEachClassList<TClassDocument>([&](const auto& group, auto list) { readGroup(root, group, doc.*list); });
    readNested(root, layout::kEnum, doc.enums);
    readNested(root, layout::kStruct, doc.structs);
    return doc;
}

const char* parseStatusText(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_ok: break;
    case pugi::status_file_not_found: return kXmlFileNotFound;
    case pugi::status_io_error: return kXmlReadError;
    case pugi::status_out_of_memory: return kXmlOutOfMemory;
    case pugi::status_internal_error: return kXmlInternalError;
    case pugi::status_unrecognized_tag: return kXmlUnrecognizedTag;
    case pugi::status_bad_pi: return kXmlBadDeclaration;
    case pugi::status_bad_comment: return kXmlBadComment;
    case pugi::status_bad_cdata: return kXmlBadCdata;
    case pugi::status_bad_doctype: return kXmlBadDoctype;
    case pugi::status_bad_pcdata: return kXmlBadText;
    case pugi::status_bad_start_element: return kXmlBadStartTag;
    case pugi::status_bad_attribute: return kXmlBadAttribute;
    case pugi::status_bad_end_element: return kXmlBadEndTag;
    case pugi::status_end_element_mismatch: return kXmlTagMismatch;
    case pugi::status_append_invalid_root: return kXmlInvalidRoot;
    case pugi::status_no_document_element: return kXmlNoRootElement;
    }
    return kXmlInternalError;
}

// What pugixml's tree takes at least for each element: a node of eight pointers.
constexpr std::size_t kTreeBytesPerNode = 8 * sizeof(void*);

TResult<TClassDocument> failed(std::string text) { return TOutcome::error(std::move(text)); }

// The parser works in the text itself (a copy of a large document costs as much as reading it),
// so a parse error is quoted from the text as it came, asked for again; should it come otherwise,
// from what the parser left.
TResult<TClassDocument> readText(TDocumentText decoded, const std::function<std::optional<std::string>()>& textAgain,
                                 std::string_view fileName)
{
    std::string& text = decoded.text;
    std::optional<TTextFault> fault = decoded.fault;
    std::size_t nodes = 0;
    if (!fault)
        fault = scanMarkup(text, &nodes);
    if (fault)
        return failed(parseErrorMessage(fault->reason, text, fault->offset, fileName));

    const auto parseError = [&](std::string_view reason, std::ptrdiff_t offset) {
        const std::optional<std::string> original = textAgain();
        const std::string& shown = original && original->size() == text.size() ? *original : text;
        return failed(parseErrorMessage(reason, shown, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)),
                                        fileName));
    };

    // The text is checked UTF-8 within the limits, and without a DTD: the parser expands only the
    // predefined entities and character references, and nothing external is ever loaded. A value's
    // text is kept in its element rather than in a node of its own, which nearly halves the tree.
    // The string's terminating null goes in as the last character, as a copying parse adds one:
    // a fault at the very end is then reported there, not on the last character. The tree's pages
    // come one after the other from the heap: a large one comes on huge pages.
    const THugePageGrowth treeOnHugePages(nodes * kTreeBytesPerNode);
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_buffer_inplace(
        text.data(), text.size() + 1, pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata,
        pugi::encoding_utf8);
    if (!parsed)
        return parseError(parseStatusText(parsed.status), parsed.offset);

    // The root is the document element; comments and processing instructions beside it are not
    // nodes here, but a second element makes the document ill-formed.
    const pugi::xml_node root = xml.document_element();
    for (pugi::xml_node extra = root.next_sibling(); extra; extra = extra.next_sibling()) {
        if (extra.type() == pugi::node_element)
            return parseError(kXmlSecondRootElement, extra.offset_debug());
    }

    try {
        return readDocument(root);
    } catch (const ReadFault& f) {
        return failed(f.message);
    }
}

} // namespace

TResult<TClassDocument> ReadClassDocument(std::string_view bytes)
{
    if (bytes.size() > kMaxDocumentBytes)
        return failed(kDocumentTooLarge);
    return readText(decodeDocumentText(bytes), [bytes] { return decodeDocumentText(bytes).text; }, {});
}

namespace {

// The file's bytes, or why they cannot be read.
TResult<std::string> readFileBytes(const std::string& path)
{
    TResult<std::string> read = readRegularFile(path, kMaxDocumentBytes, kDocumentTooLarge);
    if (!read)
        return TOutcome::error(formatMessage(kCannotOpenFile, {path, read.failure().text}));
    return read;
}

} // namespace

TResult<TClassDocument> ReadClassDocumentFile(const std::string& path)
{
    // The text on huge pages too, its gap held until the tree is gone: freed earlier, the records
    // would grow into it instead of into the memory the tree gives back.
    std::error_code unknown;
    const std::uintmax_t size = std::min<std::uintmax_t>(std::filesystem::file_size(path, unknown), kMaxDocumentBytes);
    const THugePageGrowth textOnHugePages(unknown ? 0 : static_cast<std::size_t>(size) + 1);
    TResult<std::string> file = readFileBytes(path);
    if (!file)
        return file.failure();
    return readText(decodeDocumentText(std::move(file).value()), [&path]() -> std::optional<std::string> {
        TResult<std::string> again = readFileBytes(path);
        if (!again)
            return std::nullopt;
        return decodeDocumentText(std::move(again).value()).text;
    }, path);
}

std::optional<std::string> ApplyClassDocument(TClassModel& model, const TClassDocument& doc,
                                              const TLanguageProfile* profile)
{
    return ApplyClassDocument(model, TClassDocument(doc), profile);
}

std::optional<std::string> ApplyClassDocument(TClassModel& model, TClassDocument&& doc,
                                              const TLanguageProfile* profile)
{
    std::optional<std::string> notice = applyProfileToModel(model, doc.language, profile);

    model.className = std::move(doc.className);
    model.baseClass = std::move(doc.baseClass);
    model.classModifier = std::move(doc.classModifier);
    model.classAccessLevel = std::move(doc.classAccessLevel);
    model.namespaceName = std::move(doc.namespaceName);
    model.todoComments = doc.todoComments;

    // Entries move over; an empty list takes the document's storage whole.
    const auto append = [](auto& list, auto& more) {
        if (list.empty())
            list = std::move(more);
        else
            list.insert(list.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    append(model.imports, doc.imports);
    append(model.properties, doc.properties);
    append(model.methods, doc.methods);
    append(model.events, doc.events);
    for (TEnumModel& en : doc.enums) {
        model.enumModel.name = en.name;
        model.enumModel.flags = en.flags;
        model.enumModel.accessLevel = en.accessLevel;
        append(model.enumModel.members, en.members);
    }
    for (TStructModel& st : doc.structs) {
        model.structModel.name = st.name;
        model.structModel.accessLevel = st.accessLevel;
        append(model.structModel.members, st.members);
    }
    return notice;
}

} // namespace zentaric
