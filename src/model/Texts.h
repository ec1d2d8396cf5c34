#pragma once

// Every text the system shows the person, in one place and all German. Texts with "%s" are
// filled with formatMessage (model/MessageFormat.h), in the order of their placeholders.
// A few texts keep the wording documents and users have always seen, English included.

namespace zentaric {

// Captions.
inline constexpr const char* kMessageCaption = "Hinweis";
// The general error box, in which errors raised while a command runs are shown.
inline constexpr const char* kErrorCaption = "Zentaric";

// Opening class documents.
inline constexpr const char* kCannotOpenFile = "Die Datei \"%s\" kann nicht geöffnet werden: %s";
// A fault in the contents of a document, named with its file.
inline constexpr const char* kCannotOpenDocument = "Die Datei \"%s\" kann nicht geöffnet werden:\n%s";
inline constexpr const char* kNotARegularFile = "Das ist keine gewöhnliche Datei";
inline constexpr const char* kDocumentTooLarge = "Das Dokument ist größer als 64 MiB";
// A parse fault: the reason, the line and the start of that line.
inline constexpr const char* kParseFault = "%s\nLinie: %s\n%s";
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

// Compiling.
inline constexpr const char* kCompilerOutputCut =
    "[Die Ausgabe des Compilers ist gekürzt: Die ersten %s Bytes fehlen, es folgen die letzten 1 MiB.]\n";

// The command line.
inline constexpr const char* kOutputNotWritten = "Die Ausgabe konnte nicht vollständig geschrieben werden: %s";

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

} // namespace zentaric
