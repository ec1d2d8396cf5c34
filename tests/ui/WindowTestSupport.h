#pragma once

// Finding a window's own controls by name: the dialogs are children of the designer and carry
// names of their own (Button1, Button3), so a search stops at the window's border.

#include "../core/model_dump.h"
#include "compilers/CompilerSettings.h"
#include "model/ClassModel.h"
#include "ui/CodePane.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QStringList>
#include <QWidget>

namespace zentaric::ui {

// The compiler dialog's four fields, in its order.
inline TCompilerPaths pathsOf(const QString& vb, const QString& cs, const QString& java, const QString& cpp = {})
{
    return compilerPaths({{TTargetLanguage::VBNet, ss(vb)},
                          {TTargetLanguage::CSharp, ss(cs)},
                          {TTargetLanguage::Java, ss(java)},
                          {TTargetLanguage::Cpp, ss(cpp)}});
}

template <class T>
T* control(QWidget* window, const QString& name)
{
    for (T* c : window->findChildren<T*>(name))
        if (c->window() == window)
            return c;
    qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
}

// A menu entry of the window itself; the dialogs' pop-up menus reuse some of the designer's names.
inline QAction* action(QWidget* window, const QString& name)
{
    for (QAction* a : window->findChildren<QAction*>(name)) {
        const QObject* owner = a->parent();
        while (owner && owner != window && !qobject_cast<const QDialog*>(owner))
            owner = owner->parent();
        if (owner == window)
            return a;
    }
    qFatal("no action %s in %s", qPrintable(name), qPrintable(window->objectName()));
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
inline QStringList dump(const TClassModel& m) { return qs(zentaric_test::dumpModel(m)).split(QLatin1Char('\n')); }

} // namespace zentaric::ui
