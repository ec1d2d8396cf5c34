// The designer window's controls, their layout and the wiring of its commands.

#include "ui/DesignerWindow.h"

#include "languages/Languages.h"
#include "model/Texts.h"
#include "ui/AboutDialog.h"
#include "ui/CodePane.h"
#include "ui/EventsDialog.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"
#include "ui/NamespaceDialog.h"
#include "ui/StatusDialog.h"
#include "ui/StructureDialog.h"
#include "ui/EnumerationDialog.h"
#include "ui/CompilerDialog.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the designer window's menu, tool bar and three pages, then connects their commands to the
// methods that carry them out. The build methods store the controls in members, and the connect
// methods read those members, so building has to come first. Within the building, a tab widget
// must exist before its pages, which take it as their parent. Qt parents own the widgets, so the
// members are plain pointers. The resource function stands outside the namespace because
// Q_INIT_RESOURCE cannot be used inside one.
static void initZentaricResources() { Q_INIT_RESOURCE(zentaric); }

namespace zentaric::ui {
namespace {

QIcon icon(const char* path) { return QIcon(QString::fromLatin1(path)); }

// The button shows only an icon, so the hint has to serve as its accessible name too. The bar is
// the parent and deletes the button.
QToolButton* makeToolButton(QToolBar* bar, const QString& objectName, const QString& hint, const char* iconPath)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(objectName);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIcon(icon(iconPath));
    button->setAutoRaise(true);
    // The Tab key reaches the button, but a click does not take the focus away from the field
    // being edited.
    button->setFocusPolicy(Qt::TabFocus);
    bar->addWidget(button);
    return button;
}

// The menu owns the action; the caller keeps the pointer so that the connect methods can wire it
// later.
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
    // A name set earlier is kept, while the tooltip is replaced in either case.
    if (widget->accessibleName().isEmpty())
        widget->setAccessibleName(hint);
    // Returning the widget with its own type lets a call wrap the creation and still be assigned
    // to a typed member.
    return widget;
}

QWidget* newPage(const QString& objectName, QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(objectName);
    return page;
}

} // namespace

// The order of the steps matters: the connect calls near the end use pointers that the menu, tool
// bar and page builders set. The dialogs are not needed yet, because their pointers are read only
// when a command runs.
TDesignerWindow::TDesignerWindow(IUserInteraction& interaction, QWidget* parent) : QMainWindow(parent), ui_(interaction)
{
    // Has to run before the first path under ":/zentaric/" is loaded, which happens with the
    // window icon just below.
    initZentaricResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(qs(kUiWindowTitle));
    setWindowIcon(QIcon(QStringLiteral(":/zentaric/zentaric.svg")));
    // Child widgets inherit this font unless they set their own, as the class name field, Button2
    // and Button3 do.
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    buildMenu();
    buildToolBar();

    // Assigned before buildDesignerPage runs, because that method makes its page a child of
    // PageControl1.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(qs(kUiSeiten));
    setCentralWidget(PageControl1);
    // The order of the addTab calls fixes the page numbers: 0 is the designer, 1 the code and 2
    // the example. showDiagnostic switches pages by these numbers, so a page put in between would
    // send it to the wrong one.
    PageControl1->addTab(buildDesignerPage(), qs(kUiUMLDiagramm));

    auto* sourcePage = newPage(QStringLiteral("TabSheet2"), PageControl1);
    quellcode = new CodePane(QStringLiteral("quellcode"), sourcePage);
    quellcode->setAccessibleName(qs(kUiKlassencode));
    quellcode->showLineNumbers();
    auto* sourceLayout = new QVBoxLayout(sourcePage);
    sourceLayout->setContentsMargins(2, 2, 2, 2);
    sourceLayout->addWidget(quellcode);
    PageControl1->addTab(sourcePage, qs(kUiKlassencode));

    auto* examplePage = newPage(QStringLiteral("TabSheet3"), PageControl1);
    Example = new CodePane(QStringLiteral("Example"), examplePage);
    Example->setAccessibleName(qs(kUiBeispielDeklaration));
    // No language is picked at this point, so the pane starts with the C# styler.
    Example->setStyler(TStyler::CSharp, true);
    // Hidden and also left out of the layout, so it takes no room on the page; examplePage still
    // owns it.
    hiddenRich = new QPlainTextEdit(examplePage);
    hiddenRich->setObjectName(QStringLiteral("hiddenRich"));
    hiddenRich->setAccessibleName(qs(kUiDruckvorlage));
    hiddenRich->hide();
    auto* exampleLayout = new QVBoxLayout(examplePage);
    exampleLayout->setContentsMargins(2, 2, 2, 2);
    exampleLayout->addWidget(Example);
    PageControl1->addTab(examplePage, qs(kUiBeispielDeklaration));

    // Before the first profile the dialogs that depend on a language cannot be opened.
    for (QWidget* w : {static_cast<QWidget*>(btnEvents), static_cast<QWidget*>(ToolButton1),
                       static_cast<QWidget*>(btnEnum), static_cast<QWidget*>(ToolButton7),
                       static_cast<QWidget*>(btnStruct), static_cast<QWidget*>(ToolButton11)})
        w->setEnabled(false);

    wiring_ = new QObject(this);
    connectFields();
    connectCommands();
    // Creates the compile worker, the busy bar and the diagnostics dialog besides wiring the
    // export and compile commands.
    connectExportCommands();
    connectUpdateCommand();
    buildDesktopCommands();
    // The menu bar's height is added so that it does not come out of the 833 pixels for the rest:
    // a menu bar 22 high gives 855.
    resize(925, 833 + menuBar()->sizeHint().height());
}

