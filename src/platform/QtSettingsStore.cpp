/*
 * Reads and writes single text settings through QSettings, in the registry on Windows and in an
 * INI file elsewhere. Each read or write first asks refusal(), then opens a QSettings of its own
 * on the stored location and format. A refused read returns the same untouched result as a missing
 * key, while a refused write returns the message as an error.
 */
#include "platform/QtSettingsStore.h"

#include "documents/AtomicFile.h"
#include "model/MessageFormat.h"

#include <QStandardPaths>

#include <sys/stat.h>

namespace zentaric {
namespace {

QString userLocation()
{
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Zentaric");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zentaric/Zentaric.conf");
#endif
}

// Has to match userLocation(): a registry path is only understood with NativeFormat, a file path
// here goes with IniFormat.
QSettings::Format userFormat()
{
#ifdef Q_OS_WIN
    return QSettings::NativeFormat;
#else
    return QSettings::IniFormat;
#endif
}

} // namespace

QtSettingsStore::QtSettingsStore() : file_(userLocation()), format_(userFormat()) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile) : file_(iniFile), format_(QSettings::IniFormat) {}

QString QtSettingsStore::location() const { return file_; }

std::optional<std::string> QtSettingsStore::refusal() const
{
#ifdef Q_OS_WIN
    return std::nullopt;
#else
    // QSettings would read a pipe until it ends and any file whole; a few paths take some bytes.
    const std::string path = file_.toStdString();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt; // not there yet: written on the first save
    if (!S_ISREG(st.st_mode))
        return formatMessage(kSettingsNotAFile, {path});
    // A file of exactly kMaxSettingsBytes is still accepted.
    if (st.st_size > kMaxSettingsBytes)
        return formatMessage(kSettingsTooLarge, {path});
    return std::nullopt;
#endif
}

ISettingsStore::ReadResult QtSettingsStore::readText(const std::string& name)
{
    ReadResult result;
    if (refusal())
        return result;
    QSettings settings(file_, format_);
    const QString key = QString::fromStdString(name);
    if (!settings.contains(key))
        return result;
    const QVariant value = settings.value(key);
    // An INI file edited by hand can yield another type: an unquoted a, b is read as a string
    // list, which is reported as wrongType instead of being turned into text.
    if (value.typeId() != QMetaType::QString) {
        result.wrongType = true;
        return result;
    }
    result.value = value.toString().toStdString();
    return result;
}

TResult<void> QtSettingsStore::writeText(const std::string& name, const std::string& value)
{
    if (auto refused = refusal())
        return TOutcome::error(*refused);
#ifndef Q_OS_WIN
    // The same targets as every other write: no device, pipe or foreign link is replaced.
    if (auto refused = resolveWriteTarget(file_.toStdString()).refusal)
        return TOutcome::error(*refused);
#endif
    QSettings settings(file_, format_);
    settings.setValue(QString::fromStdString(name), QString::fromStdString(value));
    // setValue() only changes the value in memory; sync() writes it out, so status() can tell of a
    // failed write only after this call.
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return {};
    case QSettings::AccessError:
        return TOutcome::error(std::string("Kein Zugriff auf ") + file_.toStdString());
    case QSettings::FormatError:
        return TOutcome::error(std::string("Ungültiges Format in ") + file_.toStdString());
    }
    return TOutcome::error(std::string("Unbekannter Fehler in ") + file_.toStdString());
}

} // namespace zentaric
