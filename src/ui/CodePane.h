#pragma once

// A code pane: a list of lines in a syntax-highlighting editor. The text is the lines, each ended
// by a line break, so a pane without lines ("") and a pane with one empty line ("\n") differ, as the
// code-block rule needs. Tabs are stored as four blanks, also when the person types or pastes one.

#include "model/ClassModel.h"
#include "model/LanguageProfile.h"

#include <Qsci/qsciscintilla.h>

namespace zentaric::ui {

class StylerLexer;

class CodePane : public QsciScintilla {
    Q_OBJECT
public:
    explicit CodePane(const QString& objectName, QWidget* parent = nullptr);

    void setLines(const Lines& lines);
    // The pane's whole text in UTF-8, its lines each ended by a line feed and without tabs, as
    // PaneWriter hands it on: given to the editor as it is.
    void setPaneText(const std::string& text);
    Lines lines() const;
    // Adds lines after the last one, as the generators of the dialogs do.
    void appendLines(const Lines& lines);
    // clear() (inherited) leaves the pane without lines.

    void setStyler(TStyler styler, bool caseSensitive);
    TStyler styler() const;
    bool caseSensitive() const;

    // A line longer than BYTES shows only its beginning; the text stays whole (text(), copying).
    // Scintilla measures every character of a line it draws, on each change of the line.
    void limitShownLineLength(int bytes);

    // The gutter with line numbers, four digits wide.
    void showLineNumbers();

protected:
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

private:
    StylerLexer* lexer_;
};

} // namespace zentaric::ui
