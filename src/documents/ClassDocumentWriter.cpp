#include "documents/AtomicFile.h"
#include "documents/ClassDocument.h"

#include <cstdint>

namespace zentaric {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at pos and advances pos; a malformed sequence gives U+FFFD for its
// first byte so that the rest of the text still comes through.
char32_t nextCodePoint(std::string_view s, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    if (pos + length > s.size()) {
        ++pos;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return cp;
}

// Character data in ISO-8859-1. A carriage return and the other control characters go out as
// references too, since a parser would fold or drop them as raw bytes.
void appendCharacterData(std::string& out, std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = nextCodePoint(text, pos);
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

std::string CompleteDocumentName(const std::string& confirmedPath)
{
    // The dot is not looked at: "Klasseztc" counts as complete, "Klasse.ZTC" does not.
    const std::string_view path(confirmedPath);
    if (path.size() >= 3 && path.substr(path.size() - 3) == "ztc")
        return confirmedPath;
    return confirmedPath + ".ztc";
}

TSaveResult SaveClassDocument(const TClassModel& model, const std::string& confirmedPath)
{
    TSaveResult result;
    result.writtenPath = CompleteDocumentName(confirmedPath);
    if (auto reason = writeFileAtomically(result.writtenPath, WriteClassDocument(model)))
        result.error = "Die Datei \"" + result.writtenPath + "\" kann nicht geschrieben werden: " + *reason;
    return result;
}

} // namespace zentaric
