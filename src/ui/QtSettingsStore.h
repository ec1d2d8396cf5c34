#pragma once

#include "compilers/CompilerSettings.h"

#include <QSettings>
#include <QString>

namespace zentaric::ui {

// The designer's per-user settings: on Windows the values under HKEY_CURRENT_USER\Software\Zentaric,
// elsewhere the file Zentaric/Zentaric.conf in the user's configuration folder, in QSettings' INI
// form. That file is read as the command line reads it and written like every other file of this
// program (replaced whole, keeping its owner and permissions); QSettings only gives the INI form.
// Each operation opens the store and releases it before it returns.
class QtSettingsStore final : public ISettingsStore {
public:
    QtSettingsStore();
    // A settings file of its own, in QSettings' INI format.
    explicit QtSettingsStore(const QString& iniFile);

    ReadResult readText(const std::string& name) override;
    TResult<void> writeText(const std::string& name, const std::string& value) override;

    // Where the values live, for messages.
    QString location() const;
    // The settings file is not used when it is no regular file or larger than kMaxSettingsBytes.
    TResult<void> usable() const override;

private:
    QString file_;
    QSettings::Format format_;
};

} // namespace zentaric::ui