// Only the actions are kept in members, since they are what gets connected. Klassenspeichern1 is
// wired in connectExportCommands, the others in connectCommands.
void TDesignerWindow::buildMenu()
{
    QMenu* file = menuBar()->addMenu(qs(kUiDateiEntry));
    file->setObjectName(QStringLiteral("Datei1"));
    NeueKlasse1 = makeAction(file, QStringLiteral("NeueKlasse1"), qs(kUiNeueKlasse));
    Einstellungenladen1 = makeAction(file, QStringLiteral("Einstellungenladen1"), qs(kUiKlasseOeffnen));
    file->addSeparator();
    AlleEinstellungenspeichern1 =
        makeAction(file, QStringLiteral("AlleEinstellungenspeichern1"), qs(kUiKlasseSpeichern));
    Klassenspeichern1 = makeAction(file, QStringLiteral("Klassenspeichern1"), qs(kUiAlsKlassenExportieren));
    file->addSeparator();
    Quelltextdrucken1 = makeAction(file, QStringLiteral("Quelltextdrucken1"), qs(kUiQuelltextDrucken));
    Deklarationdrucken1 =
        makeAction(file, QStringLiteral("Deklarationdrucken1"), qs(kUiDeklarationDrucken));
    file->addSeparator();
    Beenden1 = makeAction(file, QStringLiteral("Beenden1"), qs(kUiBeendenEntry));

    QMenu* compiler = menuBar()->addMenu(qs(kUiCompilerEntry));
    compiler->setObjectName(QStringLiteral("Compiler1"));
    Einstellungen1 = makeAction(compiler, QStringLiteral("Einstellungen1"), qs(kUiEinstellungen));

    QMenu* info = menuBar()->addMenu(qs(kUiInfoEntry));
    info->setObjectName(QStringLiteral("Info2"));
    Info1 = makeAction(info, QStringLiteral("Info1"), qs(kUiInfo));
}

// Puts the language box and the command buttons on one fixed bar. The buttons for events,
// enumeration and structure are switched off later by the constructor, so they must be created
// here whatever the language.
void TDesignerWindow::buildToolBar()
{
    auto* bar = new QToolBar(qs(kUiWerkzeugleiste), this);
    bar->setObjectName(QStringLiteral("ToolBar2"));
    // Neither movable nor floatable, so the bar stays at the top of the window.
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(20, 20));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, bar);

    Sprache = new QComboBox(bar);
    Sprache->setObjectName(QStringLiteral("Sprache"));
    // Entries are added in the order of languages(), so an index in the box is also the row's
    // place in that table.
    for (const TLanguage& row : languages())
        Sprache->addItem(QIcon(qs(std::string(row.icon))), qs(std::string(row.caption)));
    // A combo box selects its first entry by itself when it is filled. Setting -1 undoes that, so
    // the window opens without a language until one is picked.
    Sprache->setCurrentIndex(-1);
    Sprache->setFixedWidth(234);
    Sprache->setIconSize(QSize(16, 16));
    withHint(Sprache, qs(kUiBitteProgrammierspracheWaehlen));
    bar->addWidget(Sprache);
    bar->addSeparator();
    ToolButton4 = makeToolButton(bar, QStringLiteral("ToolButton4"), qs(kUiKlasseOeffnen), ":/zentaric/open.svg");
    ToolButton5 = makeToolButton(bar, QStringLiteral("ToolButton5"), qs(kUiKlasseSpeichern), ":/zentaric/save.svg");
    bar->addSeparator();
    ToolButton8 = makeToolButton(bar, QStringLiteral("ToolButton8"), qs(kUiQuelltextGenerieren),
                                 ":/zentaric/generate.svg");
    ToolButton10 = makeToolButton(bar, QStringLiteral("ToolButton10"), qs(kUiAlsKlasseExportieren),
                                  ":/zentaric/export.svg");
    tbtn_Compile = makeToolButton(bar, QStringLiteral("tbtn_Compile"), qs(kUiKompilieren),
                                  ":/zentaric/compile.svg");
    bar->addSeparator();
    ToolButton1 = makeToolButton(bar, QStringLiteral("ToolButton1"), qs(kUiEreignisseEingeben),
                                 ":/zentaric/events.svg");
    ToolButton7 = makeToolButton(bar, QStringLiteral("ToolButton7"), qs(kUiEnum), ":/zentaric/enum.svg");
    ToolButton11 = makeToolButton(bar, QStringLiteral("ToolButton11"), qs(kUiStructOrStructure),
                                  ":/zentaric/struct.svg");
}

