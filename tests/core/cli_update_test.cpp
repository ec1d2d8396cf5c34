// zentaric-cli update: the class file written and kept up to date, what --check and --diff tell,
// and the files it refuses, through the real binary.

#include "CliFixture.h"

#include <cstdint>
#include <cstdio>

#include <sys/stat.h>
#include <utime.h>

using namespace zentaric;
using namespace zentaric::testing_cli;

namespace {

// Builds a small design for the class Kunde with one public method per name, in the order given. A
// test drops a method from the design by passing a shorter list on the next run.
std::string design(const std::vector<std::string>& methods)
{
    std::string body = "<Klassenname>Kunde</Klassenname>\n<Methoden>";
    for (const std::string& name : methods)
        body += "<Methode><Name>" + name +
                "</Name><AccessLevel>public</AccessLevel><Return>kein</Return><Parameters></Parameters></Methode>";
    return document(2, body + "</Methoden>\n");
}

// The README's checksum, computed apart from the program: FNV-1a (64 bits) over each line outside
// the regions (marker lines included) with a line feed, the checksum line up to its value.
std::string checksumOf(const std::string& file)
{
    // The standard FNV-1a 64-bit offset basis. The arithmetic relies on unsigned 64-bit overflow
    // wrapping around.
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](const std::string& bytes) {
        for (const char c : bytes) {
            // The cast matters for bytes from 0x80 up, such as 0xFC: where char is signed, they
            // would be sign-extended and flip the upper bits of the hash as well. The order, XOR
            // before multiplying, is what makes this FNV-1a.
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ULL;
        }
    };
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
    // and the "f" of "fsumme" is one.
    const std::string sum = "// Erzeugt von Zentaric 2.0, Pr\xFC" "fsumme ";
    bool inRegion = false;
    // Expects every line, the last included, to end in \r\n: start moves past those two bytes, and
    // the loop ends when it reaches the size of the file.
    for (std::size_t start = 0; start < file.size();) {
        const std::size_t end = file.find("\r\n", start);
        const std::string line = file.substr(start, end - start);
        start = end + 2;
        // For an empty line or one of spaces only, find_first_not_of gives npos; the min turns
        // that into the line's length, so text becomes empty and substr does not throw.
        const std::string text = line.substr(std::min(line.find_first_not_of(' '), line.size()));
        // The end marker is tested before the line is hashed and the start marker after it, so
        // both marker lines count and only the text between them is left out.
        if (text.starts_with("// Eigener Code Ende: "))
            inRegion = false;
        if (inRegion)
            continue;
        // The checksum line is cut right after its prefix, so the value does not enter its own
        // computation and the finished file can be checked as it stands.
        add((text.starts_with(sum) ? line.substr(0, line.find(sum) + sum.size()) : line) + "\n");
        if (text.starts_with("// Eigener Code Anfang: "))
            inRegion = true;
    }
    // 16 hex digits, padded with leading zeros, and the terminating null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// Replaces the first occurrence only. If the text is not found, the test is marked as failed but
// goes on with the text unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class CliUpdate : public Cli {
protected:
    std::string target(const std::string& name) const { return (dir_ / name).string(); }

    // Writes the design anew to k.ztc on each call and puts the options before the two paths. The
    // default target has no extension, while the tests find the result under Kunde.cs.
    CliRun update(const std::vector<std::string>& options, const std::vector<std::string>& methods,
                  const std::string& name = "Kunde")
    {
        std::vector<std::string> args{"update", "--comments", "none"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(file("k.ztc", design(methods)));
        args.push_back(target(name));
        return run(args);
    }

    // An hour back, so that a write would show in the time.
    void ageFile(const std::string& path)
    {
        struct stat s {};
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(::stat(path.c_str(), &s), 0);
        const utimbuf times{s.st_atime - 3600, s.st_mtime - 3600};
        ASSERT_EQ(::utime(path.c_str(), &times), 0);
    }
    static std::int64_t modified(const std::string& path)
    {
        struct stat s {};
        // Whole seconds, or -1 if the file cannot be read by stat, which then differs from any
        // time noted for an existing file.
        return ::stat(path.c_str(), &s) == 0 ? static_cast<std::int64_t>(s.st_mtime) : -1;
    }
};

// The region as it is generated, from its start marker up to but not including its end marker.
// Swapping it for kLadenOwn therefore leaves the end marker in place.
const std::string kLadenRegion = "            // Eigener Code Anfang: Methode Laden\r\n\r\n            \r\n            \r\n";
const std::string kLadenOwn = "            // Eigener Code Anfang: Methode Laden\r\n            Lesen();\r\n";
const std::string kMoved =
    "Der Bereich \"Methode Laden\" gehört zu keinem Teil des Entwurfs mehr; sein Text steht auskommentiert im "
    "Bereich \"Klasse\".\n";

} // namespace

