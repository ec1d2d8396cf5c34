#include "base/TextCoding.h"
#include "documents/AtomicFile.h"
#include "documents/ClassDocument.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentText.h"
#include "model/MessageFormat.h"

#include <cstdint>
#include <filesystem>

namespace zentaric {
namespace {

// Character data in ISO-8859-1: "&", "<" and ">" as entity references, characters beyond
// ISO-8859-1 and the carriage return (which a parser would fold into a line feed) as character
// references. XML 1.0 cannot carry the other control characters, U+FFFE and U+FFFF at all, not even
// by reference: saving refuses a model that holds one (storableTextFault), so that no document
// other XML tools reject is ever written and nothing is silently dropped. Should such a model come
// here anyway, they go out as references, which this reader accepts for documents of earlier
// versions; bytes that are not UTF-8 go out as U+FFFD.
void appendCharacterData(std::string& out, std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp = 0xFFFD;
        if (const auto decoded = decodeUtf8(text, pos))
            cp = *decoded;
        else
            ++pos;
        switch (cp) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default:
            if (cp > 0xFF || (cp < 0x20 && cp != '\t' && cp != '\n'))
                out += "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
            else
                out += static_cast<char>(static_cast<unsigned char>(cp));
        }
    }
}

class DocumentBuilder {
public:
    void line(std::string_view text)
    {
        out_ += text;
        out_ += '\n';
    }
    void open(std::string_view tag) { line("<" + std::string(tag) + ">"); }
    void close(std::string_view tag) { line("</" + std::string(tag) + ">"); }
    void value(std::string_view tag, std::string_view text)
    {
        out_ += "<";
        out_ += tag;
        out_ += ">";
        appendCharacterData(out_, text);
        out_ += "</";
        out_ += tag;
        out_ += ">\n";
    }
    void flag(std::string_view tag, bool set) { value(tag, set ? "-1" : "0"); }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

template <typename Record, std::size_t N>
void writeFields(DocumentBuilder& b, const Record& record, const std::array<layout::TField<Record>, N>& fields)
{
    for (const layout::TField<Record>& f : fields) {
        if (f.text)
            b.value(f.tag, record.*f.text);
        else
            b.flag(f.tag, record.*f.flag);
    }
}

template <typename Record, std::size_t N>
void writeGroup(DocumentBuilder& b, const layout::TGroup<Record, N>& group, const std::vector<Record>& records)
{
    b.open(group.tag);
    for (const Record& record : records) {
        if (!group.recordTag.empty())
            b.open(group.recordTag);
        writeFields(b, record, group.fields);
        if (!group.recordTag.empty())
            b.close(group.recordTag);
    }
    b.close(group.tag);
}

template <typename Record, std::size_t N, typename Member, std::size_t M>
void writeNested(DocumentBuilder& b, const layout::TNestedGroup<Record, N, Member, M>& nested, const Record& record)
{
    b.open(nested.outer.tag);
    b.open(nested.outer.recordTag);
    writeFields(b, record, nested.outer.fields);
    writeGroup(b, nested.members, record.*nested.list);
    b.close(nested.outer.recordTag);
    b.close(nested.outer.tag);
}

} // namespace

std::string WriteClassDocument(const TClassModel& model)
{
    DocumentBuilder b;
    b.line(layout::kDeclaration);
    b.line(layout::kRootStart);
    b.value(layout::kLanguageTag, std::to_string(static_cast<int>(model.language)));
    writeFields(b, model, layout::kClassFields<TClassModel>);
    b.open(layout::kImportsTag);
    for (const std::string& entry : model.imports)
        b.value(layout::kImportTag, entry);
    b.close(layout::kImportsTag);
    layout::forEachClassList<TClassModel>([&](const auto& group, auto list) { writeGroup(b, group, model.*list); });
    writeNested(b, layout::kEnum, model.enumModel);
    writeNested(b, layout::kStruct, model.structModel);
    b.line(layout::kRootEnd);
    return b.take();
}

bool sameStoredDesign(const TClassModel& a, const TClassModel& b)
{
    // Text that is not UTF-8 is written as U+FFFD, so two such designs can write one document and
    // still count as different here: the safe side, as the design then shows as modified. A list
    // that grew or shrank tells at once, before any text is compared.
    if (a.imports.size() != b.imports.size() || a.properties.size() != b.properties.size() ||
        a.methods.size() != b.methods.size() || a.events.size() != b.events.size() ||
        a.enumModel.members.size() != b.enumModel.members.size() ||
        a.structModel.members.size() != b.structModel.members.size())
        return false;
    bool same = a.language == b.language && layout::sameFields(a, b, layout::kClassFields<TClassModel>) &&
                a.imports == b.imports;
    layout::forEachClassList<TClassModel>(
        [&](const auto& group, auto list) { same = same && layout::sameRecords(a.*list, b.*list, group.fields); });
    return same && layout::sameNested(a.enumModel, b.enumModel, layout::kEnum) &&
           layout::sameNested(a.structModel, b.structModel, layout::kStruct);
}

