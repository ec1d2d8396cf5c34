/*
 * Builds the designer's main window and moves its contents between widgets, dialogs and a
 * TClassModel. The constructor creates the pages, records the controls that language profiles
 * switch, and wires the commands; attachDialogs must follow before the first show, because
 * FormShow and SpracheSelect use those dialogs. SpracheSelect adapts boxes, labels and panes to
 * the chosen language. classModel collects the state that generation, saving and the status dialog
 * work from, and writeClassModel puts a loaded document back. The widgets themselves are the
 * store: no separate model is kept between commands.
 */
#include "ui/Unit1.h"

#include "documents/ClassDocument.h"
#include "generators/Generation.h"
#include "model/DesignerChecks.h"
#include "ui/About.h"
#include "ui/CodePane.h"
#include "ui/OKCANCL2.h"
#include "ui/PlainTextPrint.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/UserInteraction.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Q_INIT_RESOURCE declares a function and must be used outside any namespace, which is why this
// helper stands before the namespace opens.
static void initZentaricResources() { Q_INIT_RESOURCE(zentaric); }

namespace zentaric::ui {
namespace {

// Indexed by the position of a caption in languageCaptions(). The order must match that list, and
// a further language needs its icon here too, since buildToolBar reads one entry per caption
// without a bound check of its own.
const char* const kLanguageIcons[] = {
    ":/zentaric/lang-vb6.svg",    ":/zentaric/lang-vbnet.svg",     ":/zentaric/lang-csharp.svg",
    ":/zentaric/lang-delphi7.svg", ":/zentaric/lang-delphi2007.svg", ":/zentaric/lang-delphinet.svg",
    ":/zentaric/lang-java.svg",    ":/zentaric/lang-cpp.svg",
};

// Shared by opening and saving so that both offer the same filter and default suffix. Only saving
// asks before overwriting.
TFileDialogOptions documentDialog(const QString& title, bool confirmOverwrite)
{
    return {title, QStringLiteral("Zentaric Klasse (*.ztc);;Alle Dateien (*.*)"), QStringLiteral("ztc"),
            confirmOverwrite};
}

QIcon icon(const char* path) { return QIcon(QString::fromLatin1(path)); }

// The bar shows icons without text, so the hint serves as both tooltip and accessible name.
// TabFocus lets the keyboard reach the button, while a mouse click leaves the focus in the field
// being edited.
QToolButton* makeToolButton(QToolBar* bar, const QString& objectName, const QString& hint, const char* iconPath)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(objectName);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIcon(icon(iconPath));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    bar->addWidget(button);
    return button;
}

QAction* makeAction(QMenu* menu, const QString& objectName, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    return action;
}

// The hint shows as the tooltip and is what a screen reader says.
template <class W>
W* withHint(W* widget, const QString& hint)
{
    widget->setToolTip(hint);
    // A name given earlier stays; the hint only fills a gap.
    if (widget->accessibleName().isEmpty())
        widget->setAccessibleName(hint);
    return widget;
}

QWidget* newPage(const QString& objectName, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(objectName);
    return page;
}

} // namespace

// The order matters. PageControl1 must exist before buildDesignerPage, which uses it as parent;
// the control lookup and connectCommands come last because they need the finished widgets. No
// language is selected here: that waits for FormShow, once the dialogs are attached.
TForm1::TForm1(IUserInteraction& interaction, QWidget* parent) : QMainWindow(parent), ui_(interaction)
{
    initZentaricResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zentaric 2.0"));
    setWindowIcon(QIcon(QStringLiteral(":/zentaric/zentaric.svg")));
    // PrintPane passes this window font on to printPlainText, so a change here affects printed
    // pages as well.
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    buildMenu();
    buildToolBar();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Seiten"));
    setCentralWidget(PageControl1);
    PageControl1->addTab(buildDesignerPage(), QStringLiteral("UML Diagramm"));

    auto* sourcePage = newPage(QStringLiteral("TabSheet2"), PageControl1);
    quellcode = new CodePane(QStringLiteral("quellcode"), sourcePage);
    quellcode->setAccessibleName(QStringLiteral("Klassencode"));
    quellcode->showLineNumbers();
    auto* sourceLayout = new QVBoxLayout(sourcePage);
    sourceLayout->setContentsMargins(2, 2, 2, 2);
    sourceLayout->addWidget(quellcode);
    PageControl1->addTab(sourcePage, QStringLiteral("Klassencode"));

    auto* examplePage = newPage(QStringLiteral("TabSheet3"), PageControl1);
    Example = new CodePane(QStringLiteral("Example"), examplePage);
    Example->setAccessibleName(QStringLiteral("Beispiel Deklaration"));
    Example->setStyler(TStyler::CSharp, true);
    // Never placed in a layout and kept hidden. PrintPane loads the text into it and prints from
    // its document, so the visible panes are not touched.
    hiddenRich = new QPlainTextEdit(examplePage);
    hiddenRich->setObjectName(QStringLiteral("hiddenRich"));
    hiddenRich->setAccessibleName(QStringLiteral("Druckvorlage"));
    hiddenRich->hide();
    auto* exampleLayout = new QVBoxLayout(examplePage);
    exampleLayout->setContentsMargins(2, 2, 2, 2);
    exampleLayout->addWidget(Example);
    PageControl1->addTab(examplePage, QStringLiteral("Beispiel Deklaration"));

    // Resolves the control names used by the profiles once, so SpracheSelect can look them up by
    // name. The search also descends into dialogs that are children of this window, where the same
    // object name may occur; comparing window() with this keeps only the main window's own
    // controls. A name without a match must not remain, because SpracheSelect dereferences the
    // result.
    for (const std::string& name : profileControlNames()) {
        for (QWidget* control : findChildren<QWidget*>(qs(name)))
            if (control->window() == this)
                profileControls_.insert(qs(name), control);
        Q_ASSERT_X(profileControls_.contains(qs(name)), "TForm1", name.c_str());
    }
    // Before the first profile the dialogs that depend on a language cannot be opened.
    for (QWidget* w : {static_cast<QWidget*>(btnEvents), static_cast<QWidget*>(ToolButton1),
                       static_cast<QWidget*>(btnEnum), static_cast<QWidget*>(ToolButton7),
                       static_cast<QWidget*>(btnStruct), static_cast<QWidget*>(ToolButton11)})
        w->setEnabled(false);

    connectCommands();
    connectExportCommands();
    // The height is that of the content without the menu bar, so the bar's own height is added.
    resize(925, 833 + menuBar()->sizeHint().height());
}

