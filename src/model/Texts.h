#pragma once

// Every text the system shows the person, in one place and all German. Texts with "%s" are
// filled with formatMessage (model/MessageFormat.h), in the order of their placeholders.
// A few texts keep the wording documents and users have always seen, English included.

namespace zentaric {

// Captions.
inline constexpr const char* kMessageCaption = "Hinweis";

// A language table that cannot serve stops the program at its start: a fault of the build.
inline constexpr const char* kLanguageRowOutOfPlace =
    "Interner Fehler: Zeile %s der Sprachtabelle beschreibt die Sprache %s. Zentaric wird beendet.";
inline constexpr const char* kLanguageRowsMissing =
    "Interner Fehler: Die Sprachtabelle hat %s Zeilen für %s Sprachen. Zentaric wird beendet.";
// The general error box, in which errors raised while a command runs are shown.
inline constexpr const char* kErrorCaption = "Zentaric";

// Opening class documents.
inline constexpr const char* kCannotOpenFile = "Die Datei \"%s\" kann nicht geöffnet werden: %s";
// A fault in the contents of a document, named with its file.
inline constexpr const char* kCannotOpenDocument = "Die Datei \"%s\" kann nicht geöffnet werden:\n%s";

// The recovery file, in the designer's status bar.
inline constexpr const char* kRecoveryNotWritten = "Die Wiederherstellungsdatei kann nicht geschrieben werden: %s";
inline constexpr const char* kRecoveryUnreadable = "Die Wiederherstellungsdatei war nicht lesbar; sie liegt jetzt unter %s";
inline constexpr const char* kRecoveryPathTooLong = "Der gespeicherte Dokumentpfad ist zu lang.";
inline constexpr const char* kRecoveryRestored = "Die ungesicherten Änderungen der letzten Sitzung wurden wiederhergestellt.";
inline constexpr const char* kRecoveryRestoredOf =
    "Die ungesicherten Änderungen der letzten Sitzung an %s wurden wiederhergestellt.";
// The recoveries of further earlier sessions, listed after the newest came back.
inline constexpr const char* kRecoveryOthersTitle = "Wiederherstellung";
inline constexpr const char* kRecoveryOthers =
    "Es gibt noch ungesicherte Änderungen aus weiteren früheren Sitzungen:\n%s\n\nBehalten Sie sie, kommt bei "
    "jedem Start ohne Dokument die neueste davon zurück; jede lässt sich auch mit \"Klasse öffnen\" öffnen.";
inline constexpr const char* kRecoveryOtherEntry = "„%s“ vom %s (%s)";
inline constexpr const char* kRecoveryOthersMore = "und %s weitere";
inline constexpr const char* kRecoveryKeep = "Behalten";
inline constexpr const char* kRecoveryDiscard = "Verwerfen";
inline constexpr const char* kNotARegularFile = "Das ist keine gewöhnliche Datei";
inline constexpr const char* kDocumentTooLarge = "Das Dokument ist größer als 64 MiB";
// A parse fault: the reason, the line and the start of that line.
inline constexpr const char* kParseFault = "%s\nLinie: %s\n%s";
// The reason of a parse fault in a file that was opened, and the file.
inline constexpr const char* kFaultInFile = "%s (Datei \"%s\")";

// Why the XML parser refuses a text, one text for each of its findings.
inline constexpr const char* kXmlFileNotFound = "Die Datei wurde nicht gefunden";
inline constexpr const char* kXmlReadError = "Fehler beim Lesen der Datei";
inline constexpr const char* kXmlOutOfMemory = "Nicht genug Speicher";
inline constexpr const char* kXmlInternalError = "Interner Fehler des XML-Parsers";
inline constexpr const char* kXmlUnrecognizedTag = "Unbekannte Art von Tag";
inline constexpr const char* kXmlBadDeclaration = "Fehler in der XML-Deklaration oder einer Verarbeitungsanweisung";
inline constexpr const char* kXmlBadComment = "Fehler in einem Kommentar";
inline constexpr const char* kXmlBadCdata = "Fehler in einem CDATA-Abschnitt";
inline constexpr const char* kXmlBadDoctype = "Fehler in der Dokumenttyp-Deklaration";
inline constexpr const char* kXmlBadText = "Fehler im Text eines Elements";
inline constexpr const char* kXmlBadStartTag = "Fehler im Start-Tag eines Elements";
inline constexpr const char* kXmlBadAttribute = "Fehler in einem Attribut";
inline constexpr const char* kXmlBadEndTag = "Fehler im End-Tag eines Elements";
inline constexpr const char* kXmlTagMismatch = "Start- und End-Tag passen nicht zusammen";
inline constexpr const char* kXmlInvalidRoot = "Knoten können nicht angehängt werden: Die Wurzel ist kein Element";
inline constexpr const char* kXmlNoRootElement = "Das Dokument enthält kein Element";
inline constexpr const char* kXmlSecondRootElement = "Ein XML-Dokument darf nur ein Element auf oberster Ebene haben";

// Why the text of a document is refused before it is parsed.
inline constexpr const char* kBadUtf16Surrogate = "Ungültiges UTF-16-Surrogat";
inline constexpr const char* kTruncatedUtf16 = "Der UTF-16-Text ist abgeschnitten";
inline constexpr const char* kBadUtf32Character = "Ungültiges UTF-32-Zeichen";
inline constexpr const char* kTruncatedUtf32 = "Der UTF-32-Text ist abgeschnitten";
inline constexpr const char* kUnsupportedEncoding = "Die Kodierung \"%s\" wird nicht unterstützt";
inline constexpr const char* kInvalidUtf8 = "Die Bytefolge ist kein gültiges UTF-8";
inline constexpr const char* kNotAnXmlCharacter = "Das Zeichen %s ist in XML nicht erlaubt";
inline constexpr const char* kBadCharacterReference = "Ungültiger Zeichenverweis";
inline constexpr const char* kForbiddenCharacterReference = "Ein Zeichenverweis auf %s ist nicht erlaubt";
inline constexpr const char* kBeyondUnicode = "einen Wert über U+10FFFF";
inline constexpr const char* kBareAmpersand = "Auf & folgt kein Verweis (das Zeichen selbst wird &amp; geschrieben)";
inline constexpr const char* kUndeclaredEntity = "Verweis auf die nicht deklarierte Entität \"%s\"";
inline constexpr const char* kDtdNotRead = "Eine Dokumenttyp-Deklaration (DTD) wird in einem Klassendokument nicht gelesen";
inline constexpr const char* kTooDeep = "Die Elemente sind tiefer als 256 Ebenen verschachtelt";
inline constexpr const char* kTooManyNodes = "Das Dokument hat mehr als 1000000 Elemente und Attribute";
inline constexpr const char* kNotAnInteger = "'%s' is not a valid integer value";
inline constexpr const char* kNotABoolean = "'%s' is not a valid boolean value";
inline constexpr const char* kNoSingleTextNode = "Element enthält keinen einzelnen Textknoten";

// Saving class documents.
inline constexpr const char* kNotSaved = "Die Klasse wurde nicht gespeichert: %s.";
inline constexpr const char* kNotSavedBytes =
    "Die Klasse wurde nicht gespeichert: \"%s\" enthält die Bytefolge %s, die kein gültiges Zeichen ist.";
inline constexpr const char* kNotSavedCharacter =
    "Die Klasse wurde nicht gespeichert: Das Zeichen %s in \"%s\" kann ein XML-Dokument nicht enthalten.";
inline constexpr const char* kCannotWriteFile = "Die Datei \"%s\" kann nicht geschrieben werden: %s";

// Writing any file: the targets that are refused before a byte is written.
inline constexpr const char* kNoFileName = "Es ist kein Dateiname angegeben.";
inline constexpr const char* kNoRegularTarget = "Das Ziel ist %s und keine gewöhnliche Datei; es wird nicht ersetzt.";
inline constexpr const char* kForeignLink =
    "Der Verweis \"%s\" liegt in einem Ordner, in den alle schreiben dürfen, und gehört einem anderen Benutzer; "
    "ihm wird nicht gefolgt.";
inline constexpr const char* kLinkLoop = "Der Verweis \"%s\" führt im Kreis.";
inline constexpr const char* kLinkIntoNowhere = "Der Verweis \"%s\" zeigt auf \"%s\", dessen Ordner es nicht gibt.";

// The per-user settings file.
inline constexpr const char* kSettingsNotAFile =
    "Die Einstellungsdatei \"%s\" ist keine gewöhnliche Datei; sie wird nicht gelesen und nicht geschrieben.";
inline constexpr const char* kSettingsTooLarge =
    "Die Einstellungsdatei \"%s\" ist größer als 1 MiB; sie wird nicht gelesen und nicht geschrieben.";
// The file and the system's reason.
inline constexpr const char* kSettingsNotWritten = "Die Einstellungsdatei \"%s\" kann nicht geschrieben werden: %s";
inline constexpr const char* kSettingsAccessError = "Kein Zugriff auf %s";
inline constexpr const char* kSettingsFormatError = "Ungültiges Format in %s";

// The per-user compiler settings.
inline constexpr const char* kSetValueFailed = "Fehler beim Setzen der Daten für '%s'";
inline constexpr const char* kWrongValueType = "Ungültiger Datentyp für '%s'";
// The value's name, the text found, the largest limit and the limit that applies instead.
inline constexpr const char* kBadTimeLimit =
    "Ungültiger Wert für '%s': \"%s\". Erwartet werden Sekunden von 1 bis %s; es gelten %s Sekunden.";

// Compiling: the checks of the two compile controls.
inline constexpr const char* kChooseLanguageText = "Bitte wählen Sie ein Sprache aus.";
inline constexpr const char* kChooseLanguageCaption = "Sprache auswählen";
inline constexpr const char* kSaveFirstText = "Die Klasse muss vorher gespeichert werden.";
inline constexpr const char* kExportFirstCaption = "Klasse speichern";
inline constexpr const char* kAskPathCaption = "Hinweis";
inline constexpr const char* kAskPathPrompt = "Bitte Compiler-Pfad angeben.";
// The compile tool button offers the export it needs.
inline constexpr const char* kExportFirstQuestion = "Die Klasse muss vorher exportiert werden. Jetzt exportieren?";
inline constexpr const char* kExportNowAnswer = "Exportieren";

// Compiling: the verdict.
inline constexpr const char* kCompileCaption = "Hinweis";
inline constexpr const char* kCompileSucceeded = "Kompilierung erfolgreich!";
inline constexpr const char* kCompileFailed =
    "Kompilierung nicht erfolgreich. Bitte überprüfen Sie Ihren Quellcode und versuchen es erneut.";
// A design whose imports or namespace could make the compiler read more than the class: "{finding}".
inline constexpr const char* kCompileRefused = "Kompilierung nicht möglich: %s";
inline constexpr const char* kNoCompilerGiven = "Kompilierung nicht möglich: Es wurde kein Compiler angegeben.";
// The program, the language it compiles, the language of the class and the programs expected.
inline constexpr const char* kCompilerOfOtherLanguage =
    "Kompilierung nicht möglich: \"%s\" ist der %s-Compiler, kein %s-Compiler (erwartet: %s). Bitte den Pfad in "
    "\"Compiler > Einstellungen\" prüfen.";
inline constexpr const char* kCompilerNotStarted =
    "Kompilierung nicht möglich: Der Compiler \"%s\" konnte nicht gestartet werden.";
inline constexpr const char* kCompilerNotStartedDetails = "Der Compiler \"%s\" konnte nicht gestartet werden. %s";
inline constexpr const char* kStaleOutputNotRemoved =
    "Die Ausgabedatei \"%s\" eines früheren Laufs kann nicht gelöscht werden. %s";
inline constexpr const char* kOutputFolderNotMade =
    "Der Ordner \"%s\" für die Ausgabe des Compilers kann nicht angelegt werden. %s";
inline constexpr const char* kCompilerTimedOut = "Der Compiler lief nach %s s noch und wurde abgebrochen.";
inline constexpr const char* kCompilerCrashed = "Der Compiler ist abgestürzt.";
inline constexpr const char* kCompilerExitCode = "Der Compiler endete mit dem Code %s.";
inline constexpr const char* kOutputFileMissing = "Die Ausgabedatei \"%s\" wurde nicht erzeugt.";
inline constexpr const char* kCompilerOutputCut =
    "[Die Ausgabe des Compilers ist gekürzt: Die ersten %s Bytes fehlen, es folgen die letzten 1 MiB.]\n";
inline constexpr const char* kMissingCodePageHint =
    "Dem C#-Compiler fehlt die Codepage 1252 (Debian: Paket libmono-i18n-west4.0-cil).";
// Joins the last two names of a list: "Visual Basic .NET, C# und Java".
inline constexpr const char* kLastOfList = " und ";

// The command line.
inline constexpr const char* kOutputNotWritten = "Die Ausgabe konnte nicht vollständig geschrieben werden: %s";
// The usage keeps the English word every command line tool prints.
inline constexpr const char* kUsageStart = "usage: ";
inline constexpr const char* kOnlyCompilable = "Kompiliert werden können nur %s.";
inline constexpr const char* kNoCompilerFound = "Kein Compiler für diese Sprache gefunden. Bitte mit --compiler angeben.";

// Generating.
inline constexpr const char* kNoLanguageText = "Bitte Sprache auswählen";
inline constexpr const char* kNoLanguageCaption = "Sprache wählen";
inline constexpr const char* kEnumNameMissing = "Bitte geben Sie einen Namen ein.";

// Exporting class files.
inline constexpr const char* kExportDialogTitle = "Als Klasse exportieren";
inline constexpr const char* kExportedText = "Klasse wurde erfolgreich gespeichert.";
// The designer names the file: an export is no saving of the document.
inline constexpr const char* kExportedTo = "Klasse nach „%s“ exportiert.";
// The designer's status bar after saving and Generate.
inline constexpr const char* kSavedTo = "Klasse in „%s“ gespeichert.";
inline constexpr const char* kGenerated = "Quelltext generiert.";
inline constexpr const char* kCannotCreateFile = "Datei \"%s\" kann nicht erstellt werden. %s";
inline constexpr const char* kNotExportedBytes =
    "Die Klasse wurde nicht exportiert: Zeile %s enthält die Bytefolge %s, die kein gültiges Zeichen ist.";
inline constexpr const char* kNotExportedCharacter = "Die Klasse wurde nicht exportiert: Das Zeichen \"%s\" (%s) in "
                                                     "Zeile %s kann in der Windows-Codepage 1252 nicht gespeichert werden.";

// Updating a class file that keeps one's own code in regions: the file, then the reason.
inline constexpr const char* kUpdateRefused = "Die Datei \"%s\" wird nicht aktualisiert: %s";
inline constexpr const char* kUpdateAtLine = "Zeile %s: %s";
inline constexpr const char* kUpdateEmptyFile = "Sie ist leer.";
inline constexpr const char* kUpdateBinaryFile = "Sie enthält Nullbytes und ist keine Textdatei.";
inline constexpr const char* kUpdateTooLarge = "Die Datei ist größer als 512 MiB";
// The checksum line as the language writes it, without its value.
inline constexpr const char* kUpdateNoChecksum =
    "Ihr fehlt die Zeile \"%s …\"; sie ist keine Klassendatei mit eigenen Bereichen von Zentaric.";
inline constexpr const char* kRegionEndWithoutBegin = "Das Ende des Bereichs \"%s\" hat keinen Anfang.";
inline constexpr const char* kRegionWithoutEnd = "Der Bereich \"%s\" hat kein Ende.";
inline constexpr const char* kRegionNested = "Der Bereich \"%s\" beginnt im Bereich \"%s\" aus Zeile %s.";
inline constexpr const char* kRegionRepeated = "Den Bereich \"%s\" gibt es schon in Zeile %s.";
inline constexpr const char* kRegionEndMismatch = "Das Ende \"%s\" gehört nicht zum Bereich \"%s\" aus Zeile %s.";
inline constexpr const char* kUpdateHandEdited =
    "Der Text außerhalb der eigenen Bereiche wurde von Hand geändert; die Prüfsumme stimmt nicht.";
inline constexpr const char* kUpdateLineBreak = "Der erzeugte Text enthält einen Zeilenumbruch in einem Wert.";
inline constexpr const char* kNotUpdatedBytes =
    "Die Klasse wurde nicht aktualisiert: Zeile %s enthält die Bytefolge %s, die kein gültiges Zeichen ist.";
inline constexpr const char* kNotUpdatedCharacter =
    "Die Klasse wurde nicht aktualisiert: Das Zeichen \"%s\" (%s) in Zeile %s kann in der Windows-Codepage 1252 "
    "nicht gespeichert werden.";
inline constexpr const char* kUpdateChangedMeanwhile =
    "Die Datei wurde geändert, seit die Aktualisierung vorbereitet wurde; bitte erneut aktualisieren.";
// What an update did, besides writing: the region moved and the region that now holds its text.
inline constexpr const char* kRegionMoved =
    "Der Bereich \"%s\" gehört zu keinem Teil des Entwurfs mehr; sein Text steht auskommentiert im Bereich \"%s\".";
inline constexpr const char* kUpdateBackup = "Die bisherige Datei liegt unter \"%s\".";
inline constexpr const char* kUpdateUpToDate = "%s ist aktuell";
inline constexpr const char* kUpdateNotCurrent = "%s ist nicht aktuell";
// The designer's update command and its diff view.
inline constexpr const char* kUpdateMenuEntry = "Klassendatei ak&tualisieren …";
inline constexpr const char* kUpdateCaption = "Klassendatei aktualisieren";
inline constexpr const char* kUpdateDiffIntro = "So ändert sich \"%s\" (\"-\" entfällt, \"+\" kommt hinzu):";
inline constexpr const char* kUpdateConfirm = "Aktualisieren";
inline constexpr const char* kUpdateCancel = "Abbrechen";
inline constexpr const char* kUpdateAnyway = "Trotzdem aktualisieren";
inline constexpr const char* kUpdateWritten = "%s wurde aktualisiert";
inline constexpr const char* kUpdateForceHint =
    "Mit --force wird sie trotzdem aktualisiert; die bisherige Datei bleibt dann als \"%s\" erhalten.";

// Name checks: "{place}: {finding}", one a line.
inline constexpr const char* kFindingLine = "%s: %s";
inline constexpr const char* kPlaceClassName = "Klassenname";
inline constexpr const char* kPlaceProperty = "Eigenschaft %s";
inline constexpr const char* kPlaceMethod = "Methode %s";
inline constexpr const char* kPlaceEvent = "Ereignis %s";
inline constexpr const char* kNameMissing = "Der Name fehlt.";
inline constexpr const char* kNotAnIdentifier = "\"%s\" ist kein gültiger Bezeichner in %s.";
inline constexpr const char* kReservedWord = "\"%s\" ist ein reserviertes Wort in %s.";
inline constexpr const char* kNameTwice = "\"%s\" ist mehrfach vergeben.";
inline constexpr const char* kAccessorTaken = "\"%s\" ist schon der Zugriff auf Eigenschaft %s.";
// Imports and the namespace stand on lines of their own in the class file, which a compiler reads.
inline constexpr const char* kPlaceNamespace = "Namespace";
inline constexpr const char* kNotAHeaderName =
    "\"%s\" ist kein gültiger Header-Name (<Name> oder \"Name\", relativ, ohne \"..\" und Steuerzeichen).";
inline constexpr const char* kNotAnImport = "\"%s\" ist kein gültiger Import in %s.";
inline constexpr const char* kNotANamespace = "\"%s\" ist kein gültiger Namespace in %s.";
// What else keeps the class from compiling.
inline constexpr const char* kNoAccessor =
    "Der Zugriff \"%s\" schreibt weder Lesen noch Schreiben; eine Eigenschaft ohne beides ist in %s ungültig.";
inline constexpr const char* kReturnTypeMissing = "Der Rückgabetyp fehlt.";
inline constexpr const char* kNoReturnMiswritten =
    "\"%s\" ist kein Datentyp in %s; eine Methode ohne Rückgabe hat den Rückgabetyp \"%s\".";

// A compiler's messages and the part of the design each line of the class file comes from. The
// places take the form of the name checks' places; the shown form adds the name: "{place} "{name}"".
inline constexpr const char* kSeverityError = "Fehler";
inline constexpr const char* kSeverityWarning = "Warnung";
inline constexpr const char* kSeverityNote = "Hinweis";
inline constexpr const char* kPlaceClassHeader = "Klassenkopf";
inline constexpr const char* kPlaceImport = "Import %s";
inline constexpr const char* kPlaceEnumeration = "Enumeration";
inline constexpr const char* kPlaceEnumerationMember = "Enumeration, Element %s";
inline constexpr const char* kPlaceStructure = "Struktur";
inline constexpr const char* kPlaceStructureMember = "Struktur, Element %s";
inline constexpr const char* kPlaceNone = "Ohne Ort";
inline constexpr const char* kPlaceNamed = "%s \"%s\"";
// The designer's list of a compile's messages.
inline constexpr const char* kDiagnosticsTitle = "Meldungen des Compilers";
inline constexpr const char* kDiagnosticsPlaceColumn = "Ort";
inline constexpr const char* kDiagnosticsSeverityColumn = "Art";
inline constexpr const char* kDiagnosticsWhereColumn = "Stelle";
inline constexpr const char* kDiagnosticsTextColumn = "Meldung";
inline constexpr const char* kDiagnosticsListTab = "&Meldungen";
inline constexpr const char* kDiagnosticsOutputTab = "&Ausgabe des Compilers";
inline constexpr const char* kDiagnosticsClose = "&Schließen";

// The add commands' checks: a property and a method list each empty field, the structure's member
// only the first.
inline constexpr const char* kNoNameGiven = "Es ist kein Name vergeben";
inline constexpr const char* kNoDataTypeGiven = "Es ist kein Datentyp vergeben";
inline constexpr const char* kNoAccessKindGiven = "Es ist keine Zugriffsart vergeben";
inline constexpr const char* kNoVisibilityGiven = "Es ist keine Sichtbarkeit vergeben";
inline constexpr const char* kNoReturnTypeGiven =
    "Es ist kein Rückgabe Datentyp vergeben. Möchten Sie keinen haben wählen Sie \"kein\" aus.";
inline constexpr const char* kMemberNoDataType = "Es wurde kein Datentyp eingetragen";
inline constexpr const char* kMemberNoAccessLevel = "Es wurde keine Zugriffsart eingetragen";
inline constexpr const char* kMemberNoName = "Es wurde kein Name eingetragen";

// The status dialog: its message while no language is selected, the elements of its rows, the version.
inline constexpr const char* kStatusChooseLanguage = "Bitte Sprache wählen";
inline constexpr const char* kStatusLanguage = "Verwendetet Programmiersprache";
inline constexpr const char* kStatusProperties = "Eigenschaften";
inline constexpr const char* kStatusMethods = "Methoden";
inline constexpr const char* kStatusEvents = "Ereignisse";
inline constexpr const char* kStatusVersion = "Version";
inline constexpr const char* kStatusVersionValue = "Version 2";
inline constexpr const char* kStatusClassName = "Klassenname";

// A recent document whose file is gone.
inline constexpr const char* kRecentDocumentGone =
    "Das Dokument \"%s\" gibt es nicht mehr. Es wurde aus der Liste \"Zuletzt geöffnet\" entfernt.";

// What a target that is no regular file is, in kNoRegularTarget.
inline constexpr const char* kTargetDevice = "ein Gerät";
inline constexpr const char* kTargetPipe = "eine Pipe";
inline constexpr const char* kTargetSocket = "ein Socket";
inline constexpr const char* kTargetOther = "etwas anderes";

// The designer's own commands.
inline constexpr const char* kUnitNamePrompt = "Geben Sie unit Name ein.";
inline constexpr const char* kCompilerStillRunning = "Der Compiler läuft noch. Bitte warten Sie, bis er fertig ist.";
inline constexpr const char* kDocumentFilter = "Zentaric Klasse (*.ztc);;Alle Dateien (*.*)";
inline constexpr const char* kSaveDocumentTitle = "Klasse speichern";
inline constexpr const char* kOpenDocumentTitle = "Klasse öffnen";
inline constexpr const char* kNoPrinter = "Es ist kein Drucker verfügbar.";
inline constexpr const char* kPrintNotStarted = "Der Druckauftrag konnte nicht gestartet werden.";
// The print job's name, as the printer's queue shows it.
inline constexpr const char* kPrintSourceJob = "Quellcode drucken";
inline constexpr const char* kPrintExampleJob = "Beispiel drucken";
// The busy sign of a compile that runs.
inline constexpr const char* kCompileRunning = "Kompilieren läuft";
// Before unsaved work would be discarded (a new class, another document): its buttons in this order.
inline constexpr const char* kSaveChangesQuestion = "Änderungen an „%s“ speichern?";
inline constexpr const char* kSaveChangesSave = "Speichern";
inline constexpr const char* kSaveChangesDiscard = "Verwerfen";
inline constexpr const char* kSaveChangesCancel = "Abbrechen";
// The live preview's findings list, when it shows only the first of them.
inline constexpr const char* kMoreFindings = "… und %s weitere Hinweise";
// The name of a design that belongs to no document yet.
inline constexpr const char* kUntitledDocument = "Unbenannt";

// Export when the class code pane was generated before the design's last change.
inline constexpr const char* kPaneOlderThanDesign =
    "Der Klassencode ist älter als der Entwurf: Seit der letzten Änderung wurde nicht generiert. "
    "Der Klassencode kann auch Änderungen enthalten, die Sie selbst gemacht haben.";
inline constexpr const char* kGenerateAndExport = "Generieren und exportieren";
inline constexpr const char* kExportAnyway = "Trotzdem exportieren";
inline constexpr const char* kCancelAnswer = "Abbrechen";
// Compile when the exported class was written before the design's last change.
inline constexpr const char* kExportOlderThanDesign =
    "Die exportierte Klasse ist älter als der Entwurf: Seit dem Export wurde der Entwurf geändert.";
inline constexpr const char* kCompileAnyway = "Trotzdem kompilieren";
// The code panes' commands.
inline constexpr const char* kCodeCopied = "Code kopiert.";
inline constexpr const char* kFindCaption = "Suchen";
inline constexpr const char* kFindPrompt = "Suchen nach:";
inline constexpr const char* kNotFound = "„%s“ nicht gefunden.";
// The steps of the undo history, as "Bearbeiten" names them: "%s" is the entry or field named below.
inline constexpr const char* kUndoEntry = "&Rückgängig";
inline constexpr const char* kUndoNamed = "&Rückgängig: %s";
inline constexpr const char* kRedoEntry = "&Wiederherstellen";
inline constexpr const char* kRedoNamed = "&Wiederherstellen: %s";
inline constexpr const char* kStepAdd = "%s hinzufügen";
inline constexpr const char* kStepRemove = "%s löschen";
inline constexpr const char* kStepChange = "%s ändern";
inline constexpr const char* kStepMove = "%s verschieben";
inline constexpr const char* kStepDuplicate = "%s duplizieren";
inline constexpr const char* kStepClear = "Liste leeren: %s";
inline constexpr const char* kStepLanguage = "Sprache wählen";
inline constexpr const char* kStepApply = "Übernehmen: %s";
// The entries of each list, one and many, in the order of the lists.
inline constexpr const char* kEntryImport = "Import";
inline constexpr const char* kEntryProperty = "Eigenschaft";
inline constexpr const char* kEntryMethod = "Methode";
inline constexpr const char* kEntryEvent = "Ereignis";
inline constexpr const char* kEntryEnumMember = "Enumerationswert";
inline constexpr const char* kEntryStructMember = "Strukturelement";
inline constexpr const char* kListImports = "Importe";
inline constexpr const char* kListProperties = "Eigenschaften";
inline constexpr const char* kListMethods = "Methoden";
inline constexpr const char* kListEvents = "Ereignisse";
inline constexpr const char* kListEnumMembers = "Enumerationswerte";
inline constexpr const char* kListStructMembers = "Strukturelemente";
// The fields, in the order of the design's fields.
inline constexpr const char* kFieldLanguage = "Sprache";
inline constexpr const char* kFieldClassName = "Klassenname";
inline constexpr const char* kFieldBaseClass = "Basisklasse";
inline constexpr const char* kFieldClassModifier = "Klassenmodifizierer";
inline constexpr const char* kFieldCommentStyle = "Kommentarform";
inline constexpr const char* kFieldClassAccessLevel = "Zugriffsebene der Klasse";
inline constexpr const char* kFieldTodoComments = "ToDo-Kommentare";
inline constexpr const char* kFieldNamespace = "Namespace";
inline constexpr const char* kFieldEnumName = "Name der Enumeration";
inline constexpr const char* kFieldEnumFlags = "Flags der Enumeration";
inline constexpr const char* kFieldEnumAccessLevel = "Zugriffsebene der Enumeration";
inline constexpr const char* kFieldStructName = "Name der Struktur";
inline constexpr const char* kFieldStructAccessLevel = "Zugriffsebene der Struktur";
inline constexpr const char* kFieldEnumCode = "Enumeration";
inline constexpr const char* kFieldStructCode = "Struktur";

// The designer's windows as they stand on screen: titles, menu entries, tool tips, labels,
// column headers and the names a screen reader says. "&" marks the key of a menu entry.
inline constexpr const char* kUiInfo = "Info";
inline constexpr const char* kUiVersion20 = "Version 2.0";
inline constexpr const char* kUiProgrammedBy = "programmed by ";
inline constexpr const char* kUiOK = "OK";
inline constexpr const char* kUiQuellcode = "Quellcode";
inline constexpr const char* kUiCompiler = "Compiler";
inline constexpr const char* kUiCompilerAuswaehlen = "Compiler auswählen";
inline constexpr const char* kUiProgramsFilterWindows = "Anwendungen (*.exe);;Alle Dateien (*.*)";
inline constexpr const char* kUiProgramsFilter = "Anwendungen (*);;Alle Dateien (*)";
inline constexpr const char* kUiDurchsuchen = "Durchsuchen";
inline constexpr const char* kUiBrowseFor = "Durchsuchen: ";
inline constexpr const char* kUiAutomatischErmitteln = "Automatisch ermitteln";
inline constexpr const char* kUiAbbrechen = "Abbrechen";
inline constexpr const char* kUiAnsichtEntry = "&Ansicht";
inline constexpr const char* kUiNeueKlasseEntry = "&Neue Klasse";
inline constexpr const char* kUiKlasseOeffnenEntry = "Klasse ö&ffnen";
inline constexpr const char* kUiZuletztGeoeffnetEntry = "&Zuletzt geöffnet";
inline constexpr const char* kUiSpeichernEntry = "&Speichern";
inline constexpr const char* kUiSpeichernUnterEntry = "Speichern &unter …";
inline constexpr const char* kUiAlsKlassenExportierenEntry = "Als Klassen &exportieren";
inline constexpr const char* kUiQuelltextDruckenEntry = "&Quelltext drucken";
inline constexpr const char* kUiDeklarationDruckenEntry = "&Deklaration drucken";
inline constexpr const char* kUiKlasseEntry = "&Klasse";
inline constexpr const char* kUiGenerierenEntry = "&Generieren";
inline constexpr const char* kUiKompilierenEntry = "&Kompilieren";
inline constexpr const char* kUiEinstellungenEntry = "&Einstellungen";
inline constexpr const char* kUiInfoEntry = "&Info";
inline constexpr const char* kUiBearbeitenEntry = "&Bearbeiten";
inline constexpr const char* kUiCodeKopierenEntry = "Code &kopieren";
inline constexpr const char* kUiSuchenEntry = "&Suchen …";
inline constexpr const char* kUiWindowTitleOfDocument = "Zentaric 2.0 - [*]";
inline constexpr const char* kUiWindowTitle = "Zentaric 2.0";
inline constexpr const char* kUiSeiten = "Seiten";
inline constexpr const char* kUiUMLDiagramm = "UML Diagramm";
inline constexpr const char* kUiKlassencode = "Klassencode";
inline constexpr const char* kUiBeispielDeklaration = "Beispiel Deklaration";
inline constexpr const char* kUiDruckvorlage = "Druckvorlage";
inline constexpr const char* kUiDateiEntry = "&Datei";
inline constexpr const char* kUiNeueKlasse = "Neue Klasse";
inline constexpr const char* kUiKlasseOeffnen = "Klasse öffnen";
inline constexpr const char* kUiKlasseSpeichern = "Klasse speichern";
inline constexpr const char* kUiAlsKlassenExportieren = "Als Klassen exportieren";
inline constexpr const char* kUiQuelltextDrucken = "Quelltext drucken";
inline constexpr const char* kUiDeklarationDrucken = "Deklaration drucken";
inline constexpr const char* kUiBeendenEntry = "&Beenden";
inline constexpr const char* kUiCompilerEntry = "&Compiler";
inline constexpr const char* kUiEinstellungen = "Einstellungen";
inline constexpr const char* kUiWerkzeugleiste = "Werkzeugleiste";
inline constexpr const char* kUiBitteProgrammierspracheWaehlen = "Bitte Programmiersprache wählen";
inline constexpr const char* kUiQuelltextGenerieren = "Quelltext generieren";
inline constexpr const char* kUiAlsKlasseExportieren = "Als Klasse exportieren";
inline constexpr const char* kUiKompilieren = "Kompilieren";
inline constexpr const char* kUiEreignisseEingeben = "Ereignisse eingeben";
inline constexpr const char* kUiEnum = "Enum";
inline constexpr const char* kUiStructOrStructure = "Struct(ure)";
inline constexpr const char* kUiNameDerEigenschaft = "Name der Eigenschaft";
inline constexpr const char* kUiDatentyp = "Datentyp";
inline constexpr const char* kUiZugriffsart = "Zugriffsart";
inline constexpr const char* kUiEigenschaftenAttribute = "Eigenschaften/Attribute";
inline constexpr const char* kUiEintragLoeschen = "Eintrag löschen";
inline constexpr const char* kUiStatus = "Status";
inline constexpr const char* kUiKompletteListeLoeschen = "Komplette Liste löschen";
inline constexpr const char* kUiNameDerMethodeFunktion = "Name der Methode / Funktion";
inline constexpr const char* kUiZugriffsebene = "Zugriffsebene";
inline constexpr const char* kUiRueckgabewert = "Rückgabewert";
inline constexpr const char* kUiUebergabeParameter = "Übergabe Parameter";
inline constexpr const char* kUiModifier = "Modifier";
inline constexpr const char* kUiMethodenFunktionenUndProzeduren = "Methoden/Funktionen und Prozeduren";
inline constexpr const char* kUiEintragKoeschen = "Eintrag köschen";
inline constexpr const char* kUiListeLoeschen = "Liste löschen";
inline constexpr const char* kUiFunktionen = "Funktionen";
inline constexpr const char* kUiKlasse = "Klasse";
inline constexpr const char* kUiEigenschaften = "Eigenschaften";
inline constexpr const char* kUiMethoden = "Methoden";
inline constexpr const char* kUiEnumerationErstellenAendern = "Enumeration erstellen / ändern";
inline constexpr const char* kUiEnumeration = "Enumeration";
inline constexpr const char* kUiStructOrStructureErstellenAendern = "Struct(ure) erstellen/ ändern";
inline constexpr const char* kUiStructure = "Structure";
inline constexpr const char* kUiKlassennamenEingeben = "Klassennamen eingeben";
inline constexpr const char* kUiKlassenname = "Klassenname";
inline constexpr const char* kUiErbtVon = "Erbt von:";
inline constexpr const char* kUiModifierFuerKlasse = "Modifier für Klasse";
inline constexpr const char* kUiKommentarform = "Kommentarform";
inline constexpr const char* kUiZugriffsebeneFuerKlasse = "Zugriffsebene für Klasse";
inline constexpr const char* kUiToDoKommentareSetzten = "ToDo Kommentare setzten";
inline constexpr const char* kUiGenerateEntry = "&Generate";
inline constexpr const char* kUiEreignisse = "Ereignisse";
inline constexpr const char* kUiKlasseKompilieren = "Klasse Kompilieren";
inline constexpr const char* kUiEigenschaftsname = "Eigenschaftsname";
inline constexpr const char* kUiDatentypDerEigenschaft = "Datentyp der Eigenschaft";
inline constexpr const char* kUiZugriffsartDerEigenschaft = "Zugriffsart der Eigenschaft";
inline constexpr const char* kUiAddArrow = "<< Hinzufügen";
inline constexpr const char* kUiEigenschaftHinzufuegen = "Eigenschaft hinzufügen";
inline constexpr const char* kUiNameDerMethode = "Name der Methode";
inline constexpr const char* kUiMethodenname = "Methodenname";
inline constexpr const char* kUiSichtbarkeitDerMethode = "Sichtbarkeit der Methode";
inline constexpr const char* kUiZugriffsebeneFuerMethode = "Zugriffsebene für Methode";
inline constexpr const char* kUiModifierFuerMethode = "Modifier für Methode";
inline constexpr const char* kUiRueckgabewertDerFunktion = "Rückgabewert der Funktion";
inline constexpr const char* kUiMaybeParameters = "evtl. Übergabe Parameter";
inline constexpr const char* kUiMethodeHinzufuegen = "Methode hinzufügen";
inline constexpr const char* kUiFlags = "Flags";
inline constexpr const char* kUiName = "Name";
inline constexpr const char* kUiMitglieder = "Mitglieder";
inline constexpr const char* kUiHinzufuegen = "Hinzufügen";
inline constexpr const char* kUiWert = "Wert";
inline constexpr const char* kUiNameDesMitglieds = "Name des Mitglieds";
inline constexpr const char* kUiWertDesMitglieds = "Wert des Mitglieds";
inline constexpr const char* kUiGenerierenUndZuVorhandenenCodeHinzufuegen = "Generieren und zu vorhandenen Code hinzufügen";
inline constexpr const char* kUiGenerierenUndVorhandenenCodeErsetzen = "Generieren und vorhandenen Code ersetzen";
inline constexpr const char* kUiCodeLoeschen = "Code löschen";
inline constexpr const char* kUiUebernehmen = "Übernehmen";
inline constexpr const char* kUiEreignisseHinzufuegen = "Ereignisse Hinzufügen";
inline constexpr const char* kUiEreignisname = "Ereignisname";
inline constexpr const char* kUiAddPlus = "+ Hinzufügen";
inline constexpr const char* kUiEreignis = "Ereignis";
inline constexpr const char* kUiAllesLoeschen = "Alles löschen";
inline constexpr const char* kUiNamespace = "Namespace";
inline constexpr const char* kUiVorschau = "Vorschau";
inline constexpr const char* kUiHinweise = "Hinweise";
inline constexpr const char* kUiVorschauEntry = "&Vorschau";
inline constexpr const char* kUiDuplizierenEntry = "&Duplizieren";
inline constexpr const char* kUiNachObenEntry = "Nach &oben";
inline constexpr const char* kUiNachUntenEntry = "Nach &unten";
inline constexpr const char* kUiElement = "Element";
inline constexpr const char* kUiNetStructure = ".Net Struct(ure)";
inline constexpr const char* kUiZugriffsebeneFuerStruct = "Zugriffsebene für Struct";
inline constexpr const char* kUiEntfernen = "Entfernen";
inline constexpr const char* kUiZugriffsebeneFuerDatentyp = "Zugriffsebene für Datentyp";
inline constexpr const char* kUiGenerieren = "Generieren";
inline constexpr const char* kUiLoeschen = "Löschen";
inline constexpr const char* kUiText = "Text";
inline constexpr const char* kUiKommentar = "Kommentar";
inline constexpr const char* kUiZahl = "Zahl";
inline constexpr const char* kUiSymbol = "Symbol";
inline constexpr const char* kUiPraeprozessor = "Präprozessor";
inline constexpr const char* kUiStringStyle = "Zeichenkette %s";
inline constexpr const char* kUiKeywordStyle = "Schlüsselwörter %s";
inline constexpr const char* kUiAusgabe = "Ausgabe";

} // namespace zentaric
