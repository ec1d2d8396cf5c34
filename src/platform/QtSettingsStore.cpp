#include "platform/QtSettingsStore.h"

#include <QStandardPaths>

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

ISettingsStore::ReadResult QtSettingsStore::readText(const std::string& name)
{
    QSettings settings(file_, format_);
    const QString key = QString::fromStdString(name);
    ReadResult result;
    if (!settings.contains(key))
        return result;
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString) {
        result.wrongType = true;
        return result;
    }
    result.value = value.toString().toStdString();
    return result;
}

std::optional<std::string> QtSettingsStore::writeText(const std::string& name, const std::string& value)
{
    QSettings settings(file_, format_);
    settings.setValue(QString::fromStdString(name), QString::fromStdString(value));
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return std::nullopt;
    case QSettings::AccessError:
        return std::string("Kein Zugriff auf ") + file_.toStdString();
    case QSettings::FormatError:
        return std::string("Ungültiges Format in ") + file_.toStdString();
    }
    return std::string("Unbekannter Fehler in ") + file_.toStdString();
}

} // namespace zentaric
