#include "ui/PreviewDock.h"

#include "designer/LineDiff.h"
#include "generators/Rules.h"
#include "languages/ByLanguage.h"
#include "ui/QtSettingsStore.h"
#include "ui/CodePane.h"
#include "ui/DesignListModel.h"
#include "model/MessageFormat.h"
#include "model/Texts.h"
#include "ui/QtText.h"

#include <QAction>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QSplitter>
#include <QStyle>
#include <QThreadPool>

#include <cassert>
#include <charconv>
#include <map>
#include <mutex>
#include <string>

namespace zentaric::ui {
namespace {

constexpr int kChangeMarker = 1;
constexpr int kChangeMargin = 1;
// Beyond this many changed lines the whole text is replaced: a new language, a new document.
constexpr std::size_t kMaxDiffChanges = 4000;
// A line is shown up to here: far more than a person reads in a preview, and each change of a
// line of tens of thousands of characters would cost the window tens of milliseconds.
constexpr int kMaxShownLineLength = 2000;

const char* const kShownSetting = "Preview_Visible";
const char* const kWidthSetting = "Preview_Width";
constexpr int kMinWidth = 120;
constexpr int kMaxWidth = 8000;

std::optional<int> storedWidth(ISettingsStore& store)
{
    const ISettingsStore::ReadResult read = store.readText(kWidthSetting);
    if (!read || !read.value())
        return std::nullopt;
    int width = 0;
    const std::string& text = *read.value();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
    // A value the person did not leave (edited by hand, cut off) keeps the dock's own width.
    if (error != std::errc{} || end != text.data() + text.size() || width < kMinWidth || width > kMaxWidth)
        return std::nullopt;
    return width;
}

// Lines as the pane holds them: each ended by a line break.
std::string paneBytes(const Lines& lines, std::size_t first, std::size_t count)
{
    std::size_t size = 0;
    for (std::size_t i = first; i < first + count; ++i)
        size += lines[i].size() + 1;
    std::string bytes;
    bytes.reserve(size);
    for (std::size_t i = first; i < first + count; ++i) {
        bytes += lines[i];
        bytes += '\n';
    }
    return bytes;
}

} // namespace

struct TPreviewDock::TWorkerResult {
    std::uint64_t revision = 0;
    std::shared_ptr<const Lines> lines;
    TPaneStyle style;
    std::shared_ptr<const Lines> base;            // the lines the edits start from
    std::optional<std::vector<TLineEdit>> edits;  // none: the whole text is replaced
    std::shared_ptr<const std::vector<TNameFinding>> findings;
    std::shared_ptr<const std::vector<TNameFinding>> findingsBase; // what the list showed when the work began
    bool findingsChanged = true;
    QStringList shownFindings;                    // the list's lines, capped
    std::map<TNamePlace, std::map<int, QString>> rowMarks;
    QStringList classMarks;
};

// The worker's way back to the dock: posted to while the dock lives, under the lock.
struct TPreviewDock::TChannel {
    std::mutex lock;
    TPreviewDock* dock = nullptr;
};

TPreviewDock::TPreviewDock(QMainWindow& window, TDesignerSession& session, std::unique_ptr<ISettingsStore> store)
    : QDockWidget(qs(kUiVorschau), &window), session_(session),
      store_(store ? std::move(store) : std::make_unique<QtSettingsStore>()), subscription_(session.subscribe(*this)),
      channel_(std::make_shared<TChannel>())
{
    channel_->dock = this;
    setObjectName(QStringLiteral("Vorschau"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("VorschauTeilung"));
    pane_ = new CodePane(QStringLiteral("memVorschau"), split);
    pane_->setAccessibleName(qs(kUiVorschau));
    pane_->setReadOnly(true);
    pane_->showLineNumbers();
    pane_->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0UL);
    pane_->setMarginType(kChangeMargin, QsciScintilla::SymbolMargin);
    pane_->setMarginWidth(kChangeMargin, 5);
    pane_->setMarginMarkerMask(kChangeMargin, 1 << kChangeMarker);
    pane_->setMarginSensitivity(kChangeMargin, false);
    pane_->markerDefine(QsciScintilla::FullRectangle, kChangeMarker);
    pane_->limitShownLineLength(kMaxShownLineLength);
    // Lines are measured again only when they change, not on each paint.
    pane_->SendScintilla(QsciScintilla::SCI_SETLAYOUTCACHE, QsciScintilla::SC_CACHE_PAGE);
    pane_->setMarkerBackgroundColor(QColor(0xe0, 0x8a, 0x00), kChangeMarker);
    pane_->setMarkerForegroundColor(QColor(0xe0, 0x8a, 0x00), kChangeMarker);
    pane_->clear();

    findings_ = new QListWidget(split);
    findings_->setObjectName(QStringLiteral("lvHinweise"));
    findings_->setAccessibleName(qs(kUiHinweise));
    findings_->setSelectionMode(QAbstractItemView::SingleSelection);
    split->addWidget(pane_);
    split->addWidget(findings_);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    setWidget(split);

    QAction* toggle = toggleViewAction();
    toggle->setObjectName(QStringLiteral("Vorschau1"));
    toggle->setText(qs(kUiVorschauEntry));
    toggle->setShortcut(QKeySequence(Qt::Key_F8));
    // Only the person's own choice is kept, not a hide that comes with closing the window.
    connect(toggle, &QAction::triggered, this, [this](bool on) {
        // A setting that cannot be written costs the person nothing but this choice next time.
        (void)store_->writeText(kShownSetting, on ? "1" : "0");
    });

    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, &TPreviewDock::updateNow);
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(300);
    connect(&saveTimer_, &QTimer::timeout, this, &TPreviewDock::saveWidth);

