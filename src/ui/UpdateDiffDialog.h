#pragma once

// What an update of a class file will change, shown before it writes: the file's diff, old against
// new, to read, and the choice to update or not.

#include "documents/ClassFileRegions.h"

#include <QDialog>

namespace zentaric::ui {

class TUpdateDiffDialog final : public QDialog {
public:
    explicit TUpdateDiffDialog(const TClassFileUpdate& update, QWidget* parent = nullptr);
};

} // namespace zentaric::ui
