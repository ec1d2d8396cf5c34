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
    const std::string name = owner.empty() ? m.name : owner + "." + m.name;
    if (isNoReturn(m.returnType))
        return "class procedure " + name + "(" + m.parameters + ");";
    return "class function " + name + "(" + m.parameters + "): " + m.returnType + ";";
}

void declareMethods(PaneWriter& pane, const TClassModel& model, std::string_view accessLevel)
{
    for (const auto& m : model.methods) {
        if (m.accessLevel == accessLevel)
            pane.add("\t\t" + methodHead(m, {}));
    }
}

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
    src.add("\t");
    src.add("  type");
    src.add("\t" + model.className + "= class");
    src.add(variant.privateSection);
    for (const auto& p : model.properties)
        src.add("\t\t" + backingField(TBackingField::FName, p) + ": " + p.dataType + ";");
    declareMethods(src, model, "private");
    src.add("\tpublic");
    for (const auto& p : model.properties)
        src.add("\t\tproperty " + p.name + ": " + p.dataType + accessors(p) + ";");
    declareMethods(src, model, "public");
    src.add("  end;");
    src.add("implementation");
    // A method with a typed-in access level is declared in neither section but still implemented.
    for (const auto& m : model.methods) {
        src.add("\t" + methodHead(m, model.className));
        src.add("\t  begin");
        src.add("\t  end;");
        src.add("\t");
    }
    src.add("end.");

    ex.add(variant.exampleHead);
    ex.add("  var Test: " + model.className + ";");
    ex.add("begin");
    ex.add("  Test :=" + model.className + ".Create;");
    if (const auto* p = firstEntry(model.properties)) {
        ex.add("  Test." + p->name + ":=Edit1.Text;");
        ex.add("  Form1.Caption := Test." + p->name + ";");
    }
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
    const TDelphiVariant& variant = model.language == TTargetLanguage::Delphi2007  ? kDelphi2007
                                    : model.language == TTargetLanguage::DelphiNet ? kDelphiNet
                                                                                   : kDelphi7;
    return keepPanes(&writeDelphi, variant, model, unitName);
}

} // namespace zentaric
