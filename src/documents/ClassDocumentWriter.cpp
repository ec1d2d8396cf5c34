#include "documents/AtomicFile.h"
#include "documents/ClassDocument.h"
#include "documents/DocumentText.h"
#include "documents/TextCoding.h"
#include "model/MessageFormat.h"

#include <cstdint>
#include <filesystem>
#include <tuple>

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

} // namespace

std::string WriteClassDocument(const TClassModel& model)
{
    DocumentBuilder b;
    b.line(R"(<?xml version="1.0" encoding="ISO-8859-1" standalone="yes"?>)");
    b.line(R"(<Zentaric Version="2.0">)");
    b.value("Sprache", std::to_string(static_cast<int>(model.language)));
    b.value("Klassenname", model.className);
    b.value("From", model.baseClass);
    b.value("Modifier", model.classModifier);
    b.value("AccessLevel", model.classAccessLevel);
    b.value("Namespace", model.namespaceName);
    b.flag("ToDo", model.todoComments);

    b.open("imports");
    for (const auto& entry : model.imports)
        b.value("using", entry);
    b.close("imports");

    // A property keeps its data type in AccessLevel and its access kind in Datentyp: every stored
    // document has this assignment, so it stays.
    b.open("Eigenschaften");
    for (const auto& p : model.properties) {
        b.open("Eigenschaft");
        b.value("Name", p.name);
        b.value("AccessLevel", p.dataType);
        b.value("Datentyp", p.access);
        b.close("Eigenschaft");
    }
    b.close("Eigenschaften");

    b.open("Methoden");
    for (const auto& m : model.methods) {
        b.open("Methode");
        b.value("Name", m.name);
        b.value("AccessLevel", m.accessLevel);
        b.value("Return", m.returnType);
        b.value("Parameters", m.parameters);
        b.value("Modifiers", m.modifier);
        b.close("Methode");
    }
    b.close("Methoden");

    b.open("Ereignisse");
    for (const auto& e : model.events) {
        b.open("Event");
        b.value("Name", e.name);
        b.value("AccessLevel", e.accessLevel);
        b.value("Parameter", e.parameters);
        b.close("Event");
    }
    b.close("Ereignisse");

    const TEnumModel& en = model.enumModel;
    b.open("Enums");
    b.open("Enum");
    b.value("Name", en.name);
    b.flag("Flags", en.flags);
    b.value("AccessLevel", en.accessLevel);
    b.open("Items");
    for (const auto& member : en.members) {
        b.value("Name", member.name);
        b.value("Wert", member.value);
    }
    b.close("Items");
    b.close("Enum");
    b.close("Enums");

    const TStructModel& st = model.structModel;
    b.open("Structs");
    b.open("Struct");
    b.value("Name", st.name);
    b.value("AccessLevel", st.accessLevel);
    b.open("Items");
    for (const auto& member : st.members) {
        b.open("Item");
        b.value("Name", member.name);
        b.value("AccessLevel", member.accessLevel);
        b.value("Datentyp", member.dataType);
        b.close("Item");
    }
    b.close("Items");
    b.close("Struct");
    b.close("Structs");

    b.line("</Zentaric>");
    return b.take();
}

