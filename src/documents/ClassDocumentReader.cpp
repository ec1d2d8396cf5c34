#include "documents/ClassDocument.h"
#include "documents/DocumentValues.h"

#include "documents/DocumentText.h"
#include "documents/TextCoding.h"
#include "model/LanguageProfile.h"
#include "model/MessageFormat.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::string text(pugi::xml_node parent, const char* name) { return textOf(parent.child(name)); }

bool boolean(pugi::xml_node parent, const char* name)
{
    const std::string value = text(parent, name);
    const auto b = toBoolean(value);
    if (!b)
        throw ReadFault{quotedValue(kNotABoolean, value)};
    return *b;
}

// The value elements of one entry, found in one walk over its children: for each name the first
// child with that name, as child(name) finds it, or an empty node.
template <std::size_t N>
std::array<pugi::xml_node, N> fields(pugi::xml_node entry, const std::array<const char*, N>& names)
{
    std::array<pugi::xml_node, N> found{};
    std::size_t missing = N;
    for (pugi::xml_node child = entry.first_child(); child && missing > 0; child = child.next_sibling()) {
        const char* name = child.name();
        for (std::size_t i = 0; i < N; ++i) {
            if (!found[i] && std::strcmp(name, names[i]) == 0) {
                found[i] = child;
                --missing;
                break;
            }
        }
    }
    return found;
}

// Every child element of a list element counts, whatever its name.
std::vector<pugi::xml_node> entries(pugi::xml_node list)
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node child : list.children()) {
        if (child.type() == pugi::node_element)
            out.push_back(child);
    }
    return out;
}

// Element lookups follow the order in which the designer takes the values, so the first fault
// reported is the one a field-by-field reader meets first.
TClassDocument readDocument(pugi::xml_node root)
{
    TClassDocument doc;
    const std::string language = text(root, "Sprache");
    const auto index = toWholeNumber(language);
    if (!index)
        throw ReadFault{quotedValue(kNotAnInteger, language)};
    doc.language = *index;

    doc.className = text(root, "Klassenname");
    doc.baseClass = text(root, "From");
    doc.classModifier = text(root, "Modifier");
    doc.classAccessLevel = text(root, "AccessLevel");
    doc.namespaceName = text(root, "Namespace");
    doc.todoComments = boolean(root, "ToDo");

    const auto imports = entries(root.child("imports"));
    doc.imports.reserve(imports.size());
    for (pugi::xml_node entry : imports)
        doc.imports.push_back(textOf(entry));

    // A property's data type is stored in AccessLevel, its access kind in Datentyp.
    const auto properties = entries(root.child("Eigenschaften"));
    doc.properties.reserve(properties.size());
    for (pugi::xml_node entry : properties) {
        const auto [name, dataType, access] = fields(entry, std::array{"Name", "AccessLevel", "Datentyp"});
        TPropertyEntry p;
        p.name = textOf(name);
        p.dataType = textOf(dataType);
        p.access = textOf(access);
        doc.properties.push_back(std::move(p));
    }

    const auto methods = entries(root.child("Methoden"));
    doc.methods.reserve(methods.size());
    for (pugi::xml_node entry : methods) {
        const auto [name, accessLevel, returnType, parameters, modifier] =
            fields(entry, std::array{"Name", "AccessLevel", "Return", "Parameters", "Modifiers"});
        TMethodEntry m;
        m.name = textOf(name);
        m.accessLevel = textOf(accessLevel);
        m.returnType = textOf(returnType);
        m.parameters = textOf(parameters);
        m.modifier = textOf(modifier);
        doc.methods.push_back(std::move(m));
    }

    const auto events = entries(root.child("Ereignisse"));
    doc.events.reserve(events.size());
    for (pugi::xml_node entry : events) {
        const auto [name, accessLevel, parameters] = fields(entry, std::array{"Name", "AccessLevel", "Parameter"});
        TEventEntry e;
        e.name = textOf(name);
        e.accessLevel = textOf(accessLevel);
        e.parameters = textOf(parameters);
        doc.events.push_back(std::move(e));
    }

    for (pugi::xml_node entry : entries(root.child("Enums"))) {
        TEnumModel en;
        en.name = text(entry, "Name");
        en.flags = boolean(entry, "Flags");
        en.accessLevel = text(entry, "AccessLevel");
        // Members are stored as Name/Wert pairs without a wrapper, taken by position; a last
        // child without a partner is ignored.
        const auto items = entries(entry.child("Items"));
        en.members.reserve(items.size() / 2);
        for (std::size_t k = 0; k + 1 < items.size(); k += 2)
            en.members.push_back({textOf(items[k]), textOf(items[k + 1])});
        doc.enums.push_back(std::move(en));
    }

    for (pugi::xml_node entry : entries(root.child("Structs"))) {
        TStructModel st;
        st.name = text(entry, "Name");
        st.accessLevel = text(entry, "AccessLevel");
        const auto items = entries(entry.child("Items"));
        st.members.reserve(items.size());
        for (pugi::xml_node item : items) {
            const auto [accessLevel, dataType, name] = fields(item, std::array{"AccessLevel", "Datentyp", "Name"});
            TStructMember member;
            member.accessLevel = textOf(accessLevel);
            member.dataType = textOf(dataType);
            member.name = textOf(name);
            st.members.push_back(std::move(member));
        }
        doc.structs.push_back(std::move(st));
    }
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

std::string systemReason(int err) { return std::generic_category().message(err); }

TReadResult failed(std::string text) { return {std::nullopt, TOutcome::error(std::move(text))}; }

// The parser works in the text itself (a copy of a large document costs as much as reading it),
// so a parse error is quoted from the text as it came, asked for again; should it come otherwise,
// from what the parser left.
TReadResult readText(TDocumentText decoded, const std::function<std::optional<std::string>()>& textAgain,
                     std::string_view fileName)
{
    std::string& text = decoded.text;
    std::optional<TTextFault> fault = decoded.fault;
    if (!fault)
        fault = scanMarkup(text);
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
    // a fault at the very end is then reported there, not on the last character.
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
        return {readDocument(root), std::nullopt};
    } catch (const ReadFault& f) {
        return failed(f.message);
    }
}

} // namespace