// Puts the two lists, one above the other, on the left and the five input tabs on the right. The
// page is returned without being added; the constructor does that.
QWidget* TDesignerWindow::buildDesignerPage()
{
    auto* page = newPage(QStringLiteral("TabSheet1"), PageControl1);
    auto* split = new QSplitter(Qt::Horizontal, page);
    split->setObjectName(QStringLiteral("Splitter1"));
    // Keeps a side from being dragged down to nothing, where it would be hard to find again.
    split->setChildrenCollapsible(false);

    auto* lists = new QSplitter(Qt::Vertical, split);
    lists->setObjectName(QStringLiteral("Splitter2"));
    lists->setChildrenCollapsible(false);
    // Both lists get a model over the same session_, one for the properties and one for the
    // methods, so they share the design with the rest of the window and hold no separate source.
    Eigenschaften = new TReportList(QStringLiteral("Eigenschaften"),
                                    {{qs(kUiNameDerEigenschaft), 182},
                                     {qs(kUiDatentyp), 68},
                                     {qs(kUiZugriffsart), 108}},
                                    new TDesignListModel(session_, TDesignList::Properties, nullptr), lists);
    withHint(Eigenschaften, qs(kUiEigenschaftenAttribute));
    // The entries are kept as actions because connectCommands wires them. The deleting one is also
    // given to removeOnDelete below, so the menu entry and the key run the same action.
    EigenschaftLoeschen = Eigenschaften->addMenuEntry(QStringLiteral("Eintraglschen1"), qs(kUiEintragLoeschen));
    EigenschaftenStatus = Eigenschaften->addMenuEntry(QStringLiteral("Status1"), qs(kUiStatus));
    EigenschaftenLeeren =
        Eigenschaften->addMenuEntry(QStringLiteral("KompletteListelschen1"), qs(kUiKompletteListeLoeschen));

    Methoden = new TReportList(QStringLiteral("Methoden"),
                               {{qs(kUiNameDerMethodeFunktion), 186},
                                {qs(kUiZugriffsebene), 90},
                                {qs(kUiRueckgabewert), 97},
                                {qs(kUiUebergabeParameter), 298},
                                {qs(kUiModifier), 100}},
                               new TDesignListModel(session_, TDesignList::Methods, nullptr), lists);
    withHint(Methoden, qs(kUiMethodenFunktionenUndProzeduren));
    MethodeLoeschen = Methoden->addMenuEntry(QStringLiteral("Eintragkschen1"), qs(kUiEintragKoeschen));
    MethodenLeeren = Methoden->addMenuEntry(QStringLiteral("Listelschen1"), qs(kUiListeLoeschen));
    MethodenStatus = Methoden->addMenuEntry(QStringLiteral("Status2"), qs(kUiStatus));
    // The keyboard reaches the pop-up entries through the context-menu key; Delete removes a row.
    Eigenschaften->removeOnDelete(EigenschaftLoeschen);
    Methoden->removeOnDelete(MethodeLoeschen);
    for (TReportList* list : {Eigenschaften, Methoden})
        list->addRowCommands();
    // Columns count from zero: 0 is the name, 1 the data type and 2 the access. The three words
    // must match those in cboProAccess on the property page, since they are compared exactly.
    Eigenschaften->setFixedChoices(2, {qs(kAccessReadWrite), qs(kAccessRead), qs(kAccessWrite)});

    // Has to exist before the page builders below run, because they use it as the parent of their
    // pages.
    tabFunktionen = new QTabWidget(split);
    tabFunktionen->setObjectName(QStringLiteral("tabFunktionen"));
    tabFunktionen->setAccessibleName(qs(kUiFunktionen));
    // Without scroll buttons a tab that does not fit could not be scrolled to, which is why the
    // minimum width below is taken from the tab bar.
    tabFunktionen->setUsesScrollButtons(false);
    tabFunktionen->addTab(buildClassPage(), qs(kUiKlasse));
    tabFunktionen->addTab(buildPropertyPage(), qs(kUiEigenschaften));
    tabFunktionen->addTab(buildMethodPage(), qs(kUiMethoden));
    // buildCodeBlockPage sets btnEnum and memEnum through its reference parameters. They can be
    // used only after this call, so the accessible names are set further down.
    tabFunktionen->addTab(buildCodeBlockPage(btnEnum, QStringLiteral("btnEnum"),
                                             qs(kUiEnumerationErstellenAendern), memEnum,
                                             QStringLiteral("memEnum")),
                          qs(kUiEnumeration));
    tabFunktionen->addTab(buildCodeBlockPage(btnStruct, QStringLiteral("btnStruct"),
                                             qs(kUiStructOrStructureErstellenAendern), memStruct,
                                             QStringLiteral("memStruct")),
                          qs(kUiStructure));
    memEnum->setAccessibleName(qs(kUiEnumeration));
    memStruct->setAccessibleName(qs(kUiStructure));
    // All five tabs on one row.
    tabFunktionen->setMinimumWidth(tabFunktionen->tabBar()->sizeHint().width() + 8);

    // Both widgets are already children of the splitter; adding them again fixes their order. The
    // stretch factors and sizes below count on the lists being 0 and the tabs 1.
    split->addWidget(lists);
    split->addWidget(tabFunktionen);
    // When the window grows, the extra width goes to the lists and the tabs keep theirs.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    // Shares out the window's starting width of 925: tabs with a minimum of 400 would leave 525
    // for the lists.
    split->setSizes({925 - tabFunktionen->minimumWidth(), tabFunktionen->minimumWidth()});

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);
    return page;
}

