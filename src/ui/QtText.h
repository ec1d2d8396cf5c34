#pragma once

// The core speaks UTF-8 std::string, the windows QString; these are the only crossings.

#include <QFile>
#include <QString>
#include <QStringList>

#include "base/TextCoding.h"

#include <optional>
#include <string>
#include <vector>

namespace zentaric::ui {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline QString qs(const char* text) { return QString::fromUtf8(text); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// File names are bytes to the system: one that is not UTF-8 must still open and save. Qt's own
// file name coding turns such a byte into U+FFFD, so the way there and back is this program's:
// each byte that is not part of UTF-8 becomes the lone surrogate U+DC80..U+DCFF, which no valid
// text holds, and back. What a name shows goes through the messages' sanitising, never these.
inline QString pathText(const std::string& path)
{
    QString out;
    out.reserve(static_cast<qsizetype>(path.size()));
    for (std::size_t pos = 0; pos < path.size();) {
        if (const std::optional<char32_t> cp = decodeUtf8(path, pos)) {
            const char32_t c[] = {*cp};
            out += QString::fromUcs4(c, 1);
        } else {
            out += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(path[pos++])));
        }
    }
    return out;
}

inline std::string pathBytes(const QString& path)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(path.size()));
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < path.size() && path.at(i + 1).isLowSurrogate()) {
            appendUtf8(out, QChar::surrogateToUcs4(c, path.at(i + 1)));
            ++i;
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            out += static_cast<char>(u - 0xDC00);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

inline QStringList qsList(const std::vector<std::string>& items)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        out << qs(item);
    return out;
}

} // namespace zentaric::ui