// One file through its life: written, up to date, checked, a region moved, with the diff.
TEST_F(CliUpdate, WritesChecksAndUpdatesTheClassFile)
{
    const std::string cs = target("Kunde.cs");
    CliRun r = update({}, {"Speichern", "Laden"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, cs + "\n");
    EXPECT_EQ(r.err, "");
    const std::string first = readFile(cs);
    ASSERT_TRUE(first.starts_with("// Erzeugt von Zentaric 2.0, Pr\xFC" "fsumme " + checksumOf(first) + "\r\n"))
        << first;
    EXPECT_NE(first.find(kLadenRegion), std::string::npos);

    // Times are compared in whole seconds, so without this a rewrite within the same second would
    // go unnoticed.
    ageFile(cs);
    const std::int64_t aged = modified(cs);
    struct Step {
        std::vector<std::string> options;
        int exitCode;
        std::string out;
    };
    for (const Step& step : {Step{{}, 0, cs + " ist aktuell\n"}, Step{{"--check"}, 0, cs + " ist aktuell\n"},
                             Step{{"--diff"}, 0, cs + " ist aktuell\n"}}) {
        SCOPED_TRACE(step.options.empty() ? "plain" : step.options[0]);
        r = update(step.options, {"Speichern", "Laden"});
        EXPECT_EQ(r.exitCode, step.exitCode);
        EXPECT_EQ(r.out, step.out);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(modified(cs), aged);
    }

    // One's own line in a method the design then drops.
    const std::string own = replaced(first, kLadenRegion, kLadenOwn);
    // The new line lies inside a region, so the checksum in the first line still holds and the
    // file is not taken for edited by hand.
    file("Kunde.cs", own);
    r = update({"--check"}, {"Speichern"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, kMoved + cs + " ist nicht aktuell\n");
    EXPECT_EQ(readFile(cs), own);

    // Unlike --check, --diff also writes the file: the output ends with its path as after a plain
    // update, and the new content is read back below.
    r = update({"--diff"}, {"Speichern"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, kMoved);
    const std::string second = readFile(cs);
    // The second hunk has 7 lines of context, 6 removed and 2 added: 7 + 6 = 13 old lines and 7 +
    // 2 = 9 new ones. The moved line keeps its 12 spaces of indentation behind the "// ". The diff
    // shows no carriage returns, though the file has them.
    EXPECT_EQ(r.out, "--- " + cs + "\n+++ " + cs +
                         "\n"
                         "@@ -1,4 +1,4 @@\n"
                         "-// Erzeugt von Zentaric 2.0, Prüfsumme " + checksumOf(first) +
                         "\n"
                         "+// Erzeugt von Zentaric 2.0, Prüfsumme " + checksumOf(second) +
                         "\n"
                         " // Eigener Code Anfang: Importe\n"
                         " // Eigener Code Ende: Importe\n"
                         "   \n"
                         "@@ -21,13 +21,9 @@\n"
                         "             \n"
                         "             // Eigener Code Ende: Methode Speichern\n"
                         "         }\n"
                         "-        public void Laden()\n"
                         "-        {\n"
                         "-            // Eigener Code Anfang: Methode Laden\n"
                         "-            Lesen();\n"
                         "-            // Eigener Code Ende: Methode Laden\n"
                         "-        }\n"
                         "         // Eigener Code Anfang: Klasse\n"
                         "+        // Entfernt: Methode Laden\n"
                         "+        //             Lesen();\n"
                         "         // Eigener Code Ende: Klasse\n"
                         "     }\n"
                         " }\n" +
                         cs + "\n");
    EXPECT_TRUE(second.starts_with("// Erzeugt von Zentaric 2.0, Pr\xFC" "fsumme " + checksumOf(second) + "\r\n"));
    // The same call that gave 1 before the update now gives 0, so the moved text does not make the
    // file count as outdated again.
    r = update({"--check"}, {"Speichern"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, cs + " ist aktuell\n");
}

// A hand edit outside the regions is refused with its line until --force, which keeps the old file.
TEST_F(CliUpdate, HandEditRefusedUnlessForced)
{
    const std::string cs = target("Kunde.cs");
    ASSERT_EQ(update({}, {"Speichern"}).exitCode, 0);
    // The method's signature stands outside the regions, so the text no longer matches the
    // checksum, which is left as it was.
    const std::string edited = replaced(readFile(cs), "public void Speichern()", "public void Sichern()");
    file("Kunde.cs", edited);

    const std::vector<std::vector<std::string>> optionSets{{}, {"--diff"}};
    for (const std::vector<std::string>& options : optionSets) {
        const CliRun r = update(options, {"Speichern"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "Die Datei \"" + cs +
                             "\" wird nicht aktualisiert: Zeile 16: Der Text außerhalb der eigenen Bereiche wurde von "
                             "Hand geändert; die Prüfsumme stimmt nicht.\n"
                             "Mit --force wird sie trotzdem aktualisiert; die bisherige Datei bleibt dann als \"" +
                             cs + ".bak\" erhalten.\n");
        EXPECT_EQ(readFile(cs), edited);
        EXPECT_FALSE(fs::exists(cs + ".bak"));
    }

    const CliRun forced = update({"--force"}, {"Speichern"});
    EXPECT_EQ(forced.exitCode, 0);
    EXPECT_EQ(forced.out, cs + "\n");
    EXPECT_EQ(forced.err, "Die bisherige Datei liegt unter \"" + cs + ".bak\".\n");
    // The backup holds the edited bytes, not the file as first generated.
    EXPECT_EQ(readFile(cs + ".bak"), edited);
    EXPECT_NE(readFile(cs).find("public void Speichern()"), std::string::npos);
}

// Files that are no class file of the update, and names the export's rules decide, are refused
// with the line and the reason; nothing is written.
TEST_F(CliUpdate, RefusesBrokenAndForeignFiles)
{
    const std::string cs = target("Kunde.cs");
    ASSERT_EQ(update({}, {"Speichern"}).exitCode, 0);
    const std::string good = readFile(cs);
    struct Case {
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {replaced(good, "            // Eigener Code Ende: Methode Speichern\r\n", ""),
         "Zeile 23: Der Bereich \"Klasse\" beginnt im Bereich \"Methode Speichern\" aus Zeile 18."},
        {"class Kunde {}\r\n", "Ihr fehlt die Zeile \"// Erzeugt von Zentaric 2.0, Prüfsumme …\"; sie ist keine "
                               "Klassendatei mit eigenen Bereichen von Zentaric."},
        {"", "Sie ist leer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        file("Kunde.cs", c.bytes);
        // Even --force does not get past these refusals, and the message does not offer it, unlike
        // the one for a hand edit.
        for (const char* option : {"--check", "--force"}) {
            const CliRun r = update({option}, {"Speichern"});
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "Die Datei \"" + cs + "\" wird nicht aktualisiert: " + c.reason + "\n");
            EXPECT_EQ(readFile(cs), c.bytes);
        }
    }
    // The export's extension rule: "Kunde.CS" gets ".cs" appended.
    const CliRun r = update({}, {"Speichern"}, "Kunde.CS");
    // Kunde.cs still holds the empty content of the last case and would be refused, so success
    // here also shows that this run went to another file.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, target("Kunde.CS.cs") + "\n");
}