// A field is created before its label because makeLabel takes the field, but the label enters the
// layout first so that it stands above. The buttons made here are connected later, Button3 in
// connectExportCommands and the others in connectCommands.
QWidget* TDesignerWindow::buildClassPage()
{
    auto* page = newPage(QStringLiteral("tabKlasse"), tabFunktionen);
    auto* layout = new QVBoxLayout(page);

    txtKlassenname = withHint(makeEdit(QStringLiteral("txtKlassenname"), page), qs(kUiKlassennamenEingeben));
    QFont big(QStringLiteral("Tahoma"), 12);
    big.setBold(true);
    txtKlassenname->setFont(big);
    layout->addWidget(makeLabel(qs(kUiKlassenname), txtKlassenname, page));
    layout->addWidget(txtKlassenname);

    txtErben = makeEdit(QStringLiteral("txtErben"), page);
    layout->addWidget(makeLabel(qs(kUiErbtVon), txtErben, page));
    layout->addWidget(txtErben);

    // The box starts without entries but accepts typed text, unlike cboKommentare, which is filled
    // at once and allows only its own entries.
    cboModi = makeEditableBox(QStringLiteral("cboModi"), {}, page);
    layout->addWidget(makeLabel(qs(kUiModifierFuerKlasse), cboModi, page));
    layout->addWidget(cboModi);

    cboKommentare = makeFixedBox(QStringLiteral("cboKommentare"), qsList(commentStyleCaptions()), page);
    layout->addWidget(makeLabel(qs(kUiKommentarform), cboKommentare, page));
    layout->addWidget(cboKommentare);

    cboZugriffebene = makeEditableBox(QStringLiteral("cboZugriffebene"), {}, page);
    layout->addWidget(makeLabel(qs(kUiZugriffsebeneFuerKlasse), cboZugriffebene, page));
    layout->addWidget(cboZugriffebene);

    chkToDo = makeCheckBox(QStringLiteral("chkToDo"), qs(kUiToDoKommentareSetzten), page);
    layout->addWidget(chkToDo);
    layout->addSpacing(12);

    Button2 = makeButton(QStringLiteral("Button2"), qs(kUiGenerateEntry), page);
    // Starts from the button's current font and changes only the weight, so family and size stay
    // the same. Button3 gets the same font below.
    QFont bold = Button2->font();
    bold.setBold(true);
    Button2->setFont(bold);
    Button2->setCursor(Qt::PointingHandCursor);
    Button2->setMinimumHeight(32);
    layout->addWidget(Button2);
    // This caption comes from the initial namespace labels, while the neighbouring buttons use
    // fixed texts.
    btnNameSpace = makeButton(QStringLiteral("btnNameSpace"), qs(initialNamespaceLabels().buttonCaption), page);
    layout->addWidget(btnNameSpace);
    btnEvents = makeButton(QStringLiteral("btnEvents"), qs(kUiEreignisse), page);
    layout->addWidget(btnEvents);
    Button3 = makeButton(QStringLiteral("Button3"), qs(kUiKlasseKompilieren), page);
    Button3->setFont(bold);
    layout->addWidget(Button3);
    // Takes up the spare height, so the controls stay together at the top when the page grows.
    layout->addStretch();
    return page;
}

