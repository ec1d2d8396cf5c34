#pragma once

// The live preview: a dock beside the designer that shows what Generate would write into the class
// code pane for the design as it is now, and below it the findings of the name checks. It follows
// the session's notices shortly after each change, asks nothing, and leaves the designer's own
// panes and page alone. Generating and checking run on a worker with a copy of the design, so
// that a key never waits for them; a result is shown only while the design is still the one it
// was made from.

#include "designer/DesignerSession.h"
#include "generators/Generation.h"
#include "model/NameChecks.h"

#include <QDockWidget>
#include <QStringList>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLineEdit;
class QListWidget;
class QMainWindow;

namespace zentaric {
class ISettingsStore;
}

namespace zentaric::ui {

class CodePane;
class TTableModel;

class TPreviewDock : public QDockWidget, private IDesignListener {
    Q_OBJECT
public:
    // Where the findings are marked: the class name field and the rows of the three lists. Any of
    // them may go before the dock does (the window deletes the dialogs first).
    struct TMarkTargets {
        QPointer<QLineEdit> className;
        QPointer<TTableModel> properties;
        QPointer<TTableModel> methods;
        QPointer<TTableModel> events;
    };

    // Docks on the right of the window, shown or hidden as the person left it last time, and
    // follows the session's design.
    TPreviewDock(QMainWindow& window, TDesignerSession& session, std::unique_ptr<ISettingsStore> store);
    ~TPreviewDock() override;

    // Marks the findings there from now on; the lists may belong to the window's dialogs.
    void mark(const TMarkTargets& targets);

    CodePane* pane() const { return pane_; }
    QListWidget* findings() const { return findings_; }
    // "&Vorschau" in the menu "&Ansicht".
    QAction* toggleAction() const { return toggleViewAction(); }

    // Starts the update at once instead of when the pending one is due; it shows when the worker is done.
    void updateNow();
    // An update is due, running, or its result not yet shown.
    bool updatePending() const { return timer_.isActive() || running_; }

    // The findings list shows at most this many; one more line counts the rest.
    static constexpr int kMaxShownFindings = 300;

    // How soon an update follows a change: changes within this time are shown together.
    static constexpr int kDelayMs = 30;

signals:
    // The pane and the findings show the design as it is.
    void updated();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    struct TWorkerResult; // what the worker made of one copy of the design

private:
    struct TChannel;
    void designChanged(const TDesignChange& change) override;
    void scheduleUpdate();
    void showResult(std::shared_ptr<TWorkerResult> result);
    void showLines(const TWorkerResult& result);
    void showFindings(const TWorkerResult& result);
    void clearMarks();
    void saveWidth();

    const TDesignerSession& session_;
    std::unique_ptr<ISettingsStore> store_;
    CodePane* pane_;
    QListWidget* findings_;
    QTimer timer_;
    QTimer saveTimer_;
    std::optional<int> restoreWidth_;

    TMarkTargets targets_;
    QPointer<QAction> classNameMark_; // on the class name field, which may go first
    TDesignSubscription subscription_;
    std::shared_ptr<const Lines> shown_; // what the pane shows; none before the first update
    std::optional<TPaneStyle> shownStyle_;
    std::shared_ptr<const std::vector<TNameFinding>> shownFindings_; // none while nothing is listed
    std::shared_ptr<TChannel> channel_; // the worker's way back, closed when the dock goes
    std::vector<std::shared_ptr<TWorkerResult>> spent_; // shown or dropped; the next worker frees them
    bool running_ = false;
    // The worker's own copy of the design, brought up to date before each update with the parts
    // changed since: a key in the class name copies a name, not 100,000 members. Only one worker
    // runs at a time, so between updates nothing else reads it.
    std::shared_ptr<TClassModel> workerModel_;
    unsigned staleLists_ = ~0U; // bit per TDesignList, and kStaleCode for the two code blocks
};

} // namespace zentaric::ui