std::string CompleteDocumentName(const std::string& confirmedPath)
{
    // The dot is not looked at: "Klasseztc" counts as complete, "Klasse.ZTC" does not.
    const std::string_view path(confirmedPath);
    if (path.size() >= 3 && path.substr(path.size() - 3) == "ztc")
        return confirmedPath;
    return confirmedPath + ".ztc";
}

namespace {

std::string numbered(std::string_view record, std::size_t i, std::string_view field)
{
    return std::string(record) + " " + std::to_string(i + 1) + ", " + std::string(field);
}

// Every stored text in the order of the document, with the name the designer shows for it; the
// name is made only when asked for: visit(value, name) where name() gives it.
template <typename Record, std::size_t N, typename Name, typename Visit>
void visitTexts(const Record& record, const std::array<layout::TField<Record>, N>& fields, Name&& name, Visit&& visit)
{
    for (const layout::TField<Record>& f : fields) {
        if (f.text)
            visit(record.*f.text, [&] { return name(f.shownName); });
    }
}

template <typename Record, std::size_t N, typename Visit>
void visitGroupTexts(const std::vector<Record>& records, const layout::TGroup<Record, N>& group, Visit&& visit)
{
    for (std::size_t i = 0; i < records.size(); ++i)
        visitTexts(records[i], group.fields, [&](std::string_view field) { return numbered(group.shownRecord, i, field); },
                   visit);
}

template <typename Visit>
void forEachStoredText(const TClassModel& m, Visit&& visit)
{
    visitTexts(m, layout::kClassFields<TClassModel>, [](std::string_view field) { return std::string(field); }, visit);
    for (std::size_t i = 0; i < m.imports.size(); ++i)
        visit(m.imports[i], [&] { return numbered(layout::kShownImport, i, layout::kShownImportValue); });
    layout::forEachClassList<TClassModel>([&](const auto& group, auto list) { visitGroupTexts(m.*list, group, visit); });
    const auto nested = [&](const auto& layoutOf, const auto& record) {
        visitTexts(record, layoutOf.outer.fields,
                   [&](std::string_view field) { return std::string(layoutOf.outer.shownRecord) + ", " + std::string(field); },
                   visit);
        visitGroupTexts(record.*layoutOf.list, layoutOf.members, visit);
    };
    nested(layout::kEnum, m.enumModel);
    nested(layout::kStruct, m.structModel);
}

std::optional<TOutcome> storableTextFault(const TClassModel& model)
{
    std::optional<TOutcome> fault;
    forEachStoredText(model, [&](const std::string& value, const auto& where) {
        for (std::size_t pos = 0; !fault && pos < value.size();) {
            const std::size_t at = pos;
            const auto cp = decodeUtf8(value, pos);
            if (!cp)
                fault = TOutcome::error(formatMessage(
                    kNotSavedBytes, {where(), hexBytes(value.substr(at, std::min<std::size_t>(4, value.size() - at)))}));
            else if (!isXmlCharacter(*cp))
                fault = TOutcome::error(formatMessage(kNotSavedCharacter, {codePointName(*cp), where()}));
        }
    });
    return fault;
}

} // namespace

TResult<std::string> BuildClassDocument(const TClassModel& model)
{
    if (auto fault = storableTextFault(model))
        return std::move(*fault);
    std::string bytes = WriteClassDocument(model);
    // What could not be opened again is not saved either.
    if (bytes.size() > kMaxDocumentBytes)
        return TOutcome::error(formatMessage(kNotSaved, {kDocumentTooLarge}));
    if (const auto fault = scanMarkup(bytes))
        return TOutcome::error(formatMessage(kNotSaved, {fault->reason}));
    return bytes;
}

TResult<std::string> SaveClassDocument(const TClassModel& model, const std::string& confirmedPath)
{
    std::string writtenPath = CompleteDocumentName(confirmedPath);
    // An empty name would write a hidden ".ztc".
    if (!std::filesystem::path(confirmedPath).has_filename())
        return TOutcome::error(formatMessage(kCannotWriteFile, {writtenPath, kNoFileName}));
    const TResult<std::string> built = BuildClassDocument(model);
    if (!built)
        return built.failure();
    if (const TResult<void> written = writeFileAtomically(writtenPath, built.value()); !written)
        return TOutcome::error(formatMessage(kCannotWriteFile, {writtenPath, written.failure().text}));
    return writtenPath;
}

} // namespace zentaric