TReadResult ReadClassDocument(std::string_view bytes)
{
    if (bytes.size() > kMaxDocumentBytes)
        return failed(kDocumentTooLarge);
    return readText(decodeDocumentText(bytes), [bytes] { return decodeDocumentText(bytes).text; }, {});
}

namespace {

// The file's bytes, or why they cannot be read.
struct TFileBytes {
    std::string bytes;
    std::optional<std::string> failure;
};

TFileBytes readFileBytes(const std::string& path)
{
    const auto failure = [&](const std::string& reason) { return TFileBytes{{}, formatMessage(kCannotOpenFile, {path, reason})}; };
    // A device or a pipe could block or never end: only regular files are read, and never more
    // than the limit, should the file grow meanwhile.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::directory)
        return failure(systemReason(EISDIR));
    if (fs::exists(status) && status.type() != fs::file_type::regular)
        return failure(kNotARegularFile);
    if (fs::exists(status) && fs::file_size(path, ec) > kMaxDocumentBytes && !ec)
        return failure(kDocumentTooLarge);

    // Read in one go into storage that becomes the text when the bytes need no converting. Not
    // blocking: a pipe put in the file's place after the check above must not hang opening.
    errno = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return failure(systemReason(errno ? errno : ENOENT));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failure(kNotARegularFile);
    }
    const std::size_t expected = std::min(static_cast<std::size_t>(st.st_size), kMaxDocumentBytes);
    // One byte more than expected shows a file that grew meanwhile.
    std::string bytes(expected + 1, '\0');
    std::size_t used = 0;
    int err = 0;
    while (used <= kMaxDocumentBytes) {
        if (used == bytes.size())
            bytes.resize(std::min(2 * bytes.size(), kMaxDocumentBytes + 1));
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            err = errno ? errno : EIO;
        if (n <= 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (err)
        return failure(systemReason(err));
    if (used > kMaxDocumentBytes)
        return failure(kDocumentTooLarge);
    bytes.resize(used);
    return {std::move(bytes), std::nullopt};
}

} // namespace

TReadResult ReadClassDocumentFile(const std::string& path)
{
    TFileBytes file = readFileBytes(path);
    if (file.failure)
        return failed(std::move(*file.failure));
    return readText(decodeDocumentText(std::move(file.bytes)), [&path]() -> std::optional<std::string> {
        TFileBytes again = readFileBytes(path);
        if (again.failure)
            return std::nullopt;
        return decodeDocumentText(std::move(again.bytes)).text;
    }, path);
}

std::optional<std::string> ApplyClassDocument(TClassModel& model, const TClassDocument& doc)
{
    return ApplyClassDocument(model, TClassDocument(doc));
}

std::optional<std::string> ApplyClassDocument(TClassModel& model, TClassDocument&& doc)
{
    std::optional<std::string> notice = applyProfileToModel(model, doc.language);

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

namespace {

TOpenResult openRead(TClassModel& model, TReadResult read)
{
    if (!read.document)
        return {std::move(read.error), std::nullopt};
    std::optional<TOutcome> notice;
    if (auto text = ApplyClassDocument(model, std::move(*read.document)))
        notice = TOutcome::notice(std::move(*text));
    return {std::nullopt, std::move(notice)};
}

} // namespace

TOpenResult OpenClassDocument(TClassModel& model, std::string_view bytes)
{
    return openRead(model, ReadClassDocument(bytes));
}

TOpenResult OpenClassDocumentFile(TClassModel& model, const std::string& path)
{
    return openRead(model, ReadClassDocumentFile(path));
}

} // namespace zentaric
