#include "ui/QtSettingsStore.h"

#include "compilers/SettingsFile.h"
#include "documents/AtomicFile.h"
#include "model/MessageFormat.h"
#include "ui/QtText.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace zentaric::ui {
namespace {

QString userLocation()
{
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Zentaric");
#else
    return qs(userSettingsFile());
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

TOutcome statusFailure(QSettings::Status status, const QString& where)
{
    return TOutcome::error(
        formatMessage(status == QSettings::FormatError ? kSettingsFormatError : kSettingsAccessError, {ss(where)}));
}

#ifndef Q_OS_WIN

// How long a write waits for another designer writing the same file: QSettings' own lock file, so
// that older versions wait for this one too.
constexpr int kLockWaitMs = 5000;

// The file's text with one value set, in the form QSettings writes. QSettings works on a copy in a
// folder of this process, so that the file itself is replaced by the one atomic write. A file with
// lines QSettings cannot read is not rewritten: QSettings would drop those lines.
TResult<std::string> withValueSet(const std::string& before, const QString& file, const QString& name,
                                  const QString& value)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return TOutcome::error(formatMessage(kSettingsNotWritten, {ss(file), ss(scratch.errorString())}));
    const QString copy = scratch.filePath(QStringLiteral("Zentaric.conf"));
    QFile copied(copy);
    if (!copied.open(QIODevice::WriteOnly) || copied.write(before.data(), qint64(before.size())) != qint64(before.size()))
        return TOutcome::error(formatMessage(kSettingsNotWritten, {ss(file), ss(copied.errorString())}));
    copied.close();
    {
        QSettings settings(copy, QSettings::IniFormat);
        settings.setValue(name, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return statusFailure(settings.status(), file);
    }
    if (!copied.open(QIODevice::ReadOnly))
        return TOutcome::error(formatMessage(kSettingsNotWritten, {ss(file), ss(copied.errorString())}));
    const QByteArray after = copied.readAll();
    return std::string(after.constData(), static_cast<std::size_t>(after.size()));
}

#endif

} // namespace

QtSettingsStore::QtSettingsStore() : file_(userLocation()), format_(userFormat()) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile) : file_(iniFile), format_(QSettings::IniFormat) {}

QString QtSettingsStore::location() const { return file_; }

TResult<void> QtSettingsStore::usable() const
{
    if (format_ != QSettings::IniFormat)
        return {};
    return checkSettingsFile(ss(file_));
}

ISettingsStore::ReadResult QtSettingsStore::readText(const std::string& name)
{
    if (!usable())
        return ReadResult(std::nullopt);
    if (format_ == QSettings::IniFormat)
        return TSettingsFile(ss(file_)).readText(name);
    QSettings settings(file_, format_);
    const QString key = qs(name);
    if (!settings.contains(key))
        return ReadResult(std::nullopt);
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString)
        return notText(name);
    return std::optional<std::string>(ss(value.toString()));
}

TResult<void> QtSettingsStore::writeText(const std::string& name, const std::string& value)
{
    if (TResult<void> open = usable(); !open)
        return open;
#ifdef Q_OS_WIN
    QSettings settings(file_, format_);
    settings.setValue(qs(name), qs(value));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return statusFailure(settings.status(), file_);
    return {};
#else
    const std::string path = ss(file_);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec)
        return TOutcome::error(formatMessage(kSettingsNotWritten, {path, ec.message()}));
    // The same targets as every other write: no device, pipe or foreign link is replaced.
    if (const TResult<TWriteTarget> target = resolveWriteTarget(path); !target)
        return target.failure();
    QLockFile lock(file_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        return statusFailure(QSettings::AccessError, file_);
    const TResult<std::string> before = readSettingsFileBytes(path);
    if (!before)
        return before.failure();
    const TResult<std::string> after = withValueSet(before.value(), file_, qs(name), qs(value));
    if (!after)
        return after.failure();
    if (const TResult<void> written = writeFileAtomically(path, after.value()); !written)
        return TOutcome::error(formatMessage(kSettingsNotWritten, {path, written.failure().text}));
    return {};
#endif
}

} // namespace zentaric::ui
