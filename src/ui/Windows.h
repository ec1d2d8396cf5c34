#pragma once

// The program's windows, created once in start order: the designer first, then the dialogs that
// its first show and the language profiles write into.

#include "ui/DesignerWindow.h"

#include <QString>

#include <memory>

namespace zentaric::ui {

class IUserInteraction;

struct TApplicationWindows {
    std::unique_ptr<TDesignerWindow> designer; // owns the dialogs
    TDesignerDialogs dialogs;
};

TApplicationWindows createWindows(IUserInteraction& interaction, const QString& commandLineDocument);

} // namespace zentaric::ui