// Only creates the entries and keeps them in members. The connections are made once the rest of
// the window exists.
void TForm1::buildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("Datei1"));
    NeueKlasse1 = makeAction(file, QStringLiteral("NeueKlasse1"), QStringLiteral("Neue Klasse"));
    Einstellungenladen1 = makeAction(file, QStringLiteral("Einstellungenladen1"), QStringLiteral("Klasse öffnen"));
    file->addSeparator();
    AlleEinstellungenspeichern1 =
        makeAction(file, QStringLiteral("AlleEinstellungenspeichern1"), QStringLiteral("Klasse speichern"));
    Klassenspeichern1 = makeAction(file, QStringLiteral("Klassenspeichern1"), QStringLiteral("Als Klassen exportieren"));
    file->addSeparator();
    Quelltextdrucken1 = makeAction(file, QStringLiteral("Quelltextdrucken1"), QStringLiteral("Quelltext drucken"));
    Deklarationdrucken1 =
        makeAction(file, QStringLiteral("Deklarationdrucken1"), QStringLiteral("Deklaration drucken"));
    file->addSeparator();
    Beenden1 = makeAction(file, QStringLiteral("Beenden1"), QStringLiteral("&Beenden"));

    QMenu* compiler = menuBar()->addMenu(QStringLiteral("&Compiler"));
    compiler->setObjectName(QStringLiteral("Compiler1"));
    Einstellungen1 = makeAction(compiler, QStringLiteral("Einstellungen1"), QStringLiteral("Einstellungen"));

    QMenu* info = menuBar()->addMenu(QStringLiteral("&Info"));
    info->setObjectName(QStringLiteral("Info2"));
    Info1 = makeAction(info, QStringLiteral("Info1"), QStringLiteral("Info"));
}

// Must run before the constructor disables ToolButton1, ToolButton7 and ToolButton11, which are
// created here.
void TForm1::buildToolBar()
{
    auto* bar = new QToolBar(QStringLiteral("Werkzeugleiste"), this);
    bar->setObjectName(QStringLiteral("ToolBar2"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(20, 20));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, bar);

    Sprache = new QComboBox(bar);
    Sprache->setObjectName(QStringLiteral("Sprache"));
    // The position in this box is the language index: languageProfile, languageFromIndex and the
    // casts from TTargetLanguage all rely on it. Sorting the entries would select wrong profiles.
    const auto& captions = languageCaptions();
    for (std::size_t i = 0; i < captions.size(); ++i)
        Sprache->addItem(icon(kLanguageIcons[i]), qs(captions[i]));
    // A combo box selects its first item by itself when items are added. Going back to -1 leaves
    // the box without a language until FormShow picks one.
    Sprache->setCurrentIndex(-1);
    Sprache->setFixedWidth(234);
    Sprache->setIconSize(QSize(16, 16));
    withHint(Sprache, QStringLiteral("Bitte Programmiersprache wählen"));
    bar->addWidget(Sprache);
    bar->addSeparator();
    ToolButton4 = makeToolButton(bar, QStringLiteral("ToolButton4"), QStringLiteral("Klasse öffnen"), ":/zentaric/open.svg");
    ToolButton5 = makeToolButton(bar, QStringLiteral("ToolButton5"), QStringLiteral("Klasse speichern"), ":/zentaric/save.svg");
    bar->addSeparator();
    ToolButton8 = makeToolButton(bar, QStringLiteral("ToolButton8"), QStringLiteral("Quelltext generieren"),
                                 ":/zentaric/generate.svg");
    ToolButton10 = makeToolButton(bar, QStringLiteral("ToolButton10"), QStringLiteral("Als Klasse exportieren"),
                                  ":/zentaric/export.svg");
    tbtn_Compile = makeToolButton(bar, QStringLiteral("tbtn_Compile"), QStringLiteral("Kompilieren"),
                                  ":/zentaric/compile.svg");
    bar->addSeparator();
    ToolButton1 = makeToolButton(bar, QStringLiteral("ToolButton1"), QStringLiteral("Ereignisse eingeben"),
                                 ":/zentaric/events.svg");
    ToolButton7 = makeToolButton(bar, QStringLiteral("ToolButton7"), QStringLiteral("Enum"), ":/zentaric/enum.svg");
    ToolButton11 = makeToolButton(bar, QStringLiteral("ToolButton11"), QStringLiteral("Struct(ure)"),
                                  ":/zentaric/struct.svg");
}

