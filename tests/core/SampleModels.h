#pragma once

// Class models shared by the generator tests.

#include "model/ClassModel.h"

namespace zentaric::samples {

// Every list filled with at least two rows, each access kind plus an unknown one ("Lesen"), a Sub
// and a Function, tabs and an empty line inside the accepted enumeration code, the ToDo flag on.
inline TClassModel richModel(TCommentStyle style)
{
    TClassModel m;
    m.commentStyle = style;
    m.className = "Kunde";
    m.baseClass = "Person";
    m.classModifier = "partial";
    m.classAccessLevel = "public";
    m.namespaceName = "Firma.Kunden";
    m.imports = {"System", "System.Text"};
    m.todoComments = true;
    m.properties = {
        {"Name", "String", "schreiben/lesen"},
        {"Alter", "Integer", "lesen"},
        {"Notiz", "Kunde", "schreiben"},
        {"Stufe", "Int32", "Lesen"},
    };
    m.methods = {
        {"Speichern", "public", "kein", "", "Overridable"},
        {"Summe", "private", "Long", "a As Integer, b As Integer", "Shared"},
    };
    m.events = {
        {"Geladen", "public", "ByVal Anzahl As Integer"},
        {"Geaendert", "private", ""},
    };
    m.enumCode = {"\tPublic Enum Farbe", "\t\tRot", "", "\tEnd Enum"};
    m.structCode = {"\tPublic Structure Punkt", "\t\tDim X As Integer", "\tEnd Structure"};
    return m;
}

// Nothing but a class name: no lists, no accepted code (not even the empty start line), no comments.
inline TClassModel bareModel()
{
    TClassModel m;
    m.className = "K";
    m.classAccessLevel = "public";
    m.namespaceName = "N";
    m.commentStyle = TCommentStyle::NoComments;
    m.enumCode.clear();
    m.structCode.clear();
    return m;
}

inline const char* styleName(TCommentStyle style)
{
    switch (style) {
    case TCommentStyle::XmlFormat:
        return "XmlFormat";
    case TCommentStyle::NormalForm:
        return "NormalForm";
    case TCommentStyle::NoComments:
        return "NoComments";
    case TCommentStyle::None:
        break;
    }
    return "None";
}

} // namespace zentaric::samples