    window.addDockWidget(Qt::RightDockWidgetArea, this);
    const ISettingsStore::ReadResult shown = store_->readText(kShownSetting);
    setVisible(shown && shown.value() == "1"); // off at the first start
    restoreWidth_ = storedWidth(*store_);
}

TPreviewDock::~TPreviewDock()
{
    // A worker still running drops its result.
    const std::lock_guard<std::mutex> held(channel_->lock);
    channel_->dock = nullptr;
}

void TPreviewDock::mark(const TMarkTargets& targets)
{
    targets_ = targets;
    if (targets.className) {
        classNameMark_ = targets.className->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                                      QLineEdit::TrailingPosition);
        classNameMark_->setObjectName(QStringLiteral("KlassennameHinweis"));
        classNameMark_->setVisible(false);
    }
    scheduleUpdate();
}

namespace {

constexpr unsigned kAllStale = ~0U;
constexpr unsigned kStaleCode = 1U << 16;

constexpr unsigned staleBit(TDesignList list)
{
    return 1U << static_cast<unsigned>(list);
}

// Brings the worker's copy up to the design: every field (a few strings), and of the lists and
// code blocks only those marked stale. A field added to the model is added here too; the assertion
// in updateNow finds one that is not.
void bringUpToDate(TClassModel& copy, const TClassModel& design, unsigned stale)
{
    const auto take = [stale](auto& to, const auto& from, unsigned bit) {
        if (stale & bit)
            to = from;
    };
    copy.language = design.language;
    copy.className = design.className;
    copy.baseClass = design.baseClass;
    copy.classModifier = design.classModifier;
    copy.commentStyle = design.commentStyle;
    copy.classAccessLevel = design.classAccessLevel;
    copy.todoComments = design.todoComments;
    copy.namespaceName = design.namespaceName;
    copy.enumModel.name = design.enumModel.name;
    copy.enumModel.flags = design.enumModel.flags;
    copy.enumModel.accessLevel = design.enumModel.accessLevel;
    copy.structModel.name = design.structModel.name;
    copy.structModel.accessLevel = design.structModel.accessLevel;
    take(copy.imports, design.imports, staleBit(TDesignList::Imports));
    take(copy.properties, design.properties, staleBit(TDesignList::Properties));
    take(copy.methods, design.methods, staleBit(TDesignList::Methods));
    take(copy.events, design.events, staleBit(TDesignList::Events));
    take(copy.enumModel.members, design.enumModel.members, staleBit(TDesignList::EnumMembers));
    take(copy.structModel.members, design.structModel.members, staleBit(TDesignList::StructMembers));
    take(copy.enumCode, design.enumCode, kStaleCode);
    take(copy.structCode, design.structCode, kStaleCode);
}

} // namespace

void TPreviewDock::designChanged(const TDesignChange& change)
{
    using Kind = TDesignChange::Kind;
    switch (change.kind) {
    case Kind::Document:
    case Kind::History:
        return; // the design is as it was
    case Kind::Field:
        if (change.field == TDesignField::EnumCode || change.field == TDesignField::StructCode)
            staleLists_ |= kStaleCode;
        else if (change.field == TDesignField::Language)
            staleLists_ = kAllStale; // a profile may touch any part
        break;
    case Kind::Inserted:
    case Kind::Removed:
    case Kind::Moved:
    case Kind::Changed:
        staleLists_ |= staleBit(change.list);
        break;
    case Kind::Choices:
    case Kind::Reset:
        staleLists_ = kAllStale;
        break;
    }
    scheduleUpdate();
}

void TPreviewDock::scheduleUpdate()
{
    // Changes that come together (a document opened, a list cleared) make one update; a change
    // during a pending update does not put it off.
    if (isVisible() && !timer_.isActive())
        timer_.start();
}