// Puts the two lists on the left and the input tabs on the right. It also creates the widgets that
// profiles enable, that connectCommands wires and that classModel reads, so it has to run before
// those are used.
QWidget* TForm1::buildDesignerPage()
{
    auto* page = newPage(QStringLiteral("TabSheet1"), PageControl1);
    auto* split = new QSplitter(Qt::Horizontal, page);
    split->setObjectName(QStringLiteral("Splitter1"));
    split->setChildrenCollapsible(false);

    auto* lists = new QSplitter(Qt::Vertical, split);
    lists->setChildrenCollapsible(false);
    // The column order is also the data order: classModel reads cells 0 to 2 as name, data type
    // and access, and btnPropertyClick and writeClassModel append them that way. Moving a column
    // means changing all three.
    Eigenschaften = new TReportList(QStringLiteral("Eigenschaften"),
                                    {{QStringLiteral("Name der Eigenschaft"), 182},
                                     {QStringLiteral("Datentyp"), 68},
                                     {QStringLiteral("Zugriffsart"), 108}},
                                    lists);
    withHint(Eigenschaften, QStringLiteral("Eigenschaften/Attribute"));
    EigenschaftLoeschen = Eigenschaften->addMenuEntry(QStringLiteral("Eintraglschen1"), QStringLiteral("Eintrag löschen"));
    EigenschaftenStatus = Eigenschaften->addMenuEntry(QStringLiteral("Status1"), QStringLiteral("Status"));
    EigenschaftenLeeren =
        Eigenschaften->addMenuEntry(QStringLiteral("KompletteListelschen1"), QStringLiteral("Komplette Liste löschen"));

    // Same rule with five columns: name, access level, return value, parameters and modifier are
    // read by position in classModel and appended in that order by btnMethodeClick and
    // writeClassModel.
    Methoden = new TReportList(QStringLiteral("Methoden"),
                               {{QStringLiteral("Name der Methode / Funktion"), 186},
                                {QStringLiteral("Zugriffsebene"), 90},
                                {QStringLiteral("Rückgabewert"), 97},
                                {QStringLiteral("Übergabe Parameter"), 298},
                                {QStringLiteral("Modifier"), 100}},
                               lists);
    withHint(Methoden, QStringLiteral("Methoden/Funktionen und Prozeduren"));
    MethodeLoeschen = Methoden->addMenuEntry(QStringLiteral("Eintragkschen1"), QStringLiteral("Eintrag köschen"));
    MethodenLeeren = Methoden->addMenuEntry(QStringLiteral("Listelschen1"), QStringLiteral("Liste löschen"));
    MethodenStatus = Methoden->addMenuEntry(QStringLiteral("Status2"), QStringLiteral("Status"));
    // The keyboard reaches the pop-up entries through the context-menu key; Delete removes a row.
    for (QAction* remove : {EigenschaftLoeschen, MethodeLoeschen}) {
        // Both lists use the same key. WidgetShortcut ties it to the focused list; a window-wide
        // shortcut would be ambiguous between the two and would compete with Delete in the text
        // fields.
        remove->setShortcut(QKeySequence::Delete);
        remove->setShortcutContext(Qt::WidgetShortcut);
    }

    tabFunktionen = new QTabWidget(split);
    tabFunktionen->setObjectName(QStringLiteral("tabFunktionen"));
    tabFunktionen->setAccessibleName(QStringLiteral("Funktionen"));
    tabFunktionen->setUsesScrollButtons(false);
    tabFunktionen->addTab(buildClassPage(), QStringLiteral("Klasse"));
    tabFunktionen->addTab(buildPropertyPage(), QStringLiteral("Eigenschaften"));
    tabFunktionen->addTab(buildMethodPage(), QStringLiteral("Methoden"));
    // The call assigns btnEnum and memEnum through its reference parameters, so neither may be
    // used before this point. The same goes for btnStruct and memStruct in the next call.
    tabFunktionen->addTab(buildCodeBlockPage(btnEnum, QStringLiteral("btnEnum"),
                                             QStringLiteral("Enumeration erstellen / ändern"), memEnum,
                                             QStringLiteral("memEnum")),
                          QStringLiteral("Enumeration"));
    tabFunktionen->addTab(buildCodeBlockPage(btnStruct, QStringLiteral("btnStruct"),
                                             QStringLiteral("Struct(ure) erstellen/ ändern"), memStruct,
                                             QStringLiteral("memStruct")),
                          QStringLiteral("Structure"));
    memEnum->setAccessibleName(QStringLiteral("Enumeration"));
    memStruct->setAccessibleName(QStringLiteral("Structure"));
    // All five tabs on one row.
    tabFunktionen->setMinimumWidth(tabFunktionen->tabBar()->sizeHint().width() + 8);

    split->addWidget(lists);
    split->addWidget(tabFunktionen);
    // When the window grows, the extra width goes to the lists; the input tabs keep theirs.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    // Shares out the initial window width of 925: if the tabs need 300, the lists start with 625.
    split->setSizes({925 - tabFunktionen->minimumWidth(), tabFunktionen->minimumWidth()});

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);
    return page;
}

