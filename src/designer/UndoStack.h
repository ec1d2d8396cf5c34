#pragma once

// The designer's undo history, without Qt: each step keeps the operation and what it replaced or
// removed, never a copy of the whole design, so that undoing in a large design stays cheap.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zentaric {

struct TUndoStep {
    std::string text; // the command's name, as the Edit menu shows it
    std::function<void()> undo;
    std::function<void()> redo;
    // Steps with the same key in a row fold into one while the stack keeps the top open (typing
    // into one field); -1 never folds.
    int mergeKey = -1;
};

class TUndoStack {
public:
    static constexpr std::size_t kDefaultLimit = 1000;

    // A step whose change is already made. Drops every step that was undone; inside a group the
    // step joins the group.
    void push(TUndoStep step);
    // The steps pushed until endGroup() are one step named TEXT; groups may nest, the outermost
    // names the step. A group without steps leaves no step.
    void beginGroup(std::string text);
    void endGroup();
    // The top step takes no more folds: the field's edit is over.
    void closeTop() { topOpen_ = false; }

    bool canUndo() const { return index_ > 0 && groupDepth_ == 0; }
    bool canRedo() const { return index_ < steps_.size() && groupDepth_ == 0; }
    const std::string& undoText() const;
    const std::string& redoText() const;
    void undo();
    void redo();

    // The design as it is now is the one saved.
    void setClean();
    bool isClean() const { return clean_ && cleanIndex_ == index_; }
    // No steps, and the design as it is now counts as clean.
    void clear();
    void setLimit(std::size_t limit);
    std::size_t count() const { return steps_.size(); }

private:
    void trim();

    std::deque<TUndoStep> steps_; // the oldest leave at the front when the limit is reached
    std::size_t index_ = 0; // steps below are done, from it on undone
    std::size_t cleanIndex_ = 0;
    bool clean_ = true; // false: the clean state was dropped and cannot come back
    bool topOpen_ = false;
    std::size_t limit_ = kDefaultLimit;
    int groupDepth_ = 0;
    std::string groupText_;
    std::vector<TUndoStep> groupParts_;
};

} // namespace zentaric
