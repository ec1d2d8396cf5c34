#pragma once

// What the enumeration and structure dialogs read from the designer window and hand back to it.
// Every value is read when the dialog's command runs, so a dialog always sees the designer as it is.

#include "model/ClassModel.h"

#include <QStringList>

namespace zentaric::ui {

class IDesignerLink {
public:
    virtual ~IDesignerLink() = default;

    virtual TTargetLanguage selectedLanguage() const = 0;
    virtual TCommentStyle selectedCommentStyle() const = 0;
    // The items of the property data type box.
    virtual QStringList propertyDataTypes() const = 0;
    // "Übernehmen": the designer's enumeration or structure pane takes these lines.
    virtual void replaceEnumCode(const Lines& lines) = 0;
    virtual void replaceStructCode(const Lines& lines) = 0;
};

} // namespace zentaric::ui