// cboModi and cboZugriffebene start empty because their entries depend on the language;
// SpracheSelect fills them from the profile.
QWidget* TForm1::buildClassPage()
{
    auto* page = newPage(QStringLiteral("tabKlasse"), tabFunktionen);
    auto* layout = new QVBoxLayout(page);

    txtKlassenname = withHint(makeEdit(QStringLiteral("txtKlassenname"), page), QStringLiteral("Klassennamen eingeben"));
    QFont big(QStringLiteral("Tahoma"), 12);
    big.setBold(true);
    txtKlassenname->setFont(big);
    layout->addWidget(makeLabel(QStringLiteral("Klassenname"), txtKlassenname, page));
    layout->addWidget(txtKlassenname);

    txtErben = makeEdit(QStringLiteral("txtErben"), page);
    layout->addWidget(makeLabel(QStringLiteral("Erbt von:"), txtErben, page));
    layout->addWidget(txtErben);

    cboModi = makeEditableBox(QStringLiteral("cboModi"), {}, page);
    layout->addWidget(makeLabel(QStringLiteral("Modifier für Klasse"), cboModi, page));
    layout->addWidget(cboModi);

    // Position equals the TCommentStyle value: classModel and selectedCommentStyle cast the index
    // directly, and writeClassModel casts back. The captions must therefore stay in the order of
    // the enum.
    cboKommentare = makeFixedBox(QStringLiteral("cboKommentare"), qsList(commentStyleCaptions()), page);
    layout->addWidget(makeLabel(QStringLiteral("Kommentarform"), cboKommentare, page));
    layout->addWidget(cboKommentare);

    cboZugriffebene = makeEditableBox(QStringLiteral("cboZugriffebene"), {}, page);
    layout->addWidget(makeLabel(QStringLiteral("Zugriffsebene für Klasse"), cboZugriffebene, page));
    layout->addWidget(cboZugriffebene);

    chkToDo = makeCheckBox(QStringLiteral("chkToDo"), QStringLiteral("ToDo Kommentare setzten"), page);
    layout->addWidget(chkToDo);
    layout->addSpacing(12);

    Button2 = makeButton(QStringLiteral("Button2"), QStringLiteral("&Generate"), page);
    QFont bold = Button2->font();
    bold.setBold(true);
    Button2->setFont(bold);
    Button2->setCursor(Qt::PointingHandCursor);
    Button2->setMinimumHeight(32);
    layout->addWidget(Button2);
    // A starting caption only; SpracheSelect replaces it when the profile brings its own namespace
    // labels.
    btnNameSpace = makeButton(QStringLiteral("btnNameSpace"), qs(initialNamespaceLabels().buttonCaption), page);
    layout->addWidget(btnNameSpace);
    btnEvents = makeButton(QStringLiteral("btnEvents"), QStringLiteral("Ereignisse"), page);
    layout->addWidget(btnEvents);
    Button3 = makeButton(QStringLiteral("Button3"), QStringLiteral("Klasse Kompilieren"), page);
    Button3->setFont(bold);
    layout->addWidget(Button3);
    layout->addStretch();
    return page;
}

// The access entries are fixed here and SpracheSelect does not refill them, whereas the data types
// come from the profile.
QWidget* TForm1::buildPropertyPage()
{
    auto* page = newPage(QStringLiteral("tabEigenschaften"), tabFunktionen);
    auto* layout = new QVBoxLayout(page);
    txtProperty = withHint(makeEdit(QStringLiteral("txtProperty"), page), QStringLiteral("Name der Eigenschaft"));
    layout->addWidget(makeLabel(QStringLiteral("Eigenschaftsname"), txtProperty, page));
    layout->addWidget(txtProperty);
    cboProDatatyp = withHint(makeEditableBox(QStringLiteral("cboProDatatyp"), {}, page),
                             QStringLiteral("Datentyp der Eigenschaft"));
    layout->addWidget(makeLabel(QStringLiteral("Datentyp"), cboProDatatyp, page));
    layout->addWidget(cboProDatatyp);
    cboProAccess = withHint(makeEditableBox(QStringLiteral("cboProAccess"),
                                            {qs(kAccessReadWrite), qs(kAccessRead), qs(kAccessWrite)}, page),
                            QStringLiteral("Zugriffsart der Eigenschaft"));
    // Boxes with fixed items start on their first one, so the common entry needs no extra pick.
    cboProAccess->setCurrentIndex(0);
    layout->addWidget(makeLabel(QStringLiteral("Zugriffsart"), cboProAccess, page));
    layout->addWidget(cboProAccess);
    layout->addSpacing(12);
    btnProperty = makeButton(QStringLiteral("btnProperty"), QStringLiteral("<< Hinzufügen"), page);
    // The button on the method page has the same caption, so the description tells a screen reader
    // which kind of entry is added.
    btnProperty->setAccessibleDescription(QStringLiteral("Eigenschaft hinzufügen"));
    layout->addWidget(btnProperty);
    layout->addStretch();
    return page;
}

