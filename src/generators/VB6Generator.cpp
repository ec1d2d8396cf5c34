/*
 * Writes a Visual Basic 6 class module and a short form that uses it, line by line into two pane
 * writers. The source pane runs from the declarations through the property procedures to the
 * methods, because the language wants module-level declarations ahead of the first procedure.
 * Before each group of lines the code names the part of the design they come from, and that
 * location holds until the next call of at(), so the order of at() and add() matters.
 */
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
    for (std::size_t i = 0; i < m.properties.size(); ++i) {
        const TPropertyEntry& p = m.properties[i];
        // The index is the row in the model's list. The accessor loop below uses the same one, so
        // the field and its procedures lead back to the same property.
        out.at(TDesignLocation::property(i));
        out.add("Dim ", backingField(TBackingField::PrefixName, p), " As ", p.dataType);
    }
    for (std::size_t i = 0; i < m.events.size(); ++i) {
        const TEventEntry& e = m.events[i];
        out.at(TDesignLocation::event(i));
        out.add(e.accessLevel, " Event ", e.name, "(", e.parameters, ")");
    }

    // Without this reset the section header would be tagged with the last event or property.
    out.at(TDesignLocation::none());
    writeComment(out, m.commentStyle, kPropertySection, {});
    for (std::size_t i = 0; i < m.properties.size(); ++i) {
        const TPropertyEntry& p = m.properties[i];
        const std::string field = backingField(TBackingField::PrefixName, p);
        out.at(TDesignLocation::property(i));
        writeComment(out, m.commentStyle, kMemberComment, p.name);
        // Let comes before Get for a read-write property.
        if (hasSetter(p.access)) {
            out.add("Public Property Let ", p.name, "(ByVal vNewValue As ", p.dataType, ")");
            // Only the assignment counts as the setter's body; the location goes back to the
            // property before the closing line.
            out.at(TDesignLocation::setterBody(i));
            out.add("\t", field, " = vNewValue");
            out.at(TDesignLocation::property(i));
            out.add("End Property");
            out.add("");
        }
        // A second test rather than an else: a read-write property gets both procedures, the
        // others just one.
        if (hasGetter(p.access)) {
            out.add("Public Property Get ", p.name, "() As ", p.dataType);
            out.at(TDesignLocation::getterBody(i));
            // Visual Basic 6 returns a value by assigning it to the procedure's own name.
            out.add("\t", p.name, " = ", field);
            out.at(TDesignLocation::property(i));
            out.add("End Property");
            out.add("");
        }
    }

    out.at(TDesignLocation::none());
    writeComment(out, m.commentStyle, kMethodSection, {});
    for (std::size_t i = 0; i < m.methods.size(); ++i) {
        const TMethodEntry& meth = m.methods[i];
        out.at(TDesignLocation::method(i));
        writeComment(out, m.commentStyle, kMemberComment, meth.name);
        // Kept for the closing line as well, since a Sub must end with End Sub and a Function with
        // End Function.
        const bool isSub = isNoReturn(meth.returnType);
        if (isSub)
            out.add(meth.accessLevel, " Sub ", meth.name, " (", meth.parameters, ")");
        else
            out.add(meth.accessLevel, " Function ", meth.name, " (", meth.parameters, ")", " As ", meth.returnType);
        // The blank line gives the empty body a line of its own to carry the tag.
        out.at(TDesignLocation::methodBody(i));
        out.add("");
        out.at(TDesignLocation::method(i));
        out.add(isSub ? "End Sub" : "End Function");
        out.add("");
    }
    // A class module has no closing line: its own members go at the end.
    out.at(TDesignLocation::none());
    out.mark(TDesignLocation::beforeClassEnd());
}

// Two forms: a plain New without events; with events a WithEvents variable and a handler for the first.
void writeExample(PaneWriter& out, const TClassModel& m)
{
    // Null without events. The language does not allow New in a WithEvents declaration, so the
    // form with events creates the object in the click handler.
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