bool sameStoredDesign(const TClassModel& a, const TClassModel& b)
{
    // Text that is not UTF-8 is written as U+FFFD, so two such designs can write one document and
    // still count as different here: the safe side, as the design then shows as modified.
    const auto stored = [](const TClassModel& m) {
        return std::tie(m.language, m.className, m.baseClass, m.classModifier, m.classAccessLevel, m.namespaceName,
                        m.todoComments, m.imports, m.properties, m.methods, m.events, m.enumModel, m.structModel);
    };
    return stored(a) == stored(b);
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

// Every stored text with the name the designer shows for it.
template <typename Visit>
void forEachStoredText(const TClassModel& m, Visit&& visit)
{
    visit("Klassenname", m.className);
    visit("Erbt von", m.baseClass);
    visit("Modifier für Klasse", m.classModifier);
    visit("Zugriffsebene für Klasse", m.classAccessLevel);
    visit("Namespace", m.namespaceName);
    const auto numbered = [](const char* what, std::size_t i, const char* column) {
        return std::string(what) + " " + std::to_string(i + 1) + ", " + column;
    };
    for (std::size_t i = 0; i < m.imports.size(); ++i)
        visit(numbered("Import", i, "Namespace"), m.imports[i]);
    for (std::size_t i = 0; i < m.properties.size(); ++i) {
        const TPropertyEntry& p = m.properties[i];
        visit(numbered("Eigenschaft", i, "Name der Eigenschaft"), p.name);
        visit(numbered("Eigenschaft", i, "Datentyp"), p.dataType);
        visit(numbered("Eigenschaft", i, "Zugriffsart"), p.access);
    }
    for (std::size_t i = 0; i < m.methods.size(); ++i) {
        const TMethodEntry& x = m.methods[i];
        visit(numbered("Methode", i, "Name der Methode / Funktion"), x.name);
        visit(numbered("Methode", i, "Zugriffsebene"), x.accessLevel);
        visit(numbered("Methode", i, "Rückgabewert"), x.returnType);
        visit(numbered("Methode", i, "Übergabe Parameter"), x.parameters);
        visit(numbered("Methode", i, "Modifier"), x.modifier);
    }
    for (std::size_t i = 0; i < m.events.size(); ++i) {
        const TEventEntry& e = m.events[i];
        visit(numbered("Ereignis", i, "Ereignis"), e.name);
        visit(numbered("Ereignis", i, "Zugriffsebene"), e.accessLevel);
        visit(numbered("Ereignis", i, "Übergabe Parameter"), e.parameters);
    }
    visit("Enumeration, Name", m.enumModel.name);
    visit("Enumeration, Zugriffsebene", m.enumModel.accessLevel);
    for (std::size_t i = 0; i < m.enumModel.members.size(); ++i) {
        visit(numbered("Enumerationswert", i, "Name"), m.enumModel.members[i].name);
        visit(numbered("Enumerationswert", i, "Wert"), m.enumModel.members[i].value);
    }
    visit("Struktur, Name", m.structModel.name);
    visit("Struktur, Zugriffsebene für Struct", m.structModel.accessLevel);
    for (std::size_t i = 0; i < m.structModel.members.size(); ++i) {
        const TStructMember& x = m.structModel.members[i];
        visit(numbered("Strukturelement", i, "Zugriffsebene"), x.accessLevel);
        visit(numbered("Strukturelement", i, "Datentyp"), x.dataType);
        visit(numbered("Strukturelement", i, "Name"), x.name);
    }
}

std::optional<TOutcome> storableTextFault(const TClassModel& model)
{
    std::optional<TOutcome> fault;
    forEachStoredText(model, [&](const std::string& where, const std::string& value) {
        for (std::size_t pos = 0; !fault && pos < value.size();) {
            const std::size_t at = pos;
            const auto cp = decodeUtf8(value, pos);
            if (!cp)
                fault = TOutcome::error(formatMessage(
                    kNotSavedBytes, {where, hexBytes(value.substr(at, std::min<std::size_t>(4, value.size() - at)))}));
            else if (!isXmlCharacter(*cp))
                fault = TOutcome::error(formatMessage(kNotSavedCharacter, {codePointName(*cp), where}));
        }
    });
    return fault;
}

} // namespace

TBuiltDocument BuildClassDocument(const TClassModel& model)
{
    if (auto fault = storableTextFault(model))
        return {{}, std::move(fault)};
    TBuiltDocument built{WriteClassDocument(model), std::nullopt};
    // What could not be opened again is not saved either.
    if (built.bytes.size() > kMaxDocumentBytes)
        built.refusal = TOutcome::error(formatMessage(kNotSaved, {kDocumentTooLarge}));
    else if (const auto fault = scanMarkup(built.bytes))
        built.refusal = TOutcome::error(formatMessage(kNotSaved, {fault->reason}));
    if (built.refusal)
        built.bytes.clear();
    return built;
}

TSaveResult SaveClassDocument(const TClassModel& model, const std::string& confirmedPath)
{
    TSaveResult result;
    result.writtenPath = CompleteDocumentName(confirmedPath);
    // An empty name would write a hidden ".ztc".
    if (!std::filesystem::path(confirmedPath).has_filename()) {
        result.error = TOutcome::error(formatMessage(kCannotWriteFile, {result.writtenPath, kNoFileName}));
        return result;
    }
    const TBuiltDocument built = BuildClassDocument(model);
    if (built.refusal)
        result.error = built.refusal;
    else if (auto reason = writeFileAtomically(result.writtenPath, built.bytes))
        result.error = TOutcome::error(formatMessage(kCannotWriteFile, {result.writtenPath, *reason}));
    return result;
}

} // namespace zentaric
