#include "generators/Generators.h"

namespace zentaric {
namespace {

// Visual Basic 6 has no documentation comments: only the normal form writes lines. The section
// headers stand even over an empty list.
const TCommentTemplate kPropertySection{{}, {"'==============================", "'---Properties-----"}};
const TCommentTemplate kMethodSection{{}, {"'==============================", "'---Methoden and Functions-----"}};
const TCommentTemplate kMemberComment{{}, {"'-->{name}"}};

void writeSource(PaneWriter& out, const TClassModel& m)
{
    out.add("Option Explicit");
    for (const auto& p : m.properties)
        out.add("Dim ", backingField(TBackingField::PrefixName, p), " As ", p.dataType);
    for (const auto& e : m.events)
        out.add(e.accessLevel, " Event ", e.name, "(", e.parameters, ")");

    writeComment(out, m.commentStyle, kPropertySection, {});
    for (const auto& p : m.properties) {
        const std::string field = backingField(TBackingField::PrefixName, p);
        writeComment(out, m.commentStyle, kMemberComment, p.name);
        // Let comes before Get for a read-write property.
        if (hasSetter(p.access)) {
            out.add("Public Property Let ", p.name, "(ByVal vNewValue As ", p.dataType, ")");
            out.add("\t", field, " = vNewValue");
            out.add("End Property");
            out.add("");
        }
        if (hasGetter(p.access)) {
            out.add("Public Property Get ", p.name, "() As ", p.dataType);
            out.add("\t", p.name, " = ", field);
            out.add("End Property");
            out.add("");
        }
    }

    writeComment(out, m.commentStyle, kMethodSection, {});
    for (const auto& meth : m.methods) {
        writeComment(out, m.commentStyle, kMemberComment, meth.name);
        const bool isSub = isNoReturn(meth.returnType);
        if (isSub)
            out.add(meth.accessLevel, " Sub ", meth.name, " (", meth.parameters, ")");
        else
            out.add(meth.accessLevel, " Function ", meth.name, " (", meth.parameters, ")", " As ", meth.returnType);
        out.add("");
        out.add(isSub ? "End Sub" : "End Function");
        out.add("");
    }
}

// Two forms: a plain New without events; with events a WithEvents variable and a handler for the first.
void writeExample(PaneWriter& out, const TClassModel& m)
{
    const TEventEntry* event = firstEntry(m.events);
    out.add("Option Explicit");
    if (event)
        out.add("Dim WithEvents Test As  ", m.className);
    else
        out.add("Dim Test As New ", m.className);
    out.add("\t");
    out.add("Private Sub Command1_Click()");
    if (event)
        out.add("\tSet Test = New ", m.className);
    if (const TPropertyEntry* p = firstEntry(m.properties)) {
        out.add("\tTest.", p->name, " = InputBox(\"Wert eingeben\")");
        out.add("\tMSGBox Test.", p->name);
    }
    if (const TMethodEntry* meth = firstEntry(m.methods))
        out.add("\tTest.", meth->name);
    out.add("End Sub");
    if (event) {
        out.add("\t");
        out.add("Private Sub ", m.className, "_", event->name, "(", event->parameters, ")");
        out.add("\tMSGBox \"Ereignis wird ausgelöst\"");
        out.add("End Sub");
    }
}

} // namespace

void WriteVB6(const TClassModel& model, const TGenerateOptions&, PaneWriter& source, PaneWriter& example)
{
    writeSource(source, model);
    writeExample(example, model);
}

GeneratedPanes GenerateVB6(const TClassModel& model) { return keepPanes(&WriteVB6, model, TGenerateOptions{}); }

} // namespace zentaric