// Gathers the name, data type and access of a property; btnProperty then runs btnPropertyClick.
// The type can be typed freely, the access only picked.
QWidget* TDesignerWindow::buildPropertyPage()
{
    auto* page = newPage(QStringLiteral("tabEigenschaften"), tabFunktionen);
    auto* layout = new QVBoxLayout(page);
    txtProperty = withHint(makeEdit(QStringLiteral("txtProperty"), page), qs(kUiNameDerEigenschaft));
    layout->addWidget(makeLabel(qs(kUiEigenschaftsname), txtProperty, page));
    layout->addWidget(txtProperty);
    cboProDatatyp = withHint(makeEditableBox(QStringLiteral("cboProDatatyp"), {}, page),
                             qs(kUiDatentypDerEigenschaft));
    layout->addWidget(makeLabel(qs(kUiDatentyp), cboProDatatyp, page));
    layout->addWidget(cboProDatatyp);
    // The access words are compared exactly: picked from the list, never typed or completed.
    cboProAccess = withHint(makeFixedBox(QStringLiteral("cboProAccess"),
                                         {qs(kAccessReadWrite), qs(kAccessRead), qs(kAccessWrite)}, page),
                            qs(kUiZugriffsartDerEigenschaft));
    // Boxes with fixed items start on their first one, so the common entry needs no extra pick.
    cboProAccess->setCurrentIndex(0);
    layout->addWidget(makeLabel(qs(kUiZugriffsart), cboProAccess, page));
    layout->addWidget(cboProAccess);
    layout->addSpacing(12);
    btnProperty = makeButton(QStringLiteral("btnProperty"), qs(kUiAddArrow), page);
    // The add buttons for properties and methods share one caption, so the description tells a
    // screen reader which of them this is.
    btnProperty->setAccessibleDescription(qs(kUiEigenschaftHinzufuegen));
    layout->addWidget(btnProperty);
    layout->addStretch();
    return page;
}

// Gathers the parts of a method in the same way as the property page; btnMethode then runs
// btnMethodeClick.
QWidget* TDesignerWindow::buildMethodPage()
{
    auto* page = newPage(QStringLiteral("tabMethoden"), tabFunktionen);
    auto* layout = new QVBoxLayout(page);
    txtMethode = withHint(makeEdit(QStringLiteral("txtMethode"), page), qs(kUiNameDerMethode));
    layout->addWidget(makeLabel(qs(kUiMethodenname), txtMethode, page));
    layout->addWidget(txtMethode);
    // Two words are offered from the start, and since the box is editable, others can be typed.
    cboMethodeSichtbar = withHint(makeEditableBox(QStringLiteral("cboMethodeSichtbar"),
                                                  {QStringLiteral("public"), QStringLiteral("private")}, page),
                                  qs(kUiSichtbarkeitDerMethode));
    // Selects "public", the first of the two entries.
    cboMethodeSichtbar->setCurrentIndex(0);
    layout->addWidget(makeLabel(qs(kUiZugriffsebeneFuerMethode), cboMethodeSichtbar, page));
    layout->addWidget(cboMethodeSichtbar);
    cboMethModi = makeEditableBox(QStringLiteral("cboMethModi"), {}, page);
    layout->addWidget(makeLabel(qs(kUiModifierFuerMethode), cboMethModi, page));
    layout->addWidget(cboMethModi);
    cboMethodeReturn = withHint(makeEditableBox(QStringLiteral("cboMethodeReturn"), {}, page),
                                qs(kUiRueckgabewertDerFunktion));
    layout->addWidget(makeLabel(qs(kUiRueckgabewert), cboMethodeReturn, page));
    layout->addWidget(cboMethodeReturn);
    txtParameter = withHint(makeEdit(QStringLiteral("txtParameter"), page), qs(kUiMaybeParameters));
    layout->addWidget(makeLabel(qs(kUiUebergabeParameter), txtParameter, page));
    layout->addWidget(txtParameter);
    layout->addSpacing(12);
    btnMethode = makeButton(QStringLiteral("btnMethode"), qs(kUiAddArrow), page);
    btnMethode->setAccessibleDescription(qs(kUiMethodeHinzufuegen));
    layout->addWidget(btnMethode);
    layout->addStretch();
    return page;
}

