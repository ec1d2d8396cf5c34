#include "ui/CodePane.h"

#include "generators/Rules.h"
#include "ui/QtText.h"
#include "ui/StylerLexer.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontMetrics>

namespace zentaric::ui {
namespace {

bool isMonospace(const QFont& font)
{
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QStringLiteral("iiii")) == metrics.horizontalAdvance(QStringLiteral("MMMM"));
}

// Courier New, or what the system puts in its place; a proportional stand-in gives way to the
// platform's fixed font.
QFont paneFont()
{
    QFont font(QStringLiteral("Courier New"), 10);
    if (!isMonospace(font)) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(10);
    }
    return font;
}

constexpr int kRightMargin = 80;

} // namespace

CodePane::CodePane(const QString& objectName, QWidget* parent) : QsciScintilla(parent), lexer_(new StylerLexer(this))
{
    setObjectName(objectName);
    setUtf8(true);
    setEolMode(EolUnix);
    setEolVisibility(false);
    setWrapMode(WrapNone);
    setTabWidth(kTabWidth);
    setIndentationsUseTabs(false);
    setTabIndents(true);
    setBackspaceUnindents(false);
    setAutoIndent(true);
    setFolding(NoFoldStyle);
    setEdgeMode(EdgeLine);
    setEdgeColumn(kRightMargin);
    setEdgeColor(QColor(0xc0, 0xc0, 0xc0));
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setMarginWidth(2, 0);
    setCaretLineVisible(false);
    // The horizontal scroll bar follows the longest line instead of a fixed width.
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    setBraceMatching(NoBraceMatch);
    setFont(paneFont());
    setMarginsFont(paneFont());
    setPaper(Qt::white);
    setColor(Qt::black);

    lexer_->setStyler(TStyler::None, true, paneFont());
    setLexer(lexer_);
    setAutoCompletionSource(AcsAPIs);
    setAutoCompletionThreshold(3);
    setAutoCompletionCaseSensitivity(true);
    setCallTipsStyle(CallTipsNoContext);
    setCallTipsVisible(0);
    new StylerApis(lexer_); // the lexer owns it and hands it to the pane

    setLines(Lines{std::string{}});
}

void CodePane::setLines(const Lines& lines)
{
    std::string text;
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 1;
    text.reserve(size);
    for (const std::string& line : lines) {
        if (line.find('\t') == std::string::npos)
            text += line;
        else
            text += expandTabs(line);
        text += '\n';
    }
    setPaneText(text);
}

void CodePane::setPaneText(const std::string& text)
{
    // Straight into the editor, which keeps UTF-8: a pane of many megabytes is not copied through
    // QString and back. As QsciScintilla::setText, also into a read-only pane, with no undo.
    const bool readOnly = isReadOnly();
    if (readOnly)
        setReadOnly(false);
    // Each change notice hands the inserted text on for assistive tools, converted to UTF-16 as a
    // whole; with none listening, the pane tells of the new text once, as its signals.
    const bool quiet = !QAccessible::isActive();
    const long events = SendScintilla(SCI_GETMODEVENTMASK);
    if (quiet)
        SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    SendScintilla(SCI_SETTEXT, text.c_str());
    if (quiet)
        SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(events));
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    if (readOnly)
        setReadOnly(true);
    if (quiet) {
        emit textChanged();
        emit linesChanged();
    }
}

void CodePane::appendLines(const Lines& lines)
{
    QString added;
    // Text after the last break is a line of its own: it is ended before anything follows it.
    if (const QString all = text(); !all.isEmpty() && !all.endsWith(QLatin1Char('\n')))
        added += QLatin1Char('\n');
    for (const std::string& line : lines) {
        added += qs(expandTabs(line));
        added += QLatin1Char('\n');
    }
    append(added);
}

Lines CodePane::lines() const
{
    Lines out;
    const QString all = text();
    if (all.isEmpty())
        return out;
    const QStringList parts = all.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The break after the last line ends it; text after the last break is a line of its own.
        if (i == parts.size() - 1 && parts[i].isEmpty())
            break;
        QString line = parts[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        out.push_back(ss(line));
    }
    return out;
}

void CodePane::setStyler(TStyler styler, bool caseSensitive)
{
    lexer_->setStyler(styler, caseSensitive, paneFont());
    SendScintilla(SCI_STYLESETVISIBLE, static_cast<unsigned long>(StylerLexer::Hidden), 0L);
    // Scintilla restyles what it shows once the document's styles are cleared.
    recolor();
}

void CodePane::limitShownLineLength(int bytes)
{
    lexer_->setShownLineLength(bytes);
    SendScintilla(SCI_STYLESETVISIBLE, static_cast<unsigned long>(StylerLexer::Hidden), 0L);
    recolor();
}

TStyler CodePane::styler() const { return lexer_->styler(); }
bool CodePane::caseSensitive() const { return lexer_->caseSensitive(); }

void CodePane::showLineNumbers()
{
    setMarginType(0, NumberMargin);
    setMarginLineNumbers(0, true);
    setMarginWidth(0, QStringLiteral("9999") + QLatin1Char(' ')); // four digits and a little room
}

QByteArray CodePane::fromMimeData(const QMimeData* source, bool& rectangular) const
{
    QByteArray text = QsciScintilla::fromMimeData(source, rectangular);
    text.replace('\t', QByteArray(kTabWidth, ' '));
    return text;
}

} // namespace zentaric::ui