// Visibility offers two fixed entries but stays editable, so another level can be typed. Modifiers
// and return types are filled by SpracheSelect.
QWidget* TForm1::buildMethodPage()
{
    auto* page = newPage(QStringLiteral("tabMethoden"), tabFunktionen);
    auto* layout = new QVBoxLayout(page);
    txtMethode = withHint(makeEdit(QStringLiteral("txtMethode"), page), QStringLiteral("Name der Methode"));
    layout->addWidget(makeLabel(QStringLiteral("Methodenname"), txtMethode, page));
    layout->addWidget(txtMethode);
    cboMethodeSichtbar = withHint(makeEditableBox(QStringLiteral("cboMethodeSichtbar"),
                                                  {QStringLiteral("public"), QStringLiteral("private")}, page),
                                  QStringLiteral("Sichtbarkeit der Methode"));
    cboMethodeSichtbar->setCurrentIndex(0);
    layout->addWidget(makeLabel(QStringLiteral("Zugriffsebene für Methode"), cboMethodeSichtbar, page));
    layout->addWidget(cboMethodeSichtbar);
    cboMethModi = makeEditableBox(QStringLiteral("cboMethModi"), {}, page);
    layout->addWidget(makeLabel(QStringLiteral("Modifier für Methode"), cboMethModi, page));
    layout->addWidget(cboMethModi);
    cboMethodeReturn = withHint(makeEditableBox(QStringLiteral("cboMethodeReturn"), {}, page),
                                QStringLiteral("Rückgabewert der Funktion"));
    layout->addWidget(makeLabel(QStringLiteral("Rückgabewert"), cboMethodeReturn, page));
    layout->addWidget(cboMethodeReturn);
    txtParameter = withHint(makeEdit(QStringLiteral("txtParameter"), page), QStringLiteral("evtl. Übergabe Parameter"));
    layout->addWidget(makeLabel(QStringLiteral("Übergabe Parameter"), txtParameter, page));
    layout->addWidget(txtParameter);
    layout->addSpacing(12);
    btnMethode = makeButton(QStringLiteral("btnMethode"), QStringLiteral("<< Hinzufügen"), page);
    btnMethode->setAccessibleDescription(QStringLiteral("Methode hinzufügen"));
    layout->addWidget(btnMethode);
    layout->addStretch();
    return page;
}

// Creates a page with one button above one code pane and returns both through references to the
// caller's members. The page's object name is built from the pane's: memEnum gives tabmemEnum.
QWidget* TForm1::buildCodeBlockPage(QPushButton*& button, const QString& buttonName, const QString& caption,
                                    CodePane*& pane, const QString& paneName)
{
    auto* page = newPage(QStringLiteral("tab") + paneName, tabFunktionen);
    auto* layout = new QVBoxLayout(page);
    button = makeButton(buttonName, caption, page);
    pane = new CodePane(paneName, page);
    layout->addWidget(button);
    // The stretch of 1 gives the pane all the height the button does not need.
    layout->addWidget(pane, 1);
    return page;
}

// Menu entries and tool buttons for the same command call the same method, so a change in
// behaviour is made in one place. The dialog lambdas read dialogs_ when they are triggered, not
// when they are connected, so wiring before attachDialogs works.
void TForm1::connectCommands()
{
    // activated is sent only when the user picks an entry. Code that calls setCurrentIndex, as
    // FormShow and OpenClassDocument do, has to call SpracheSelect itself.
    connect(Sprache, &QComboBox::activated, this, [this] { SpracheSelect(); });

    connect(ToolButton4, &QToolButton::clicked, this, [this] { OpenClassDocumentDialog(); });
    connect(Einstellungenladen1, &QAction::triggered, this, [this] { OpenClassDocumentDialog(); });
    connect(ToolButton5, &QToolButton::clicked, this, [this] { SaveClassDocument(); });
    connect(AlleEinstellungenspeichern1, &QAction::triggered, this, [this] { SaveClassDocument(); });

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Goes through Button2 and not its handler, so the tool button does nothing while Button2 is
    // disabled.
    connect(ToolButton8, &QToolButton::clicked, Button2, &QPushButton::click);

    connect(btnProperty, &QPushButton::clicked, this, [this] { btnPropertyClick(); });
    connect(btnMethode, &QPushButton::clicked, this, [this] { btnMethodeClick(); });
    connect(EigenschaftLoeschen, &QAction::triggered, Eigenschaften, &TReportList::deleteSelectedRow);
    connect(EigenschaftenLeeren, &QAction::triggered, Eigenschaften, &TReportList::clearRows);
    connect(MethodeLoeschen, &QAction::triggered, Methoden, &TReportList::deleteSelectedRow);
    connect(MethodenLeeren, &QAction::triggered, Methoden, &TReportList::clearRows);
    connect(EigenschaftenStatus, &QAction::triggered, this, [this] { StatusClick(); });
    connect(MethodenStatus, &QAction::triggered, this, [this] { StatusClick(); });

    connect(NeueKlasse1, &QAction::triggered, this, [this] { NeueKlasseClick(); });
    connect(Quelltextdrucken1, &QAction::triggered, this, [this] { PrintPane(true); });
    connect(Deklarationdrucken1, &QAction::triggered, this, [this] { PrintPane(false); });
    // Closes the window like its close button, so whatever handles closing applies here too.
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);

    connect(btnEvents, &QPushButton::clicked, this, [this] { showDialog(dialogs_.events); });
    connect(ToolButton1, &QToolButton::clicked, this, [this] { showDialog(dialogs_.events); });
    connect(btnNameSpace, &QPushButton::clicked, this, [this] { showDialog(dialogs_.namespaces); });
    connect(btnEnum, &QPushButton::clicked, this, [this] { showDialog(dialogs_.enumeration); });
    connect(ToolButton7, &QToolButton::clicked, this, [this] { showDialog(dialogs_.enumeration); });
    connect(btnStruct, &QPushButton::clicked, this, [this] { showDialog(dialogs_.structure); });
    connect(ToolButton11, &QToolButton::clicked, this, [this] { showDialog(dialogs_.structure); });
    connect(Einstellungen1, &QAction::triggered, this, [this] { showDialog(dialogs_.compiler); });
    connect(Info1, &QAction::triggered, this, [this] { showDialog(dialogs_.about); });
}

