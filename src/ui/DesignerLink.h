#pragma once

// What the enumeration and structure dialogs ask of the designer window: its session, with the
// designer's controls taken in, so that a dialog always sees the designer as it is, and the
// designer's code pane to hand their code to.

#include "designer/DesignerSession.h"

namespace zentaric::ui {

class IDesignerLink {
public:
    virtual ~IDesignerLink() = default;

    virtual TDesignerSession& session() = 0;
    // "Übernehmen": the designer's enumeration or structure pane takes these lines.
    virtual void replaceEnumCode(const Lines& lines) = 0;
    virtual void replaceStructCode(const Lines& lines) = 0;
};

} // namespace zentaric::ui
