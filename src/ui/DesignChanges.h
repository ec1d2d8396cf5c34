#pragma once

// Where the designer learns that the design changed: every control that holds a stored field or a
// list of the design reports its changes through one of the signals connected here.

#include <functional>

class QObject;
class QWidget;

namespace zentaric::ui {

// Calls `changed` on every change of a field or list in `root` or inside it (text typed, an item
// chosen, a box ticked, rows added, removed or edited, code replaced). Icons and tooltips of list
// rows are not changes. The connections end with `context`.
void onDesignChange(QWidget* root, QObject* context, const std::function<void()>& changed);

} // namespace zentaric::ui
