// Figures of the designer window, driven offscreen: cold start to first paint (also on the X server
// in DISPLAY, when there is one), opening, saving and generating a class of 10,000 members,
// generating classes of 1,000 to 100,000 members, adding the 10th, 100th, 10,000th and 100,000th
// property, the live preview following a change and typing, and scrolling a pane of more than
// 100,000 lines. Prints one table; each figure is the median of several runs (and the worst).
//   zentaric_window_bench [--runs N]
// The cold start runs this program again with --first-paint, which prints when its window first
// painted and quits.

#include "../Designs.h"

#include "documents/ClassDocument.h"
#include "generators/Generation.h"
#include "ui/CodePane.h"
#include "ui/PreviewDock.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/UserInteraction.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTabWidget>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace zentaric;
using namespace zentaric::ui;
using Clock = std::chrono::steady_clock;

namespace {

// Answers every question the way a person running the measured command would; reports every message.
class BenchInteraction final : public IUserInteraction {
public:
    QString saveAs;
    void information(QWidget*, const QString& title, const QString& text) override { report(title, text); }
    void notice(QWidget*, const QString& title, const QString& text) override { report(title, text); }
    void error(QWidget*, const QString& text) override { report(QStringLiteral("Fehler"), text); }
    void report(QWidget*, const QString& title, const QString& text, const QString&) override { report(title, text); }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    bool question(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return true; }
    bool confirmUpdate(QWidget*, const TClassFileUpdate&) override { return true; }
    int choose(QWidget*, const QString&, const QString&, const QStringList&) override { return -1; }
    TUnsavedChoice askUnsavedChanges(QWidget*, const QString&) override { return TUnsavedChoice::Discard; }
    std::optional<QString> openFileName(QWidget*, const TFileDialogOptions&) override { return std::nullopt; }
    std::optional<QString> saveFileName(QWidget*, const TFileDialogOptions&) override { return saveAs; }
    bool printDialog(QWidget*, QPrinter&) override { return false; }
    void openUrl(const QUrl&) override {}

private:
    static void report(const QString& title, const QString& text)
    {
        std::fprintf(stderr, "message box \"%s\": %s\n", qPrintable(title), qPrintable(text));
    }
};

template <class T>
T* control(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(text);
}

// What the window still has to do after a command: posted events, layout and painting.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double timed(const std::function<void()>& command)
{
    const auto start = Clock::now();
    command();
    settle();
    return millisecondsSince(start);
}

struct Figure {
    std::string what;
    std::vector<double> ms;
    double target = 0; // 0: none
    bool worstCounts = false; // the target holds for every run, not for the median
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void print(const std::vector<Figure>& figures)
{
    std::printf("| Measured | Median | Worst | Runs | Target |\n|---|---|---|---|---|\n");
    for (const auto& f : figures) {
        const double worst = *std::max_element(f.ms.begin(), f.ms.end());
        std::string target = "-";
        if (f.target > 0) {
            const bool met = (f.worstCounts ? worst : median(f.ms)) <= f.target;
            target = (f.worstCounts ? "every run <= " : "<= ") + std::to_string(static_cast<int>(f.target)) + " ms" +
                     (met ? ", met" : ", missed");
        }
        std::printf("| %s | %.1f ms | %.1f ms | %zu | %s |\n", f.what.c_str(), median(f.ms), worst, f.ms.size(),
                    target.c_str());
    }
}

// The child: the program started as the application starts, until its window first painted.
int firstPaint(int argc, char** argv)
{
    QApplication app(argc, argv);
    BenchInteraction interaction;
    const TApplicationWindows windows = createWindows(interaction, QString());
    struct PaintWatch : QObject {
        QWidget* window;
        bool seen = false;
        explicit PaintWatch(QWidget* w) : window(w) {}
        bool eventFilter(QObject* object, QEvent* event) override
        {
            auto* widget = qobject_cast<QWidget*>(object);
            if (!seen && event->type() == QEvent::Paint && widget && widget->window() == window) {
                seen = true;
                // Once this paint and the rest of its frame are done.
                QTimer::singleShot(0, [] {
                    std::printf("%lld\n", static_cast<long long>(Clock::now().time_since_epoch().count()));
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            }
            return false;
        }
    } watch(windows.designer.get());
    app.installEventFilter(&watch);
    windows.designer->show();
    return QApplication::exec();
}

// platform: the Qt platform the child starts on ("offscreen", or "xcb" on the display in DISPLAY).
std::vector<double> coldStarts(const QString& program, int runs, const QString& platform)
{
    std::vector<double> ms;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessEnvironment(environment);
        const auto start = Clock::now();
        child.start(program, {QStringLiteral("--first-paint")});
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            qFatal("the cold start run failed: %s", child.readAllStandardError().constData());
        const long long painted = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLongLong();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::duration(painted) - start.time_since_epoch())
                         .count());
    }
    return ms;
}

// A letter typed as the keyboard delivers it: pressed and released.
void typeLetter(QWidget* field, char letter)
{
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (std::toupper(static_cast<unsigned char>(letter)) - 'A'));
    const QString text(QChar::fromLatin1(letter));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
    QCoreApplication::sendEvent(field, &release);
}

