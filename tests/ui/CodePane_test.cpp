/*
 * Drives the code pane as a real widget and checks the text it holds, the style of its bytes and
 * the words it offers while typing. The style tests set a styler and some lines, then a helper has
 * Scintilla colour the whole text and turns one line's style numbers into a string of letters that
 * is compared with the expected one. The tests build their own panes, so only the application font
 * and the clipboard carry over from one test to the next.
 */
#include "ui/CodePane.h"
#include "ui/StylerLexer.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QtTest>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

namespace {

// One character per byte of a line: '.' plain, c comment, n number, s symbol, 1 and 2 the string
// delimiters in the styler's order, A B C the keyword groups, p a preprocessor line, h hidden.
QString styles(CodePane& pane, int line)
{
    // Scintilla styles lazily, when text is painted, and these panes are not shown. Colouring from
    // 0 to -1, the end of the text, makes the styles valid before they are read.
    pane.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    const long from = pane.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The line end position lies before the line break, so the result has one letter per byte of
    // visible text. A character of two bytes in UTF-8 gives two letters.
    const long to = pane.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    // The index in this string is the style number: 0 is '.', 3 is 's', 8 to 10 are A to C, 12 is
    // 'h'. The two underscores hold the places of 6 and 7, so the string must change together with
    // the lexer's style numbers.
    const QString codes = u".cns12__ABCph"_s;
    QString out;
    for (long pos = from; pos < to; ++pos) {
        const long style = pane.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(pos));
        // A number beyond the string, 13 or more, becomes '?' and shows up in the failed
        // comparison instead of being read out of range.
        out += style < codes.size() ? codes[style] : u'?';
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// slot of the same name without that ending.
class CodePaneTest : public QObject {
    Q_OBJECT

private slots:
    // Zero lines and one empty line must stay distinct: a new pane holds one empty line, clear()
    // leaves none, and setLines() keeps whichever of the two it was given.
    void noLinesDiffersFromOneEmptyLine()
    {
        CodePane pane(u"pane"_s);
        QCOMPARE(pane.lines(), Lines{""});
        pane.clear();
        QCOMPARE(pane.lines(), Lines{});
        // A tab becomes four blanks whatever its column. After "a" a tab stop would be three
        // blanks away, yet four are expected, and two tabs give eight.
        pane.setLines({"a\tb", "", "\t\tc"});
        QCOMPARE(pane.lines(), (Lines{"a    b", "", "        c"}));
        pane.setLines({""});
        QCOMPARE(pane.lines(), Lines{""});
        pane.setLines({});
        QCOMPARE(pane.lines(), Lines{});
        pane.setText(u"ohne Zeilenende"_s); // text typed after the last break is a line of its own
        QCOMPARE(pane.lines(), Lines{"ohne Zeilenende"});
    }

    // Generate and the code blocks set a pane's text whole: what the pane then holds, that it
    // tells those who watch it (the live preview), and that it stays as read-only as it was.
    void textSetWholeReplacesTheTextAndIsTold()
    {
        // Read-only bars typing but not text set by the program, so both states must take the new
        // text and keep their flag.
        for (const bool readOnly : {false, true}) {
            CodePane pane(u"pane"_s);
            pane.setReadOnly(readOnly);
            QSignalSpy changed(&pane, &QsciScintilla::textChanged);
            pane.setLines({"\tGröße = 1;", "", "// Ü"});
            QCOMPARE(pane.lines(), (Lines{"    Größe = 1;", "", "// Ü"}));
            QVERIFY(!changed.isEmpty());
            // Setting the whole text leaves nothing to undo, so an undo cannot bring the previous
            // text back.
            QVERIFY(!pane.isUndoAvailable());
            QCOMPARE(pane.isReadOnly(), readOnly);

            // Emptied so that the signal found below can only come from setPaneText().
            changed.clear();
            pane.setPaneText("namespace A\n{\n}\n");
            QCOMPARE(pane.lines(), (Lines{"namespace A", "{", "}"}));
            // The qualified call is needed because the pane's own lines() hides the base class's
            // count. The same text gives three lines there and four here.
            QCOMPARE(pane.QsciScintilla::lines(), 4); // the break after the last line opens an empty one
            QVERIFY(!changed.isEmpty());
        }
    }

    void typedAndPastedTabsBecomeFourBlanks()
    {
        CodePane pane(u"pane"_s);
        pane.clear();
        // The key must arrive as text and not move the focus to another control.
        QTest::keyClick(&pane, Qt::Key_Tab);
        QTest::keyClicks(&pane, u"x"_s);
        QCOMPARE(pane.lines(), Lines{"    x"});

        pane.clear();
        // The break at the end of the pasted text does not add an empty line to what lines()
        // returns.
        QApplication::clipboard()->setText(u"a\tb\n"_s);
        pane.paste();
        QCOMPARE(pane.lines(), Lines{"a    b"});
    }

    void drawsInAFixedFont()
    {
        // Set before the pane is built, so a pane that took its font from the application would
        // fail here. The font stays set for the tests that run later.
        QApplication::setFont(QFont(u"Tahoma"_s, 8)); // the windows' font must not reach the panes
        CodePane pane(u"pane"_s);
        pane.setStyler(TStyler::Pascal, true);
        const QFont font = pane.lexer()->font(StylerLexer::Default);
        const QFontMetrics metrics(font);
        // Four narrow and four wide letters have equal widths only in a fixed font.
        QCOMPARE(metrics.horizontalAdvance(u"iiii"_s), metrics.horizontalAdvance(u"MMMM"_s));
        QCOMPARE(font.pointSize(), 10);
        const QFont keyword = pane.lexer()->font(StylerLexer::FirstKeywordGroup);
        QVERIFY(keyword.bold());
        QCOMPARE(keyword.family(), font.family());
    }

    // A row holds a styler, its case rule, a line of code and the letters expected for it. In "int
    // x = 0x1F;" the keyword gives AAA, the name a dot, the number nnnn, and blanks count as
    // symbols like '=' and ';'.
    void stylersDrawTheirTokens_data()
    {
        QTest::addColumn<int>("styler");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        const int cs = static_cast<int>(TStyler::CSharp);
        const int pascal = static_cast<int>(TStyler::Pascal);
        const int basic = static_cast<int>(TStyler::Basic);
        QTest::newRow("C# keyword, hex number, line comment")
            << cs << true << u"int x = 0x1F; // ok"_s << u"AAAs.sssnnnnssccccc"_s;
        // The '#' belongs to the marker, which is a word of the second keyword group, while the
        // region's name stays plain.
        QTest::newRow("C# region marker") << cs << true << u"#region Felder"_s << u"BBBBBBBs......"_s;
        QTest::newRow("C# both string delimiters") << cs << true << u"'a' \"b\""_s << u"111s222"_s;
        QTest::newRow("C# keywords keep their case") << cs << true << u"Int int"_s << u"...sAAA"_s;
        QTest::newRow("Pascal hex and block comment") << pascal << true << u"$FF {x} BEGIN"_s << u"nnnscccsAAAAA"_s;
        // The Pascal word is known as BEGIN, as the row above shows, so the lower-case form counts
        // only when case is ignored.
        QTest::newRow("Pascal case-sensitive") << pascal << true << u"begin"_s << u"....."_s;
        QTest::newRow("Pascal case-insensitive") << pascal << false << u"begin"_s << u"AAAAA"_s;
        // The apostrophe opens a comment in Basic, whereas it delimits a string for the C# styler.
        QTest::newRow("Basic in any case") << basic << false << u"dim Dim 12 ' rest"_s << u"AAAsAAAsnnscccccc"_s;
        const int cpp = static_cast<int>(TStyler::Cpp);
        QTest::newRow("C++ keyword, hex number, line comment")
            << cpp << true << u"int x = 0x1F; // ok"_s << u"AAAs.sssnnnnssccccc"_s;
        QTest::newRow("C++ keywords keep their case") << cpp << true << u"Class class nullptr"_s
                                                        << u".....sAAAAAsAAAAAAA"_s;
        // The blank before the comment still has the preprocessor style: seven letters p for
        // "#endif ", then six c.
        QTest::newRow("C++ preprocessor line up to its comment")
            << cpp << true << u"#endif // K_H"_s << u"pppppppcccccc"_s;
        // The indent stays a symbol, and the quoted name takes the preprocessor style rather than
        // that of a string.
        QTest::newRow("C++ indented include with a string") << cpp << true << u"  #include \"a.h\""_s
                                                              << u"sspppppppppppppp"_s;
        QTest::newRow("C++ '#' inside a line is no directive") << cpp << true << u"x #y"_s << u".s.."_s;
        QTest::newRow("C++ block comment and decimal") << cpp << true << u"/* a */ 1.5"_s << u"cccccccsnnn"_s;
        QTest::newRow("C++ both string delimiters") << cpp << true << u"'a' \"b\""_s << u"111s222"_s;
        // Here "#if" is a word of the third keyword group, and the rest of the line is styled as
        // usual.
        QTest::newRow("C# has no preprocessor lines") << cs << true << u"#if X"_s << u"CCCs."_s;
        QTest::newRow("no styler") << static_cast<int>(TStyler::None) << true << u"int x // y"_s << u".........."_s;
    }

    void stylersDrawTheirTokens()
    {
        QFETCH(int, styler);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, line);
        QFETCH(QString, expected);
        CodePane pane(u"pane"_s);
        // The styler travels through the table as an int, so that the column needs no metatype of
        // its own, and is cast back here.
        pane.setStyler(static_cast<TStyler>(styler), caseSensitive);
        pane.setLines({line.toStdString()});
        QCOMPARE(styles(pane, 0), expected);
    }

    void aLineLongerThanTheLimitShowsOnlyItsBeginningAndKeepsItsText()
    {
        CodePane pane(u"pane"_s);
        pane.setStyler(TStyler::CSharp, true);
        pane.limitShownLineLength(4);
        // "ä" takes the bytes 3 and 4 of its line: the cut moves before it, not into it.
        const Lines lines{"int x = 1;", "int", "abcä", "/* lang", "int */"};
        pane.setLines(lines);
        // Ten bytes with a limit of four: "int " keeps its styles and the six bytes after it are
        // hidden.
        QCOMPARE(styles(pane, 0), u"AAAshhhhhh"_s);
        QCOMPARE(styles(pane, 1), u"AAA"_s);
        QCOMPARE(styles(pane, 2), u"...hh"_s);
        QCOMPARE(styles(pane, 4), u"cccchh"_s); // the comment goes on behind the cut
        QCOMPARE(pane.SendScintilla(QsciScintillaBase::SCI_STYLEGETVISIBLE, static_cast<unsigned long>(StylerLexer::Hidden)), 0L);
        // Hiding is only a style, so the text read back is complete.
        QCOMPARE(pane.lines(), lines);

        pane.setStyler(TStyler::Basic, false); // a new styler keeps the limit and the hidden look
        // Basic does not know "int" as a keyword, so the plain letters prove that the new styler
        // is in force.
        QCOMPARE(styles(pane, 1), u"..."_s);
        QCOMPARE(styles(pane, 0), u"...shhhhhh"_s);
        QCOMPARE(pane.SendScintilla(QsciScintillaBase::SCI_STYLEGETVISIBLE, static_cast<unsigned long>(StylerLexer::Hidden)), 0L);
    }

    void aBlockCommentCarriesOverLinesAndFollowsEdits()
    {
        CodePane pane(u"pane"_s);
        pane.setStyler(TStyler::CSharp, true);
        pane.setLines({"x /* a", "b */ int", "int"});
        QCOMPARE(styles(pane, 0), u".scccc"_s);
        QCOMPARE(styles(pane, 1), u"ccccsAAA"_s);
        QCOMPARE(styles(pane, 2), u"AAA"_s);

        pane.insertAt(u"/*"_s, 2, 0); // an edit above restyles the lines below it
        QCOMPARE(styles(pane, 2), u"ccccc"_s);
        // Taking the two characters out again must end the comment, so a state remembered for the
        // line may not outlive the edit.
        pane.setSelection(2, 0, 2, 2);
        pane.removeSelectedText();
        QCOMPARE(styles(pane, 2), u"AAA"_s);
    }

    void completionWordsAndParameterHintsComeFromTheStyler()
    {
        CodePane pane(u"pane"_s);
        pane.setStyler(TStyler::Pascal, true);
        QsciAbstractAPIs* apis = pane.lexer()->apis();
        QVERIFY(apis);
        QStringList words;
        // The last entry of the first list is the beginning typed so far; "Show" must yield the
        // one Pascal word that starts with it.
        apis->updateAutoCompletionList({u"Show"_s}, words);
        QCOMPARE(words, QStringList{u"ShowMessage"_s});
        QList<int> shifts;
        QCOMPARE(apis->callTips({u"ShowMessage"_s}, 0, QsciScintilla::CallTipsNoContext, shifts),
                 QStringList{u"ShowMessage(const Msg: string);"_s});

        pane.setStyler(TStyler::CSharp, true);
        words.clear();
        // The pointer fetched under the Pascal styler is used again here: changing the styler must
        // keep this object alive and exchange its words.
        apis->updateAutoCompletionList({u"na"_s}, words);
        QCOMPARE(words, QStringList{u"namespace"_s});
    }
};

// Builds a QApplication first, which widgets, fonts and the clipboard need.
QTEST_MAIN(CodePaneTest)
#include "CodePane_test.moc"