// Call once before the window is first shown. The struct is copied but the dialogs are only
// pointed to, so they have to live as long as the window uses them.
void TForm1::attachDialogs(const TDesignerDialogs& dialogs) { dialogs_ = dialogs; }

// Runs the dialog modally and returns after it closes. A null pointer or a widget that is not a
// QDialog fails the cast and nothing happens.
void TForm1::showDialog(QWidget* dialog)
{
    if (auto* modal = qobject_cast<QDialog*>(dialog))
        modal->exec();
}

void TForm1::showInformation(const QString& text) { ui_.information(this, qs(kMessageCaption), text); }

// Runs the start-up work once. Spontaneous events come from the window system, for instance when a
// minimised window returns, and shown_ stops later calls to show() from resetting language and
// position.
void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    // Shifts the window by the distance between the two centres. With a screen centre of (960,
    // 520), a frame centre of (500, 450) and a position of (30, 20), it moves to (490, 90). The
    // frame geometry is used so that the title bar counts.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - frameGeometry().center() + pos());
    FormShow();
}

// Selects the language before opening a document named on the command line, so a failed open still
// leaves a usable C# set-up. In that case the focus is not moved to the class name.
void TForm1::FormShow()
{
    readCompilerSettings();
    // Qt draws double-buffered already.
    Sprache->setCurrentIndex(static_cast<int>(TTargetLanguage::CSharp));
    SpracheSelect();
    if (!commandLineDocument_.isEmpty() && !OpenClassDocument(commandLineDocument_))
        return;
    txtKlassenname->setFocus();
}

void TForm1::readCompilerSettings() { dialogs_.compiler->readSettings(); }

// Applies the profile of the selected language. Optional profile parts that are absent leave the
// matching control as the previous language left it. Without a profile only the return types and
// ToolButton1 are brought up to date.
void TForm1::SpracheSelect()
{
    const int index = Sprache->currentIndex();
    const TLanguageProfile* profile = languageProfile(index);
    if (profile) {
        // The panes inside the two code dialogs belong to the set, so code looks the same there as
        // on the pages it is handed to.
        for (CodePane* pane : {quellcode, Example, memStruct, memEnum, dialogs_.enumeration->txtCode(),
                               dialogs_.structure->txtCode()})
            pane->setStyler(profile->styler, profile->caseSensitive);

        if (profile->namespaceLabels) {
            btnNameSpace->setText(qs(profile->namespaceLabels->buttonCaption));
            btnNameSpace->setAccessibleName(qs(profile->namespaceLabels->buttonCaption));
            dialogs_.namespaces->applyLabels(*profile->namespaceLabels);
        }

        // Uses the table built in the constructor. A control named in a profile must also be in
        // profileControlNames(), or the lookup yields null.
        for (const TControlState& state : profile->enabled)
            profileControls_.value(QString::fromLatin1(state.control))->setEnabled(state.enabled);
        // Replaces the user's comment style with the profile's default. This is one reason why a
        // document's fields must be written after this method has run.
        cboKommentare->setCurrentIndex(profile->commentStyleIndex);

        refillKeepingText(cboProDatatyp, qsList(profile->propertyTypes));
        if (profile->classModifiers)
            refillKeepingText(cboModi, qsList(sortedForDisplay(*profile->classModifiers)));
        if (profile->classAccessLevels) {
            // Unlike the other boxes, this one does not keep its old text: the first level of the
            // new language is set, since a level from the previous language may not exist here.
            refillKeepingText(cboZugriffebene, qsList(*profile->classAccessLevels));
            cboZugriffebene->setCurrentIndex(0);
            cboZugriffebene->setEditText(cboZugriffebene->itemText(0));
        }
        if (profile->methodModifiers)
            refillKeepingText(cboMethModi, qsList(*profile->methodModifiers));

        if (profile->clearsEnumCode)
            memEnum->clear();
        if (profile->notice)
            ui_.notice(this, qs(kMessageCaption), qs(*profile->notice));
    }
    // Return types are derived from the entries now in the property type box, so this step has to
    // follow its refill.
    std::vector<std::string> types;
    for (const QString& item : itemsOf(cboProDatatyp))
        types.push_back(ss(item));
    refillKeepingText(cboMethodeReturn, qsList(returnTypesFor(types)));
    // The tool button copies the state of btnEvents, which the loop over profile->enabled may just
    // have changed; doing this earlier would copy the old state.
    ToolButton1->setEnabled(btnEvents->isEnabled());
    if (profile && profile->exportPattern)
        SaveDialog1_.filter = qs(*profile->exportPattern);
}