// Shared by the enumeration and structure tabs. The button and pane come in as references to
// pointers, so the new widgets land directly in the caller's members; passing the wrong member
// would overwrite it.
QWidget* TDesignerWindow::buildCodeBlockPage(QPushButton*& button, const QString& buttonName, const QString& caption,
                                    CodePane*& pane, const QString& paneName)
{
    // The page's object name is built from the pane's: "memEnum" gives "tabmemEnum".
    auto* page = newPage(QStringLiteral("tab") + paneName, tabFunktionen);
    auto* layout = new QVBoxLayout(page);
    button = makeButton(buttonName, caption, page);
    pane = new CodePane(paneName, page);
    layout->addWidget(button);
    // The stretch of 1 gives the pane all the spare height, so this page needs no stretch at its
    // end.
    layout->addWidget(pane, 1);
    return page;
}

// Connects the commands that are not about export or compiling. The lambdas drop the checked flag
// that clicked and triggered carry, so the methods can also be called from code without it.
void TDesignerWindow::connectCommands()
{
    // The activated signal comes only from a choice by the person. Setting the index in code does
    // not run SpracheSelect, but picking the same entry again does.
    connect(Sprache, &QComboBox::activated, this, [this] { SpracheSelect(); });

    connect(ToolButton4, &QToolButton::clicked, this, [this] { OpenClassDocumentDialog(); });
    connect(Einstellungenladen1, &QAction::triggered, this, [this] { OpenClassDocumentDialog(); });
    // Saving has two entry methods: the tool button runs Speichern1Click and the menu entry
    // SaveClassDocument. Opening uses one method for both.
    connect(ToolButton5, &QToolButton::clicked, this, [this] { Speichern1Click(); });
    connect(AlleEinstellungenspeichern1, &QAction::triggered, this, [this] { SaveClassDocument(); });

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Clicks Button2 instead of calling the method, so both take the same path, and while Button2
    // is disabled the tool button does nothing either.
    connect(ToolButton8, &QToolButton::clicked, Button2, &QPushButton::click);

    connect(btnProperty, &QPushButton::clicked, this, [this] { btnPropertyClick(); });
    connect(btnMethode, &QPushButton::clicked, this, [this] { btnMethodeClick(); });
    connect(EigenschaftLoeschen, &QAction::triggered, this, [this] { Eintraglschen1Click(); });
    connect(EigenschaftenLeeren, &QAction::triggered, this, [this] { KompletteListelschen1Click(); });
    connect(MethodeLoeschen, &QAction::triggered, this, [this] { Eintragkschen1Click(); });
    connect(MethodenLeeren, &QAction::triggered, this, [this] { Listelschen1Click(); });
    // Both lists' status entries run the same method, and the call does not say which list it came
    // from.
    connect(EigenschaftenStatus, &QAction::triggered, this, [this] { StatusClick(); });
    connect(MethodenStatus, &QAction::triggered, this, [this] { StatusClick(); });

    connect(NeueKlasse1, &QAction::triggered, this, [this] { NeueKlasseClick(); });
    // The flag picks the pane to print: true for the source code, false for the declaration.
    connect(Quelltextdrucken1, &QAction::triggered, this, [this] { PrintPane(true); });
    connect(Deklarationdrucken1, &QAction::triggered, this, [this] { PrintPane(false); });
    // Goes through the window's normal close, so a close event is sent just as with the title
    // bar's button.
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);

    // The lambda captures the window and reads dialogs_.events at the click, so the dialog may be
    // set after this wiring. A disabled button sends no click, which keeps the language-dependent
    // dialogs shut until their buttons are enabled.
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

} // namespace zentaric::ui