// Waits until the preview shows the design as it is; returns false when it never did.
bool previewFollowed(TPreviewDock* dock)
{
    for (const auto start = Clock::now(); millisecondsSince(start) < 10'000;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (!dock->updatePending())
            return true;
    }
    return false;
}

TPreviewDock* shownPreview(TDesignerWindow* form)
{
    auto* dock = form->findChild<TPreviewDock*>();
    if (!dock)
        qFatal("no preview");
    if (!dock->isVisible())
        dock->toggleAction()->trigger();
    settle();
    if (!previewFollowed(dock))
        qFatal("the preview did not follow");
    return dock;
}

// Opens the document at PATH in a fresh designer and adds a property as the person does; the time
// of the add.
double timedPropertyAdd(BenchInteraction& interaction, const std::string& path, int rowsAfter)
{
    const TApplicationWindows fresh = createWindows(interaction, QString());
    TDesignerWindow* form = fresh.designer.get();
    form->show();
    settle();
    form->OpenClassDocument(qs(path));
    settle();
    control<QLineEdit>(form, "txtProperty")->setText(QStringLiteral("Eigenschaft%1").arg(rowsAfter));
    choose(control<QComboBox>(form, "cboProDatatyp"), QStringLiteral("String"));
    choose(control<QComboBox>(form, "cboProAccess"), qs(kAccessReadWrite));
    const double ms = timed([&] { control<QPushButton>(form, "btnProperty")->click(); });
    if (control<TReportList>(form, "Eigenschaften")->rowCount() != rowsAfter)
        qFatal("the property was not added");
    return ms;
}

