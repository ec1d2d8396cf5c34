#include "compilers/SettingsFile.h"

#include "base/TextCoding.h"
#include "model/MessageFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentaric {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    // Without HOME the account's own entry tells, as it tells the login shell.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return entry->pw_dir;
    return {};
}

// Blanks between lines as the INI form counts them.
bool isLineBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isOctal(char c) { return c >= '0' && c <= '7'; }

// QSettings keeps its text in UTF-16 and its escapes name UTF-16 code units ("\x20ac", a surrogate
// pair as two), so the text is gathered in code units and only the finished value becomes UTF-8.
void appendUtf16(std::u16string& out, std::string_view utf8)
{
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> c = decodeUtf8(utf8, pos);
        const char32_t code = c.value_or(U'\uFFFD');
        if (!c)
            ++pos;
        if (code >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
}

std::string toUtf8(std::u16string_view units)
{
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            // A lone surrogate becomes "?", as in QString's own UTF-8 form of it.
            appendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? U'?' : char32_t(unit));
        }
    }
    return out;
}

struct TIniLine {
    std::string_view text;
    std::size_t equals = kNone; // the first "=" outside quotes, within text
};

// One entry: leading blanks skipped, comment lines (";" first) passed over. A quoted part may span
// line ends, a backslash protects the character after it, and a ";" outside quotes ends the entry.
std::optional<TIniLine> nextEntry(std::string_view data, std::size_t& pos)
{
    std::size_t start = pos;
    while (start < data.size() && isLineBlank(data[start]))
        ++start;
    std::size_t equals = kNone;
    bool inQuotes = false;
    std::size_t i = start;
    bool ended = false;
    while (i < data.size() && !ended) {
        const char c = data[i++];
        switch (c) {
        case '=':
            if (!inQuotes && equals == kNone)
                equals = i - 1;
            break;
        case '\n':
        case '\r':
            if (i == start + 1)
                ++start;
            else if (!inQuotes)
                ended = true;
            break;
        case '\\':
            if (i < data.size()) {
                const char next = data[i++];
                if (i < data.size() && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n')))
                    ++i;
            }
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        case ';':
            if (i == start + 1) {
                while (i < data.size() && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < data.size() && isLineBlank(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                ended = true;
            }
            break;
        default:
            break;
        }
    }
    if (ended)
        --i; // the line end or ";" belongs to what follows
    pos = i;
    if (i == start)
        return std::nullopt;
    return TIniLine{data.substr(start, i - start), equals == kNone ? kNone : equals - start};
}

// A key with its escapes undone: "\" stands for "/", "%XX" and "%UXXXX" for a character.
std::string unescapedKey(std::string_view key)
{
    std::u16string text;
    appendUtf16(text, key);
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const char16_t c = text[i];
        if (c == u'\\') {
            out += u'/';
            ++i;
            continue;
        }
        const std::size_t digits = i + 1 < text.size() && text[i + 1] == u'U' ? 4 : 2;
        const std::size_t first = i + 1 + (digits == 4 ? 1 : 0);
        bool escaped = c == u'%' && first + digits <= text.size();
        char16_t value = 0;
        for (std::size_t d = 0; escaped && d < digits; ++d) {
            const char16_t digit = text[first + d];
            const int v = digit < 0x80 ? hexValue(static_cast<char>(digit)) : -1;
            escaped = v >= 0;
            value = static_cast<char16_t>((value << 4) + (v < 0 ? 0 : v));
        }
        if (!escaped) {
            out += c;
            ++i;
            continue;
        }
        out += value;
        i = first + digits;
    }
    return toUtf8(out);
}

struct TIniValue {
    std::u16string text;
    bool isList = false; // commas outside quotes make a list, which is no text
};

// A value with its quotes and escapes undone. Blanks around it and around list items are dropped
// unless quoted or escaped.
TIniValue unescapedValue(std::string_view s)
{
    TIniValue value;
    std::u16string& text = value.text;
    bool inQuotes = false;
    bool quoted = false; // the current item had quotes: its blanks stay
    std::size_t i = 0;
    std::size_t keep = 0; // blanks before this stay, they were escaped or quoted
    const auto skipBlanks = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        keep = text.size();
    };
    const auto chopBlanks = [&] {
        while (text.size() > keep && (text.back() == u' ' || text.back() == u'\t'))
            text.pop_back();
    };
    // Reads "\x" hex or octal digits; false when the value ends within them (nothing is chopped then).
    const auto readNumber = [&](int base, char16_t number) {
        while (i < s.size()) {
            const int digit = base == 16 ? hexValue(s[i]) : isOctal(s[i]) ? s[i] - '0' : -1;
            if (digit < 0)
                break;
            number = static_cast<char16_t>(number * base + digit);
            ++i;
        }
        text += number;
        return i < s.size();
    };

    skipBlanks();
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\\') {
            if (++i >= s.size())
                return value;
            const char e = s[i++];
            static constexpr std::string_view kFrom = "abfnrtv\"?'\\";
            static constexpr std::u16string_view kTo = u"\a\b\f\n\r\t\v\"?'\\";
            if (const std::size_t at = kFrom.find(e); at != kNone) {
                text += kTo[at];
            } else if (e == 'x') {
                if (i >= s.size())
                    return value;
                if (hexValue(s[i]) >= 0 && !readNumber(16, 0))
                    return value;
            } else if (isOctal(e)) {
                if (!readNumber(8, static_cast<char16_t>(e - '0')))
                    return value;
            } else if ((e == '\n' || e == '\r') && i < s.size() && (s[i] == '\n' || s[i] == '\r') && s[i] != e) {
                ++i; // a line continued after "\" with a two-character line end
            }
            keep = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            value.isList = true;
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != '\\' && s[j] != '"' && s[j] != ',')
                ++j;
            appendUtf16(text, s.substr(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        chopBlanks();
    return value;
}

// What QSettings makes of a text value: "@@" stands for a leading "@", "@String(…)" for text, and
// the other "@Type(…)" forms for values of another type.
ISettingsReader::ReadResult typedValue(const std::string& key, const TIniValue& value)
{
    const std::u16string_view text = value.text;
    if (value.isList)
        return ISettingsReader::notText(key);
    if (text.starts_with(u"@") && text.ends_with(u")")) {
        const auto arguments = [&](std::size_t open) {
            std::size_t count = 1;
            for (std::size_t i = open + 1; i + 1 < text.size(); ++i)
                count += text[i] == u' ' ? 1 : 0;
            return count;
        };
        if (text.starts_with(u"@String("))
            return std::optional<std::string>(toUtf8(text.substr(8, text.size() - 9)));
        const bool otherType = text.starts_with(u"@ByteArray(") || text.starts_with(u"@Variant(") ||
                               text.starts_with(u"@DateTime(") || text == u"@Invalid()" ||
                               (text.starts_with(u"@Rect(") && arguments(5) == 4) ||
                               (text.starts_with(u"@Size(") && arguments(5) == 2) ||
                               (text.starts_with(u"@Point(") && arguments(6) == 2);
        if (otherType)
            return ISettingsReader::notText(key);
    }
    return std::optional<std::string>(toUtf8(text.starts_with(u"@@") ? text.substr(1) : text));
}

} // namespace

std::string userSettingsFile()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string folder = config && config[0] == '/' ? std::string(config) : homeFolder() + "/.config";
    return folder + "/Zentaric/Zentaric.conf";
}

