#pragma once

// Draws one of the three stylers in a code pane: comments, strings, numbers, symbols and keyword
// groups, keywords compared with or without case. Styles only the lines Scintilla asks for; a
// block comment's state is carried from line to line in Scintilla's line states.

#include "model/LanguageProfile.h"

#include <Qsci/qsciabstractapis.h>
#include <Qsci/qscilexercustom.h>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QSet>
#include <QStringList>

#include <vector>

namespace zentaric::ui {

struct TLexerStyle {
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
};

// One styler as the lexer draws it, converted from the core's styler definition.
struct TLexerData {
    QString name;
    QByteArray lineComment;
    QByteArray blockCommentOpen;
    QByteArray blockCommentClose;
    QByteArray hexPrefix;
    TLexerStyle comment;
    TLexerStyle number;
    struct Quote {
        char delimiter;
        TLexerStyle style;
    };
    std::vector<Quote> quotes;
    QByteArray symbols;
    TLexerStyle symbol;
    struct KeywordGroup {
        TLexerStyle style;
        QList<QByteArray> words;
    };
    std::vector<KeywordGroup> keywordGroups;
    bool preprocessorLines = false;
    TLexerStyle preprocessor;
    QStringList completionWords;
    QStringList parameterHints; // "Name(parameters)" as the call tip shows it
};

TLexerData lexerData(TStyler styler);

class StylerLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit StylerLexer(QObject* parent = nullptr);

    void setStyler(TStyler styler, bool caseSensitive, const QFont& font);
    TStyler styler() const { return styler_; }

    const char* language() const override;
    QString description(int style) const override;
    bool caseSensitive() const override { return caseSensitive_; }
    void styleText(int start, int end) override;

    const TLexerData& data() const { return data_; }

    // Bytes of a line drawn at most; the rest of a longer line is styled Hidden. 0: no limit.
    void setShownLineLength(int bytes) { shownLineLength_ = bytes; }

    enum Style {
        Default = 0,
        Comment,
        Number,
        Symbol,
        FirstString,
        FirstKeywordGroup = FirstString + 4,
        Preprocessor = FirstKeywordGroup + 3,
        Hidden, // neither drawn nor measured
    };

private:
    int keywordStyle(const QByteArray& word) const;
    void applyStyles(const QFont& font);

    TStyler styler_ = TStyler::None;
    bool caseSensitive_ = true;
    int shownLineLength_ = 0;
    TLexerData data_;
    QByteArray languageName_;
    std::vector<QSet<QByteArray>> keywords_; // per group; upper case when case-insensitive
};

// The styler's auto-completion words and parameter hints, answered without a worker thread.
class StylerApis : public QsciAbstractAPIs {
    Q_OBJECT
public:
    explicit StylerApis(StylerLexer* lexer);
    void updateAutoCompletionList(const QStringList& context, QStringList& list) override;
    QStringList callTips(const QStringList& context, int commas, QsciScintilla::CallTipsStyle style,
                         QList<int>& shifts) override;

private:
    const StylerLexer* lexer_;
};

} // namespace zentaric::ui
