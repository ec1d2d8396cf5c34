// The generated Java class must be accepted by the real compiler, enumerations taken over included.

#include "generators/EnumStructGenerators.h"
#include "generators/Generators.h"
#include "languages/ByLanguage.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace zentaric;
namespace fs = std::filesystem;

namespace {

// std::system gives a wait status, not an exit code, and WEXITSTATUS means something only when
// WIFEXITED holds. A child ended by a signal becomes -1, so it can't pass for the 0 that the
// callers compare with.
int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

std::string readText(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TempDir {
public:
    // The clock's tick count in the name keeps runs apart, so that class files left by one run
    // don't satisfy the exists checks of another.
    TempDir()
        : path_(fs::temp_directory_path() /
                ("zentaric-javac-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
    {
        fs::create_directories(path_);
    }
    ~TempDir()
    {
        std::error_code ignored;
        // The overload with an error code doesn't throw on a failed removal; an exception leaving
        // a destructor would end the test program.
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Properties of Java types with all three access kinds and an unknown one, void methods of every
// access level, and two enumerations appended one after the other as the dialog does.
TClassModel compilableClass()
{
    TClassModel m;
    m.language = TTargetLanguage::Java;
    m.commentStyle = TCommentStyle::NormalForm;
    m.todoComments = true;
    m.className = "Kunde";
    m.classAccessLevel = "public";
    m.classModifier = "final";
    m.imports = {"java.util.List"};
    m.properties = {
        {"Name", "String", "schreiben/lesen"}, {"Alter", "int", "lesen"},
        {"Umsatz", "double", "schreiben"},     {"Aktiv", "boolean", "schreiben/lesen"},
        {"Kunden", "List<String>", "lesen"},   {"Notiz", "String", "Lesen"},
    };
    m.methods = {
        {"Speichern", "public", "kein", "", "static"},
        {"Pruefen", "private", "kein", "int a, String b", ""},
        {"Drucken", "protected", "kein", "", "final"},
        {"Loeschen", "", "kein", "", ""},
    };
    const auto farbe = GenerateEnum({"Farbe", false, "public", {{"Rot", "1"}, {"Gruen", "2"}}}, TTargetLanguage::Java,
                                    TCommentStyle::NormalForm);
    const auto groesse = GenerateEnum({"Groesse", false, "private", {{"Klein", ""}, {"Gross", ""}}},
                                      TTargetLanguage::Java, TCommentStyle::NormalForm);
    // The assignment replaces the one empty line that a fresh model holds in enumCode; Groesse is
    // then appended behind Farbe.
    m.enumCode = farbe.value();
    m.enumCode.insert(m.enumCode.end(), groesse.value().begin(), groesse.value().end());
    return m;
}

} // namespace

TEST(JavaCompile, GeneratedClassCompilesWithJavac)
{
    if (exitCode(std::system("javac -version > /dev/null 2>&1")) != 0)
        FAIL() << "javac was not found on PATH; install a JDK to run this test";

    const TempDir dir;
    const TClassModel model = compilableClass();
    // javac demands that a public class stands in a file of its own name, so the file is named
    // after className.
    const fs::path source = dir.path() / (model.className + ".java");
    {
        // The inner block closes the stream, which writes out its buffer before javac reads the
        // file.
        std::ofstream out(source, std::ios::binary);
        for (const auto& line : GenerateJava(model).source)
            out << line << '\n';
        ASSERT_TRUE(out.good()) << "could not write " << source;
    }

    const fs::path errors = dir.path() / "javac.txt";
    // The order of the redirections matters: stdout goes to the file first, then 2>&1 sends
    // stderr, where javac writes its errors, to the same place.
    const std::string command = "javac -encoding UTF-8 -d '" + dir.path().string() + "' '" + source.string() +
                                "' > '" + errors.string() + "' 2>&1";
    const int code = exitCode(std::system(command.c_str()));
    EXPECT_EQ(code, 0) << readText(errors) << "\nsource:\n" << readText(source);
    // A nested type gets a class file of its own, named Outer$Inner, so these files show that both
    // enumerations ended up inside Kunde.
    EXPECT_TRUE(fs::exists(dir.path() / "Kunde.class"));
    EXPECT_TRUE(fs::exists(dir.path() / "Kunde$Farbe.class"));
    EXPECT_TRUE(fs::exists(dir.path() / "Kunde$Groesse.class"));
}