TResult<void> checkSettingsFile(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {}; // not there yet: written on the first save
    if (!S_ISREG(st.st_mode))
        return TOutcome::error(formatMessage(kSettingsNotAFile, {path}));
    if (st.st_size > kMaxSettingsBytes)
        return TOutcome::error(formatMessage(kSettingsTooLarge, {path}));
    return {};
}

TResult<std::string> readSettingsFileBytes(const std::string& path)
{
    // Not blocking: a pipe put in place after a look at the path must not hang the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::string(); // a file that cannot be read holds no values, as for QSettings
    std::string bytes;
    struct stat st {};
    std::optional<std::string> refused;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        refused = formatMessage(kSettingsNotAFile, {path});
    // One byte more than allowed tells a file that grew since it was looked at.
    while (!refused) {
        char chunk[64 * 1024];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
        if (bytes.size() > static_cast<std::size_t>(kMaxSettingsBytes))
            refused = formatMessage(kSettingsTooLarge, {path});
    }
    ::close(fd);
    if (refused)
        return TOutcome::error(*refused);
    return bytes;
}

std::map<std::string, ISettingsReader::ReadResult> parseSettingsIni(std::string_view bytes)
{
    std::map<std::string, ISettingsReader::ReadResult> values;
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    bool general = true; // entries before the first section belong to the general one
    std::size_t pos = 0;
    while (const std::optional<TIniLine> entry = nextEntry(bytes, pos)) {
        const std::string_view line = entry->text;
        if (line.front() == '[') {
            const std::string_view name = trimmed(line.substr(1, line.find(']') - 1));
            general = name.size() == 7 && std::equal(name.begin(), name.end(), "general", [](char a, char b) {
                          return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
                      });
            continue;
        }
        if (!general || entry->equals == kNone)
            continue; // another section's value, a comment or a line without a value
        std::string key = unescapedKey(trimmed(line.substr(0, entry->equals)));
        ISettingsReader::ReadResult value = typedValue(key, unescapedValue(line.substr(entry->equals + 1)));
        values.insert_or_assign(std::move(key), std::move(value));
    }
    return values;
}

ISettingsReader::ReadResult TSettingsFile::readText(const std::string& name)
{
    if (!values_) {
        const TResult<std::string> bytes = readSettingsFileBytes(path_);
        values_ = bytes ? parseSettingsIni(bytes.value()) : std::map<std::string, ReadResult>{};
    }
    const auto found = values_->find(name);
    return found == values_->end() ? ReadResult(std::nullopt) : found->second;
}

} // namespace zentaric