// Takes a snapshot of the window and its dialogs and changes nothing. Text is taken as entered,
// without checks; those are left to the functions that receive the model. A new model field has to
// be added here and in writeClassModel, or it is lost when a document is saved and reopened.
TClassModel TForm1::classModel() const
{
    TClassModel m;
    m.language = languageFromIndex(Sprache->currentIndex());
    m.className = ss(txtKlassenname->text());
    m.baseClass = ss(txtErben->text());
    m.classModifier = ss(cboModi->currentText());
    m.commentStyle = static_cast<TCommentStyle>(cboKommentare->currentIndex());
    m.classAccessLevel = ss(cboZugriffebene->currentText());
    m.todoComments = chkToDo->isChecked();
    m.namespaceName = ss(dialogs_.namespaces->namespaceText());
    for (const QString& name : dialogs_.namespaces->imports())
        m.imports.push_back(ss(name));
    for (int row = 0; row < Eigenschaften->rowCount(); ++row) {
        // Cells are read by position without a size check, so each row must carry all columns of
        // its list: three here, five for methods.
        const QStringList t = Eigenschaften->rowTexts(row);
        m.properties.push_back({ss(t[0]), ss(t[1]), ss(t[2])});
    }
    for (int row = 0; row < Methoden->rowCount(); ++row) {
        const QStringList t = Methoden->rowTexts(row);
        m.methods.push_back({ss(t[0]), ss(t[1]), ss(t[2]), ss(t[3]), ss(t[4])});
    }
    m.events = dialogs_.events->events();
    m.enumModel = dialogs_.enumeration->enumModel();
    m.structModel = dialogs_.structure->structModel();
    // The code comes from the panes on the main window, not from the dialogs, so changes made
    // there by hand are included.
    m.enumCode = memEnum->lines();
    m.structCode = memStruct->lines();
    return m;
}

// The counterpart of classModel, except that m.language is not applied: the caller selects the
// language first. Both lists are emptied before rows are appended, so old entries do not mix with
// the loaded ones.
void TForm1::writeClassModel(const TClassModel& m)
{
    txtKlassenname->setText(qs(m.className));
    txtErben->setText(qs(m.baseClass));
    cboModi->setEditText(qs(m.classModifier));
    cboKommentare->setCurrentIndex(static_cast<int>(m.commentStyle));
    cboZugriffebene->setEditText(qs(m.classAccessLevel));
    chkToDo->setChecked(m.todoComments);
    dialogs_.namespaces->setNamespaceText(qs(m.namespaceName));
    dialogs_.namespaces->setImports(qsList(m.imports));
    Eigenschaften->clearRows();
    for (const TPropertyEntry& p : m.properties)
        Eigenschaften->appendRow({qs(p.name), qs(p.dataType), qs(p.access)});
    Methoden->clearRows();
    for (const TMethodEntry& e : m.methods)
        Methoden->appendRow({qs(e.name), qs(e.accessLevel), qs(e.returnType), qs(e.parameters), qs(e.modifier)});
    dialogs_.events->setEvents(m.events);
    dialogs_.enumeration->setEnumModel(m.enumModel);
    dialogs_.structure->setStructModel(m.structModel);
    // A pane that already shows the same lines is left alone.
    if (memEnum->lines() != m.enumCode)
        memEnum->setLines(m.enumCode);
    if (memStruct->lines() != m.structCode)
        memStruct->setLines(m.structCode);
}

// Shows the messages one after the other and adds the row only if there were none. The input
// fields are not cleared in either case, so a rejected entry can be corrected.
void TForm1::btnPropertyClick()
{
    const TPropertyEntry input{ss(txtProperty->text()), ss(cboProDatatyp->currentText()),
                               ss(cboProAccess->currentText())};
    const std::vector<std::string> messages = propertyInputMessages(input);
    for (const std::string& message : messages)
        showInformation(qs(message));
    if (messages.empty())
        Eigenschaften->appendRow({qs(input.name), qs(input.dataType), qs(input.access)});
}

// Works like btnPropertyClick. The initialiser follows the member order of TMethodEntry, which
// puts the parameters before the modifier although the form shows the modifier earlier.
void TForm1::btnMethodeClick()
{
    const TMethodEntry input{ss(txtMethode->text()), ss(cboMethodeSichtbar->currentText()),
                             ss(cboMethodeReturn->currentText()), ss(txtParameter->text()),
                             ss(cboMethModi->currentText())};
    const std::vector<std::string> messages = methodInputMessages(input);
    for (const std::string& message : messages)
        showInformation(qs(message));
    if (messages.empty())
        Methoden->appendRow({qs(input.name), qs(input.accessLevel), qs(input.returnType), qs(input.parameters),
                             qs(input.modifier)});
}

// Serves the pop-up menus of both lists. The summary covers the whole class, so it makes no
// difference which list was clicked. A message, if there is one, comes before the dialog, which is
// filled anew each time.
void TForm1::StatusClick()
{
    const TStatusSummary summary = statusSummary(classModel());
    if (summary.message)
        showInformation(qs(*summary.message));
    dialogs_.status->fill(summary.rows);
    showDialog(dialogs_.status);
}

void TForm1::NeueKlasseClick()
{
    txtKlassenname->clear();
    Methoden->clearRows();
    Eigenschaften->clearRows();
    quellcode->clear();
    txtProperty->clear();
    // clear() on a combo box removes its entries as well as its text. The lists come back when
    // SpracheSelect next applies a profile.
    cboProDatatyp->clear();
    cboProDatatyp->setEditText(QString());
    cboMethodeReturn->clear();
    cboMethodeReturn->setEditText(QString());
    txtMethode->clear();
    Example->clear();
    dialogs_.events->clearForNewClass();
}

