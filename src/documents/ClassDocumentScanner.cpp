#include "documents/ClassDocument.h"
#include "documents/DocumentValues.h"

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

namespace zentaric {
namespace {

// Reads a document in the very layout that WriteClassDocument gives, in one pass and without a
// tree: every element in the writer's order, only blanks and line feeds between tags, the
// writer's declaration. Anything else (another order or spelling, a comment, a carriage return,
// an entity the writer does not write, a value that does not convert) gives nullopt and is left
// to the full reader, which also words every error.
class WrittenLayoutScanner {
public:
    explicit WrittenLayoutScanner(std::string_view bytes) : bytes_(bytes) {}

    std::optional<TClassDocument> scan()
    {
        static constexpr std::string_view declaration =
            R"(<?xml version="1.0" encoding="ISO-8859-1" standalone="yes"?>)";
        if (!bytes_.starts_with(declaration) || bytes_.find('\r') != std::string_view::npos)
            return std::nullopt;
        pos_ = declaration.size();

        TClassDocument doc;
        std::string language;
        if (!tag(R"(<Zentaric Version="2.0">)") || !value("Sprache", language))
            return std::nullopt;
        const auto index = toWholeNumber(language);
        if (!index)
            return std::nullopt;
        doc.language = *index;
        if (!value("Klassenname", doc.className) || !value("From", doc.baseClass) ||
            !value("Modifier", doc.classModifier) || !value("AccessLevel", doc.classAccessLevel) ||
            !value("Namespace", doc.namespaceName) || !flag("ToDo", doc.todoComments))
            return std::nullopt;

        const bool lists =
            list("imports", "using", 0, doc.imports,
                 [this](std::string& entry) { return text(entry); }) &&
            list("Eigenschaften", "Eigenschaft", leastBytes("Eigenschaft", {"Name", "AccessLevel", "Datentyp"}),
                 doc.properties,
                 [this](TPropertyEntry& p) {
                     return value("Name", p.name) && value("AccessLevel", p.dataType) && value("Datentyp", p.access);
                 }) &&
            list("Methoden", "Methode",
                 leastBytes("Methode", {"Name", "AccessLevel", "Return", "Parameters", "Modifiers"}), doc.methods,
                 [this](TMethodEntry& m) {
                     return value("Name", m.name) && value("AccessLevel", m.accessLevel) &&
                            value("Return", m.returnType) && value("Parameters", m.parameters) &&
                            value("Modifiers", m.modifier);
                 }) &&
            list("Ereignisse", "Event", leastBytes("Event", {"Name", "AccessLevel", "Parameter"}), doc.events,
                 [this](TEventEntry& e) {
                return value("Name", e.name) && value("AccessLevel", e.accessLevel) && value("Parameter", e.parameters);
            });
        if (!lists)
            return std::nullopt;

        TEnumModel& en = doc.enums.emplace_back();
        if (!open("Enums") || !open("Enum") || !value("Name", en.name) || !flag("Flags", en.flags) ||
            !value("AccessLevel", en.accessLevel) || !open("Items"))
            return std::nullopt;
        reserveForRest(en.members, leastBytes("", {"Name", "Wert"}));
        while (!closing("Items")) {
            TEnumMember& member = en.members.emplace_back();
            if (!value("Name", member.name) || !value("Wert", member.value))
                return std::nullopt;
        }
        giveBackRoom(en.members);
        if (!close("Enum") || !close("Enums"))
            return std::nullopt;

        TStructModel& st = doc.structs.emplace_back();
        if (!open("Structs") || !open("Struct") || !value("Name", st.name) || !value("AccessLevel", st.accessLevel) ||
            !list("Items", "Item", leastBytes("Item", {"Name", "AccessLevel", "Datentyp"}), st.members,
                  [this](TStructMember& m) {
                      return value("Name", m.name) && value("AccessLevel", m.accessLevel) &&
                             value("Datentyp", m.dataType);
                  }) ||
            !close("Struct") || !close("Structs") || !close("Zentaric"))
            return std::nullopt;
        skipBlanks();
        if (pos_ != bytes_.size())
            return std::nullopt;
        return doc;
    }

private:
    void skipBlanks()
    {
        while (pos_ < bytes_.size() && (bytes_[pos_] == '\n' || bytes_[pos_] == ' ' || bytes_[pos_] == '\t'))
            ++pos_;
    }

    // Tags are short: comparing byte by byte beats a call per tag.
    bool take(std::string_view literal)
    {
        if (bytes_.size() - pos_ < literal.size())
            return false;
        const char* const at = bytes_.data() + pos_;
        for (std::size_t i = 0; i < literal.size(); ++i) {
            if (at[i] != literal[i])
                return false;
        }
        pos_ += literal.size();
        return true;
    }

    bool tag(std::string_view whole)
    {
        skipBlanks();
        return take(whole);
    }

