#pragma once

// The core speaks UTF-8 std::string, the windows QString; these are the only crossings.

#include <QFile>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace zentaric::ui {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline QString qs(const char* text) { return QString::fromUtf8(text); }
inline std::string ss(const QString& text) { return text.toStdString(); }

// File names are bytes to the system: one that is not UTF-8 must still open and save. The locale's
// file name coding is Qt's way there and back.
inline std::string pathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }
inline QString pathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

inline QStringList qsList(const std::vector<std::string>& items)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        out << qs(item);
    return out;
}

} // namespace zentaric::ui
