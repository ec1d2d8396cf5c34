/*
 * Writes a class design as a Delphi unit, plus a button handler that uses the class. The three
 * public writers differ only in the variant they pass to writeDelphi, which writes the interface
 * section with the class declaration first and the implementation of the methods after it.
 * methodHead serves both places, so a declaration and its implementation cannot drift apart. As in
 * the other generators, at() ties the lines that follow to a part of the design until it is called
 * again.
 */
#include "generators/Generators.h"

#include <array>

namespace zentaric {
namespace {

// The three Delphi variants emit one template and differ only in these two lines.
struct TDelphiVariant {
    std::string_view privateSection;
    std::string_view exampleHead;
};

constexpr TDelphiVariant kDelphi7{
    .privateSection = "\tprivate",
    .exampleHead = "procedure TForm1.Button1Click(Sender: TObject);",
};
// Delphi 7 does not know "strict private", which hides members from other code in the same unit as
// well; hence the separate variant.
constexpr TDelphiVariant kDelphi2007{
    .privateSection = "\tstrict private",
    .exampleHead = "procedure TForm1.Button1Click(Sender: TObject);",
};
constexpr TDelphiVariant kDelphiNet{
    .privateSection = "\tstrict private",
    .exampleHead = "procedure TWinForm1.Button1_Click(sender: System.Object; e: System.EventArgs);",
};

// Every method is a class method; the owner is the class name in the implementation and empty in the
// class declaration.
std::string methodHead(const TMethodEntry& m, const std::string& owner)
{
    // For a method Speed with parameters "x: Integer" and return type Integer, an empty owner
    // gives "class function Speed(x: Integer): Integer;" and the owner TCar gives "class function
    // TCar.Speed(x: Integer): Integer;".
    const std::string name = owner.empty() ? m.name : owner + "." + m.name;
    if (isNoReturn(m.returnType))
        return "class procedure " + name + "(" + m.parameters + ");";
    return "class function " + name + "(" + m.parameters + "): " + m.returnType + ";";
}

// Called once for each section. The level has to match exactly, and i stays the index in the whole
// list, so the location is right although other methods are skipped.
void declareMethods(PaneWriter& pane, const TClassModel& model, std::string_view accessLevel)
{
    for (std::size_t i = 0; i < model.methods.size(); ++i) {
        if (model.methods[i].accessLevel == accessLevel) {
            pane.at(TDesignLocation::method(i));
            pane.add("\t\t" + methodHead(model.methods[i], {}));
        }
    }
    pane.at(TDesignLocation::none());
}

// Returns the tail of a property declaration, each part with its own leading space, so it can
// follow the data type directly. The order is fixed, read before write.
std::string accessors(const TPropertyEntry& p)
{
    const std::string field = backingField(TBackingField::FName, p);
    std::string out;
    if (hasGetter(p.access))
        out += " read " + field;
    if (hasSetter(p.access))
        out += " write " + field;
    return out;
}

void writeDelphi(const TDelphiVariant& variant, const TClassModel& model, const std::string& unitName,
                 PaneWriter& src, PaneWriter& ex)
{
    src.add("unit " + unitName + ";");
    src.add("\t");
    src.add("\t");
    src.add("interface");
    // A uses clause stands right after "interface".
    src.mark(TDesignLocation::afterImports());
    src.add("\t");
    src.add("  type");
    src.at(TDesignLocation::classHeader());
    src.add("\t" + model.className + "= class");
    src.at(TDesignLocation::none());
    src.add(variant.privateSection);
    // The fields come before the private methods because Delphi rejects a field that follows a
    // method within the same section. They also have to be declared ahead of the properties, whose
    // read and write parts name them.
    for (std::size_t i = 0; i < model.properties.size(); ++i) {
        const TPropertyEntry& p = model.properties[i];
        src.at(TDesignLocation::property(i));
        src.add("\t\t" + backingField(TBackingField::FName, p) + ": " + p.dataType + ";");
    }
    src.at(TDesignLocation::none());
    declareMethods(src, model, "private");
    src.add("\tpublic");
    for (std::size_t i = 0; i < model.properties.size(); ++i) {
        const TPropertyEntry& p = model.properties[i];
        src.at(TDesignLocation::property(i));
        src.add("\t\tproperty " + p.name + ": " + p.dataType + accessors(p) + ";");
    }
    src.at(TDesignLocation::none());
    declareMethods(src, model, "public");
    src.mark(TDesignLocation::beforeClassEnd());
    src.add("  end;");
    src.add("implementation");
    // A method with a typed-in access level is declared in neither section but still implemented.
    for (std::size_t i = 0; i < model.methods.size(); ++i) {
        src.at(TDesignLocation::method(i));
        src.add("\t" + methodHead(model.methods[i], model.className));
        src.add("\t  begin");
        // No line is written between these two calls: the generated body is empty, and "end;"
        // belongs to the method again.
        src.at(TDesignLocation::methodBody(i));
        src.at(TDesignLocation::method(i));
        src.add("\t  end;");
        src.add("\t");
    }
    src.at(TDesignLocation::none());
    // Set ahead of the unit's final "end.", since Delphi ignores any text after it.
    src.mark(TDesignLocation::beforeImplementationEnd());
    src.add("end.");

    ex.add(variant.exampleHead);
    ex.add("  var Test: " + model.className + ";");
    ex.add("begin");
    // The class declares no constructor; Create is inherited from TObject, the ancestor of a
    // Delphi class that names none.
    ex.add("  Test :=" + model.className + ".Create;");
    if (const auto* p = firstEntry(model.properties)) {
        ex.add("  Test." + p->name + ":=Edit1.Text;");
        ex.add("  Form1.Caption := Test." + p->name + ";");
    }
    // Delphi allows a call without parentheses when there are no arguments, so the bare name is
    // enough for such a method.
    if (const auto* m = firstEntry(model.methods))
        ex.add("  Test." + m->name + ";");
    ex.add("end;");
}

} // namespace

void WriteDelphi7(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source, PaneWriter& example)
{
    writeDelphi(kDelphi7, model, options.unitName, source, example);
}

void WriteDelphi2007(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source,
                     PaneWriter& example)
{
    writeDelphi(kDelphi2007, model, options.unitName, source, example);
}

void WriteDelphiNet(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source,
                    PaneWriter& example)
{
    writeDelphi(kDelphiNet, model, options.unitName, source, example);
}

GeneratedPanes GenerateDelphi(const TClassModel& model, const std::string& unitName)
{
    // Any language other than the two named here falls back to the Delphi 7 variant. The reference
    // stays valid throughout, as all three variants are constants at namespace scope.
    const TDelphiVariant& variant = model.language == TTargetLanguage::Delphi2007  ? kDelphi2007
                                    : model.language == TTargetLanguage::DelphiNet ? kDelphiNet
                                                                                   : kDelphi7;
    return keepPanes(&writeDelphi, variant, model, unitName);
}

} // namespace zentaric
