/*
 * Keeps a linear history of steps with a position in it: undo runs the step below the position and
 * moves down, redo runs the one at it and moves up. A push inside a group is only collected, and
 * the outermost endGroup() pushes the result as one step. The saved state is a position too, so
 * whatever drops or shifts steps must adjust it.
 */
#include "designer/UndoStack.h"

#include <memory>

namespace zentaric {
namespace {

const std::string kNoText;

// One step that runs its parts forward on redo and backward on undo.
TUndoStep joined(std::string text, std::vector<TUndoStep> parts)
{
    // Both closures share one list of parts, which lives as long as either of them.
    auto shared = std::make_shared<std::vector<TUndoStep>>(std::move(parts));
    TUndoStep step;
    step.text = std::move(text);
    step.undo = [shared] {
        for (auto part = shared->rbegin(); part != shared->rend(); ++part)
            part->undo();
    };
    step.redo = [shared] {
        for (TUndoStep& part : *shared)
            part.redo();
    };
    return step;
}

} // namespace

void TUndoStack::push(TUndoStep step)
{
    if (groupDepth_ > 0) {
        groupParts_.push_back(std::move(step));
        return;
    }
    if (index_ < steps_.size()) {
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(index_), steps_.end());
        // Saved at 3, undone to 1: this push drops steps 1 and 2, so the saved state is
        // unreachable.
        if (cleanIndex_ > index_)
            clean_ = false;
    }
    // Folding into the saved step would lose the saved state.
    if (topOpen_ && step.mergeKey >= 0 && index_ > 0 && steps_[index_ - 1].mergeKey == step.mergeKey
        && !(clean_ && cleanIndex_ == index_)) {
        // The older undo stays, so one undo goes back to before the first folded step.
        steps_[index_ - 1].redo = std::move(step.redo);
        return;
    }
    steps_.push_back(std::move(step));
    ++index_;
    topOpen_ = steps_.back().mergeKey >= 0;
    trim();
}

void TUndoStack::beginGroup(std::string text)
{
    if (groupDepth_++ == 0) {
        groupText_ = std::move(text);
        groupParts_.clear();
    }
}

void TUndoStack::endGroup()
{
    // The depth is 0 from here on, so push() below reaches the history instead of the group.
    if (groupDepth_ == 0 || --groupDepth_ > 0)
        return;
    std::vector<TUndoStep> parts = std::move(groupParts_);
    groupParts_.clear();
    if (parts.empty())
        return;
    topOpen_ = false;
    if (parts.size() == 1) {
        parts.front().text = std::move(groupText_);
        // Without a key, later typing cannot fold into the finished group.
        parts.front().mergeKey = -1;
        push(std::move(parts.front()));
    } else {
        push(joined(std::move(groupText_), std::move(parts)));
    }
}

const std::string& TUndoStack::undoText() const { return canUndo() ? steps_[index_ - 1].text : kNoText; }

const std::string& TUndoStack::redoText() const { return canRedo() ? steps_[index_].text : kNoText; }

void TUndoStack::undo()
{
    if (!canUndo())
        return;
    topOpen_ = false;
    --index_;
    steps_[index_].undo();
}

void TUndoStack::redo()
{
    if (!canRedo())
        return;
    topOpen_ = false;
    steps_[index_].redo();
    ++index_;
}

void TUndoStack::setClean()
{
    cleanIndex_ = index_;
    clean_ = true;
    topOpen_ = false;
}

void TUndoStack::clear()
{
    steps_.clear();
    index_ = 0;
    groupDepth_ = 0;
    groupParts_.clear();
    setClean();
}

void TUndoStack::setLimit(std::size_t limit)
{
    limit_ = limit == 0 ? 1 : limit;
    trim();
}

void TUndoStack::trim()
{
    if (steps_.size() <= limit_)
        return;
    const std::size_t dropped = steps_.size() - limit_;
    for (std::size_t i = 0; i < dropped; ++i)
        steps_.pop_front();
    index_ -= dropped;
    // With one step dropped, a saved position of 0 is lost and 3 becomes 2.
    if (cleanIndex_ < dropped)
        clean_ = false;
    else
        cleanIndex_ -= dropped;
}

} // namespace zentaric