// A design whose C# source has at least this many lines.
TClassModel designWithSourceLines(std::size_t lines)
{
    for (std::int64_t members = 10'000;; members += members / 4) {
        TClassModel m = bench::makeDesign(members, TTargetLanguage::CSharp);
        if (Generate(m)->panes.source.size() >= lines)
            return m;
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit()); // the compiler paths read at start
    if (argc > 1 && std::string(argv[1]) == "--first-paint")
        return firstPaint(argc, argv);
    int runs = 5;
    if (argc > 2 && std::string(argv[1]) == "--runs")
        runs = std::max(1, std::atoi(argv[2]));

    QApplication app(argc, argv);
    QTemporaryDir dir;
    const std::string tenThousand = ss(dir.filePath(QStringLiteral("zehntausend.ztc")));
    const std::string bigPane = ss(dir.filePath(QStringLiteral("gross.ztc")));
    if (!SaveClassDocument(bench::makeDesign(10'000, TTargetLanguage::CSharp), tenThousand).ok() ||
        !SaveClassDocument(designWithSourceLines(100'000), bigPane).ok())
        qFatal("cannot write the class documents");
    // Documents of one row fewer than the row each add makes.
    const std::vector<int> addedRows{10, 100, 10'000, 100'000};
    std::vector<std::string> addDocuments;
    TClassModel properties = bench::makeDesign(0, TTargetLanguage::CSharp);
    for (const int rows : addedRows) {
        for (int i = int(properties.properties.size()) + 1; i < rows; ++i)
            properties.properties.push_back({"Eigenschaft" + std::to_string(i), "String", kAccessReadWrite});
        addDocuments.push_back(ss(dir.filePath(QStringLiteral("eigenschaften%1.ztc").arg(rows - 1))));
        if (!SaveClassDocument(properties, addDocuments.back()).ok())
            qFatal("cannot write the class documents");
    }
    const std::string thousand = ss(dir.filePath(QStringLiteral("tausend.ztc")));
    if (!SaveClassDocument(bench::makeDesign(1'000, TTargetLanguage::CSharp), thousand).ok())
        qFatal("cannot write the class documents");
    // Hostile designs for the preview: a finding per member, and a name of 32,000 characters.
    TClassModel reserved = bench::makeDesign(0, TTargetLanguage::CSharp);
    reserved.className = "Kunde";
    reserved.properties.assign(100'000, TPropertyEntry{"class", "int", kAccessReadWrite});
    const std::string reservedWords = ss(dir.filePath(QStringLiteral("class.ztc")));
    TClassModel longName = bench::makeDesign(100, TTargetLanguage::CSharp);
    longName.className = "1" + std::string(31'999, 'x');
    const std::string longNamed = ss(dir.filePath(QStringLiteral("langername.ztc")));
    if (!SaveClassDocument(reserved, reservedWords).ok() || !SaveClassDocument(longName, longNamed).ok())
        qFatal("cannot write the class documents");

    // Generate into the panes over a hundredfold range of sizes: linear cost grows 10x per step.
    const std::vector<int> generateSizes{1'000, 10'000, 100'000};
    std::vector<std::string> generateDocuments;
    for (const int members : generateSizes) {
        generateDocuments.push_back(ss(dir.filePath(QStringLiteral("generieren%1.ztc").arg(members))));
        if (!SaveClassDocument(bench::makeDesign(members, TTargetLanguage::CSharp), generateDocuments.back()).ok())
            qFatal("cannot write the class documents");
    }

    const QString self = QCoreApplication::applicationFilePath();
    std::vector<Figure> figures{
        {"cold start to first paint (offscreen)", coldStarts(self, runs, QStringLiteral("offscreen")), 150},
    };
    // A real X server when one is given (bench/run.sh --window starts Xvfb when it is installed).
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        figures.push_back({"cold start to first paint (X server " + qEnvironmentVariable("DISPLAY").toStdString() + ")",
                           coldStarts(self, runs, QStringLiteral("xcb")), 150});
    const std::size_t first = figures.size();
    figures.insert(figures.end(), {
        {"open a 10,000-member document", {}, 100},
        {"Generate a 10,000-member class into the panes", {}, 100},
        {"save a 10,000-member document", {}, 100},
        {"add the 10th property", {}, 0},
        {"add the 100th property", {}, 0},
        {"add the 10,000th property", {}, 0},
        {"add the 100,000th property", {}, 0},
        {"preview: a change to the updated preview of a 1,000-member class", {}, 50},
        {"preview: a key typed into the class name of a 10,000-member class and the update it causes", {}, 50,
         true},
        {"preview: a key typed into the class name of a 10,000-member class to the updated preview", {}, 0},
        {"preview: a key typed into the class name beside 100,000 properties named class", {}, 50, true},
        {"preview: a key typed into a class name of 32,000 characters", {}, 50, true},
    });
    const std::size_t generated = figures.size();
    for (const int members : generateSizes)
        figures.push_back({"Generate a " + QLocale(QLocale::English).toString(members).toStdString() +
                               "-member class into the panes",
                           {}, 0});
    BenchInteraction interaction;
    for (int run = 0; run < runs; ++run) {
        const TApplicationWindows windows = createWindows(interaction, QString());
        TDesignerWindow* form = windows.designer.get();
        form->show();
        settle();
        figures[first + 0].ms.push_back(timed([&] {
            if (!form->OpenClassDocument(qs(tenThousand)))
                qFatal("open failed");
        }));
        figures[first + 1].ms.push_back(timed([&] { control<QPushButton>(form, "Button2")->click(); }));
        interaction.saveAs = dir.filePath(QStringLiteral("gespeichert.ztc"));
        figures[first + 2].ms.push_back(timed([&] { form->SaveClassDocument(); }));

        // Adding to a list is one row whatever its length. The figure includes the repaint: the 10th
        // row paints a list of ten, the 100th and every later one a list as full as the view shows.
        for (std::size_t i = 0; i < addedRows.size(); ++i)
            figures[first + 3 + i].ms.push_back(timedPropertyAdd(interaction, addDocuments[i], addedRows[i]));

        // The preview: from a change (a property added, as the person would) until it shows it.
        const TApplicationWindows previewed = createWindows(interaction, QString());
        TDesignerWindow* p = previewed.designer.get();
        p->show();
        settle();
        p->OpenClassDocument(qs(thousand));
        TPreviewDock* dock = shownPreview(p);
        control<QLineEdit>(p, "txtProperty")->setText(QStringLiteral("Neu%1").arg(run));
        choose(control<QComboBox>(p, "cboProDatatyp"), QStringLiteral("string"));
        choose(control<QComboBox>(p, "cboProAccess"), qs(kAccessReadWrite));
        figures[first + 7].ms.push_back(timed([&] {
            control<QPushButton>(p, "btnProperty")->click();
            if (!previewFollowed(dock))
                qFatal("the preview did not follow");
        }));

        // Typing: each key and the preview update it leads to; then the same from the key until the
        // preview shows it, the gathering wait included.
        p->OpenClassDocument(qs(tenThousand));
        if (!previewFollowed(dock))
            qFatal("the preview did not follow");
        auto* name = control<QLineEdit>(p, "txtKlassenname");
        name->setFocus();
        for (const char key : std::string("Haendler")) {
            figures[first + 8].ms.push_back(timed([&] {
                typeLetter(name, key);
                dock->updateNow();
            }));
        }
        for (const char key : std::string("Kunde")) {
            figures[first + 9].ms.push_back(timed([&] {
                typeLetter(name, key);
                if (!previewFollowed(dock))
                    qFatal("the preview did not follow");
            }));
        }
        if (!dock->pane()->text().contains(QStringLiteral("HaendlerKunde")))
            qFatal("the preview does not show the typed name");

        // Hostile designs: each key with the update it starts; the preview's work is off the key's path.
        for (const auto& [document, figure] : {std::pair{reservedWords, first + 10}, std::pair{longNamed, first + 11}}) {
            p->OpenClassDocument(qs(document));
            if (!previewFollowed(dock))
                qFatal("the preview did not follow");
            name->setFocus();
            name->end(false);
            for (const char key : std::string("Haendler")) {
                figures[figure].ms.push_back(timed([&] {
                    typeLetter(name, key);
                    dock->updateNow();
                    QCoreApplication::processEvents();
                }));
            }
            if (!previewFollowed(dock))
                qFatal("the preview did not follow");
        }
        dock->toggleAction()->trigger(); // the other figures are taken without it, as at a first start

        for (std::size_t i = 0; i < generateSizes.size(); ++i) {
            const TApplicationWindows sized = createWindows(interaction, QString());
            sized.designer->show();
            settle();
            if (!sized.designer->OpenClassDocument(qs(generateDocuments[i])))
                qFatal("open failed");
            settle();
            figures[generated + i].ms.push_back(
                timed([&] { control<QPushButton>(sized.designer.get(), "Button2")->click(); }));
        }
    }

    // Scrolling: page by page through the whole source pane, then jumps across it; each step
    // scrolls and paints synchronously.
    const TApplicationWindows windows = createWindows(interaction, QString());
    TDesignerWindow* form = windows.designer.get();
    form->resize(1024, 768);
    form->show();
    settle();
    form->OpenClassDocument(qs(bigPane));
    Figure generateBig{"Generate the class of the scrolled pane", {}};
    generateBig.ms.push_back(timed([&] { control<QPushButton>(form, "Button2")->click(); }));
    auto* pane = control<CodePane>(form, "quellcode");
    const int lines = pane->QsciScintilla::lines();
    generateBig.what = "Generate the " + std::to_string(lines) + "-line class into the panes";
    Figure frames{"one frame while the " + std::to_string(lines) + "-line pane scrolls", {}, 50, true};
    const int page = std::max(1, static_cast<int>(pane->SendScintilla(QsciScintilla::SCI_LINESONSCREEN)));
    for (int top = 0; top < lines; top += page)
        frames.ms.push_back(timed([&] {
            pane->setFirstVisibleLine(top);
            pane->viewport()->repaint();
        }));
    for (int jump = 0; jump < 200; ++jump)
        frames.ms.push_back(timed([&] {
            pane->setFirstVisibleLine(static_cast<int>((jump * 7919L) % lines));
            pane->viewport()->repaint();
        }));
    figures.push_back(generateBig);
    figures.push_back(frames);
    print(figures);
    for (std::size_t i = 1; i < generateSizes.size(); ++i)
        std::printf("Generate into the panes, %gx the members: %.1fx the time (median)\n",
                    double(generateSizes[i]) / generateSizes[i - 1],
                    median(figures[generated + i].ms) / median(figures[generated + i - 1].ms));
    for (std::size_t i = 0; i < frames.ms.size(); ++i)
        if (frames.ms[i] > 50)
            std::fprintf(stderr, "slow frame %zu: %.1f ms\n", i, frames.ms[i]);
    std::printf("Frames over 50 ms: %ld of %zu\n",
                static_cast<long>(std::count_if(frames.ms.begin(), frames.ms.end(), [](double ms) { return ms > 50; })),
                frames.ms.size());
    return 0;
}