namespace {

// A finding line far longer than the list can show (a name of thousands of characters) is cut
// for the list; the whole text stays in the mark's tooltip.
constexpr int kMaxFindingLineShown = 500;

QString shownLine(const QString& line)
{
    return line.size() <= kMaxFindingLineShown ? line : line.left(kMaxFindingLineShown) + QChar(0x2026);
}

// Runs on the worker: nothing here touches a widget or the session.
std::shared_ptr<TPreviewDock::TWorkerResult> previewOf(const TClassModel& model, std::uint64_t revision,
                                                 std::shared_ptr<const Lines> base,
                                                 std::shared_ptr<const std::vector<TNameFinding>> findingsBase)
{
    auto result = std::make_shared<TPreviewDock::TWorkerResult>();
    result->revision = revision;
    PaneWriter source;
    PaneWriter example([](std::string_view) {}); // the example is not shown
    // Generate as the button would, without asking: Delphi's unit is Unit1.
    const GenerateResult generated = GenerateInto(model, source, example, kDefaultUnitName);
    result->lines = std::make_shared<const Lines>(generated ? source.take() : Lines{});
    result->style = generated ? generated->sourceStyle : TPaneStyle{};
    if (base) {
        result->base = std::move(base);
        result->edits = lineEdits(*result->base, *result->lines, kMaxDiffChanges);
    }
    const auto findings = std::make_shared<const std::vector<TNameFinding>>(nameFindings(model));
    result->findings = findings;
    // Compared on the worker: 200,000 findings would cost the window milliseconds.
    result->findingsChanged = !findingsBase || *findingsBase != *findings;
    result->findingsBase = std::move(findingsBase);
    const std::size_t count = findings->size();
    for (std::size_t i = 0; i < count; ++i) {
        const TNameFinding& finding = (*findings)[i];
        const QString line = qs(findingLine(finding));
        if (i < std::size_t{TPreviewDock::kMaxShownFindings})
            result->shownFindings << shownLine(line);
        if (finding.place == TNamePlace::ClassName) {
            result->classMarks << line;
        } else {
            QString& mark = result->rowMarks[finding.place][finding.index];
            if (!mark.isEmpty())
                mark += QLatin1Char('\n');
            mark += line;
        }
    }
    if (count > std::size_t{TPreviewDock::kMaxShownFindings})
        result->shownFindings << qs(formatMessage(kMoreFindings, {std::to_string(count - TPreviewDock::kMaxShownFindings)}));
    return result;
}

} // namespace

void TPreviewDock::updateNow()
{
    timer_.stop();
    if (!isVisible())
        return;
    if (running_) {
        timer_.start(); // once the running update is done, the design as it is then
        return;
    }
    running_ = true;
    // What the key pays for: copying the parts it changed, no generating.
    // The results already used are freed by the worker once its own result is on its way: off the
    // window's thread, and never a second thread beside the worker taking a core from the window.
    if (!workerModel_)
        workerModel_ = std::make_shared<TClassModel>(); // every part is stale at first
    bringUpToDate(*workerModel_, session_.model(), staleLists_);
    staleLists_ = 0;
    // Debug builds prove the notices named every part that changed.
    assert(*workerModel_ == session_.model());
    auto work = [model = std::shared_ptr<const TClassModel>(workerModel_), revision = session_.revision(), base = shown_,
                 findingsBase = shownFindings_, spent = std::move(spent_), channel = channel_]() mutable {
        std::shared_ptr<TWorkerResult> result = previewOf(*model, revision, base, findingsBase);
        {
            const std::lock_guard<std::mutex> held(channel->lock);
            if (TPreviewDock* dock = channel->dock)
                QMetaObject::invokeMethod(
                    dock, [dock, result]() mutable { dock->showResult(std::move(result)); }, Qt::QueuedConnection);
        }
        spent.clear();
    };
    spent_.clear();
    QThreadPool::globalInstance()->start(std::move(work));
}

void TPreviewDock::showResult(std::shared_ptr<TWorkerResult> result)
{
    running_ = false;
    // A result holds what the pane and the list showed before (a million lines, 200,000 findings
    // once they are replaced): freeing it would cost the window as much as a key may.
    spent_.push_back(result);
    if (!isVisible())
        return;
    // A design changed meanwhile waits for its own update: an older one is not shown.
    if (result->revision != session_.revision()) {
        if (!timer_.isActive())
            timer_.start();
        return;
    }
    showLines(*result);
    showFindings(*result);
    emit updated();
}