// Generates from a snapshot taken at the start. Languages that need a unit name ask for it first;
// the others pass the default name along. A refusal is reported and leaves the panes without new
// text, and the source page comes to the front in both cases.
void TForm1::Button2Click()
{
    const TClassModel model = classModel();
    std::string unitName = kDefaultUnitName;
    if (asksForUnitName(model.language)) {
        // The panes are already empty while the unit name is asked.
        Example->clear();
        quellcode->clear();
        const std::optional<QString> answer = ui_.inputText(this, qs(kMessageCaption),
                                                            QStringLiteral("Geben Sie unit Name ein."),
                                                            qs(kDefaultUnitName));
        // Cancelling the question does not cancel generation: the default name is used. An answer
        // that was confirmed empty is passed on as empty.
        unitName = answer ? ss(*answer) : std::string(kDefaultUnitName);
    }
    const GenerateResult result = Generate(model, unitName);
    if (result.refusal) {
        showOutcome(ui_, this, *result.refusal);
    } else {
        // The stylers come with the result, and the two panes may differ, so the profile's choice
        // for both is replaced here.
        Example->setStyler(result.exampleStyle.styler, result.exampleStyle.caseSensitive);
        quellcode->setStyler(result.sourceStyle.styler, result.sourceStyle.caseSensitive);
        Example->setLines(result.panes.example);
        quellcode->setLines(result.panes.source);
    }
    // Index 1 is the source page, the second tab added in the constructor; inserting a page before
    // it would shift this number.
    PageControl1->setCurrentIndex(1);
}

void TForm1::SaveClassDocument()
{
    // The model is collected before the file dialog opens, so the state at the time of the command
    // is what gets saved.
    const TClassModel model = classModel();
    const std::optional<QString> name = ui_.saveFileName(this, documentDialog(QStringLiteral("Klasse speichern"), true));
    if (!name)
        return;
    // The qualifier is required: inside the class, the unqualified name finds this method and
    // hides the free function.
    const TSaveResult saved = zentaric::SaveClassDocument(model, ss(*name));
    if (saved.error)
        showOutcome(ui_, this, *saved.error);
}

void TForm1::OpenClassDocumentDialog()
{
    if (const std::optional<QString> name = ui_.openFileName(this, documentDialog(QStringLiteral("Klasse öffnen"), false)))
        OpenClassDocument(*name);
}

// Loads into a local model, so a file that fails to open leaves the window as it was. Returns
// false after the error has been shown, which FormShow uses to stop.
bool TForm1::OpenClassDocument(const QString& path)
{
    TClassModel model = classModel();
    const TOpenResult opened = OpenClassDocumentFile(model, ss(path));
    if (opened.error) {
        showOutcome(ui_, this, *opened.error);
        return false;
    }
    // The language and its profile first (SpracheSelect shows the notice), then the fields.
    Sprache->setCurrentIndex(static_cast<int>(model.language));
    SpracheSelect();
    // Must come last, since SpracheSelect sets the comment style and class access level to the
    // profile's defaults and would overwrite the document's values.
    writeClassModel(model);
    return true;
}

// Prints the source pane for true and the example pane for false. The text goes through
// hiddenRich, and printPlainText receives that document with the window font.
void TForm1::PrintPane(bool sourcePane)
{
    // The dialog opens on the printer confirmed last; a cancelled dialog prints nothing.
    QPrinter printer(QPrinter::HighResolution);
    if (!printer_.printerName.isEmpty())
        printer.setPrinterName(printer_.printerName);
    if (!printer_.outputFileName.isEmpty())
        printer.setOutputFileName(printer_.outputFileName);
    if (!ui_.printDialog(this, printer))
        return;
    // Remembered as soon as the dialog is confirmed, even if printing then fails, so the next
    // dialog starts from the same choice.
    printer_ = {printer.printerName(), printer.outputFileName()};
    // PDF output without a file name has nowhere to go and is reported like a missing printer.
    if (!printer.isValid() || (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())) {
        ui_.error(this, QStringLiteral("Es ist kein Drucker verfügbar."));
        return;
    }
    printer.setDocName(sourcePane ? QStringLiteral("Quellcode drucken") : QStringLiteral("Beispiel drucken"));
    QString text = (sourcePane ? quellcode : Example)->text();
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1); // the break that ends the last line would open an empty paragraph
    hiddenRich->setPlainText(text);
    if (!printPlainText(*hiddenRich->document(), font(), printer))
        ui_.error(this, QStringLiteral("Der Druckauftrag konnte nicht gestartet werden."));
}

TTargetLanguage TForm1::selectedLanguage() const { return languageFromIndex(Sprache->currentIndex()); }

// Relies on the captions in cboKommentare standing in enum order, as classModel does.
TCommentStyle TForm1::selectedCommentStyle() const
{
    return static_cast<TCommentStyle>(cboKommentare->currentIndex());
}

// Returns the entries currently offered, so the answer changes with the selected language.
QStringList TForm1::propertyDataTypes() const { return itemsOf(cboProDatatyp); }

// Sets the pane that classModel reads for enumCode, so the new text is part of the next generation
// or save. replaceStructCode does the same for structCode.
void TForm1::replaceEnumCode(const Lines& lines) { memEnum->setLines(lines); }

void TForm1::replaceStructCode(const Lines& lines) { memStruct->setLines(lines); }

} // namespace zentaric::ui
