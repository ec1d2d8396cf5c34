#pragma once

// Finding a window's own controls by name: the dialogs are children of the designer and carry
// names of their own (Button1, Button3), so a search stops at the window's border.

#include "model/ClassModel.h"
#include "ui/CodePane.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"

#include <QAction>
#include <QComboBox>
#include <QStringList>
#include <QWidget>

namespace zentaric::ui {

template <class T>
T* control(QWidget* window, const QString& name)
{
    for (T* c : window->findChildren<T*>(name))
        if (c->window() == window)
            return c;
    qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
}

inline QAction* action(QWidget* window, const QString& name)
{
    auto* found = window->findChild<QAction*>(name);
    if (!found)
        qFatal("no action %s", qPrintable(name));
    return found;
}

inline QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

inline QStringList rows(const TReportList* list)
{
    QStringList out;
    for (int row = 0; row < list->rowCount(); ++row)
        out << list->rowTexts(row).join(QLatin1Char('|'));
    return out;
}

inline QStringList toQ(const Lines& lines)
{
    QStringList out;
    for (const std::string& line : lines)
        out << qs(line);
    return out;
}

// The whole model as text, one field a line, so that a failed comparison names the field.
inline QStringList dump(const TClassModel& m)
{
    QStringList out;
    const auto add = [&out](const char* field, const std::string& value) { out << QString::fromLatin1(field) + u": "_qs + qs(value); };
    add("language", std::to_string(static_cast<int>(m.language)));
    add("className", m.className);
    add("baseClass", m.baseClass);
    add("classModifier", m.classModifier);
    add("commentStyle", std::to_string(static_cast<int>(m.commentStyle)));
    add("classAccessLevel", m.classAccessLevel);
    add("todoComments", m.todoComments ? "on" : "off");
    add("namespaceName", m.namespaceName);
    for (const auto& i : m.imports)
        add("import", i);
    for (const auto& p : m.properties)
        add("property", p.name + "|" + p.dataType + "|" + p.access);
    for (const auto& e : m.methods)
        add("method", e.name + "|" + e.accessLevel + "|" + e.returnType + "|" + e.parameters + "|" + e.modifier);
    for (const auto& e : m.events)
        add("event", e.name + "|" + e.accessLevel + "|" + e.parameters);
    add("enum", m.enumModel.name + "|" + (m.enumModel.flags ? "Flags" : "-") + "|" + m.enumModel.accessLevel);
    for (const auto& e : m.enumModel.members)
        add("enum member", e.name + "|" + e.value);
    add("struct", m.structModel.name + "|" + m.structModel.accessLevel);
    for (const auto& e : m.structModel.members)
        add("struct member", e.accessLevel + "|" + e.dataType + "|" + e.name);
    add("enumCode lines", std::to_string(m.enumCode.size()));
    for (const auto& l : m.enumCode)
        add("enumCode", l);
    add("structCode lines", std::to_string(m.structCode.size()));
    for (const auto& l : m.structCode)
        add("structCode", l);
    return out;
}

} // namespace zentaric::ui