void TPreviewDock::showLines(const TWorkerResult& result)
{
    if (shownStyle_ != result.style) {
        pane_->setStyler(result.style.styler, result.style.caseSensitive);
        shownStyle_ = result.style;
    }
    // The marks show what the last update changed, so an update that changed nothing clears them.
    pane_->markerDeleteAll(kChangeMarker);
    const Lines& lines = *result.lines;
    if (shown_ && *shown_ == lines)
        return;

    const auto firstLine = pane_->SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
    const auto xOffset = pane_->SendScintilla(QsciScintilla::SCI_GETXOFFSET);
    pane_->setReadOnly(false);
    // The edits were worked out against what the pane shows; against anything else they are not used.
    if (shown_ && result.base == shown_ && result.edits) {
        const std::vector<TLineEdit>& edits = *result.edits;
        // From the last to the first, so that the lines before an edit keep their numbers.
        for (auto it = edits.rbegin(); it != edits.rend(); ++it) {
            const auto start = pane_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, it->oldFirst);
            const auto end = pane_->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, it->oldFirst + it->oldCount);
            const std::string bytes = paneBytes(lines, it->newFirst, it->newCount);
            pane_->SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, start, end);
            pane_->SendScintilla(QsciScintilla::SCI_REPLACETARGET, bytes.size(), bytes.c_str());
        }
        for (const TLineEdit& edit : edits) {
            // A line that went marks the line now in its place.
            const std::size_t count = std::max<std::size_t>(edit.newCount, edit.newFirst < lines.size() ? 1 : 0);
            for (std::size_t line = edit.newFirst; line < edit.newFirst + count; ++line)
                pane_->markerAdd(static_cast<int>(line), kChangeMarker);
        }
    } else {
        const bool marks = shown_ != nullptr; // the first text is not a change
        pane_->SendScintilla(QsciScintilla::SCI_SETTEXT, 0UL, paneBytes(lines, 0, lines.size()).c_str());
        if (marks)
            for (std::size_t line = 0; line < lines.size(); ++line)
                pane_->markerAdd(static_cast<int>(line), kChangeMarker);
    }
    pane_->setReadOnly(true);
    pane_->SendScintilla(QsciScintilla::SCI_SETFIRSTVISIBLELINE, firstLine);
    pane_->SendScintilla(QsciScintilla::SCI_SETXOFFSET, xOffset);
    shown_ = result.lines;
}

void TPreviewDock::showFindings(const TWorkerResult& result)
{
    // The list's lines were made against what it showed when the work began.
    if (result.findingsChanged || result.findingsBase != shownFindings_) {
        findings_->clear();
        findings_->addItems(result.shownFindings);
    }
    // The marks are set again each time: rows may have moved under unchanged findings.
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const std::map<int, QString> none;
    const auto marksOf = [&](TNamePlace place) -> const std::map<int, QString>& {
        const auto found = result.rowMarks.find(place);
        return found == result.rowMarks.end() ? none : found->second;
    };
    if (targets_.properties)
        targets_.properties->setMarks(marksOf(TNamePlace::Property), icon);
    if (targets_.methods)
        targets_.methods->setMarks(marksOf(TNamePlace::Method), icon);
    if (targets_.events)
        targets_.events->setMarks(marksOf(TNamePlace::Event), icon);
    if (classNameMark_) {
        classNameMark_->setToolTip(result.classMarks.join(QLatin1Char('\n')));
        classNameMark_->setVisible(!result.classMarks.isEmpty());
    }
    shownFindings_ = result.findings;
}

void TPreviewDock::clearMarks()
{
    for (TTableModel* list : {targets_.properties.data(), targets_.methods.data(), targets_.events.data()})
        if (list)
            list->clearMarks();
    if (classNameMark_)
        classNameMark_->setVisible(false);
}

void TPreviewDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    if (restoreWidth_) {
        if (auto* window = qobject_cast<QMainWindow*>(parentWidget()))
            window->resizeDocks({this}, {*restoreWidth_}, Qt::Horizontal);
        restoreWidth_.reset();
    }
    timer_.start();
}

void TPreviewDock::hideEvent(QHideEvent* event)
{
    QDockWidget::hideEvent(event);
    timer_.stop();
    // Without the preview the lists carry no marks of it.
    clearMarks();
    shownFindings_.reset();
    findings_->clear();
    if (!spent_.empty())
        QThreadPool::globalInstance()->start([spent = std::move(spent_)]() mutable { spent.clear(); });
    spent_.clear();
}

void TPreviewDock::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    if (isVisible())
        saveTimer_.start();
}

void TPreviewDock::saveWidth()
{
    // As with the shown state: a width that cannot be kept is not worth a message.
    (void)store_->writeText(kWidthSetting, std::to_string(width()));
}

} // namespace zentaric::ui