    bool open(std::string_view name)
    {
        skipBlanks();
        return take("<") && take(name) && take(">");
    }

    bool close(std::string_view name)
    {
        skipBlanks();
        return take("</") && take(name) && take(">");
    }

    // Whether the list ends here; its end tag is then taken.
    bool closing(std::string_view name)
    {
        skipBlanks();
        const std::size_t at = pos_;
        if (close(name))
            return true;
        pos_ = at;
        return false;
    }

    // One value element: <name>text</name> or <name/>.
    bool value(std::string_view name, std::string& out)
    {
        skipBlanks();
        return take("<") && take(name) && text(out, name);
    }

    // The rest of a value element after its name.
    bool text(std::string& out, std::string_view name)
    {
        if (take("/>"))
            return true;
        return take(">") && decode(out) && take("</") && take(name) && take(">");
    }

    // An entry of a list that holds bare values (the imports): any element name, read as a value.
    bool text(std::string& out)
    {
        const std::size_t nameEnd = bytes_.find_first_of("/> \n\t", pos_);
        if (nameEnd == std::string_view::npos || nameEnd == pos_)
            return false;
        const std::string_view name = bytes_.substr(pos_, nameEnd - pos_);
        pos_ = nameEnd;
        return text(out, name);
    }

    bool flag(std::string_view name, bool& out)
    {
        std::string raw;
        if (!value(name, raw))
            return false;
        const auto b = toBoolean(raw);
        if (b)
            out = *b;
        return b.has_value();
    }

    // The fewest bytes an entry can take here: its tags and each value as <name/>.
    static constexpr std::size_t leastBytes(std::string_view entry, std::initializer_list<std::string_view> values)
    {
        std::size_t bytes = entry.empty() ? 0 : 2 * entry.size() + 5;
        for (auto value : values)
            bytes += value.size() + 3;
        return bytes;
    }

    // Room for as many entries as the rest of the document could hold, so that a long list is never
    // moved while it grows: room not used is only reserved, never touched. A short list gives it back.
    // (None for the imports, which are few and whose entries may be a few bytes each.)
    template <class T>
    void reserveForRest(std::vector<T>& out, std::size_t entryBytes) const
    {
        if (entryBytes > 0)
            out.reserve(out.size() + (bytes_.size() - pos_) / entryBytes);
    }
    template <class T>
    static void giveBackRoom(std::vector<T>& out)
    {
        if (out.size() < 4096)
            out.shrink_to_fit();
    }

    // A list element whose entries are all named `entry` (any name for the imports) and read by `read`.
    template <class T, class Read>
    bool list(std::string_view name, std::string_view entry, std::size_t entryBytes, std::vector<T>& out, Read read)
    {
        if (!open(name))
            return false;
        reserveForRest(out, entryBytes);
        while (!closing(name)) {
            T& item = out.emplace_back();
            if constexpr (std::is_same_v<T, std::string>) {
                if (!take("<") || !read(item))
                    return false;
            } else {
                if (!open(entry) || !read(item) || !close(entry))
                    return false;
            }
        }
        giveBackRoom(out);
        return true;
    }

    // Character data up to the next tag: ISO-8859-1 to UTF-8, the three references the writer
    // writes and character references. Most values are plain ASCII and are taken over whole.
    bool decode(std::string& out)
    {
        std::size_t end = pos_;
        bool plain = true;
        for (; end < bytes_.size() && bytes_[end] != '<'; ++end)
            plain = plain && bytes_[end] != '&' && static_cast<unsigned char>(bytes_[end]) < 0x80;
        if (end == bytes_.size())
            return false;
        const std::string_view raw = bytes_.substr(pos_, end - pos_);
        pos_ = end;
        if (plain) {
            out.assign(raw);
            return true;
        }
        out.reserve(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const auto b = static_cast<unsigned char>(raw[i]);
            if (b >= 0x80) {
                out += static_cast<char>(0xC0 | (b >> 6));
                out += static_cast<char>(0x80 | (b & 0x3F));
            } else if (b != '&') {
                out += static_cast<char>(b);
            } else {
                const std::size_t semicolon = raw.find(';', i);
                if (semicolon == std::string_view::npos || !reference(raw.substr(i + 1, semicolon - i - 1), out))
                    return false;
                i = semicolon;
            }
        }
        return true;
    }

    static bool reference(std::string_view name, std::string& out)
    {
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name.starts_with('#'))
            return characterReference(name.substr(1), out);
        else
            return false;
        return true;
    }

    static bool characterReference(std::string_view digits, std::string& out)
    {
        std::uint32_t cp = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, 10);
        if (ec != std::errc{} || end != digits.data() + digits.size() || cp == 0 || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        return true;
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<TClassDocument> ScanWrittenClassDocument(std::string_view bytes)
{
    return WrittenLayoutScanner(bytes).scan();
}

} // namespace zentaric
