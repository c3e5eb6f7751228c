// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QWidget>

namespace ovinta {

template <typename Widget, typename Accessible>
QAccessibleInterface* CreateAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(Widget::staticMetaObject.className()) || !object->isWidgetType()) {
        return nullptr;
    }
    return new Accessible(static_cast<QWidget*>(object));
}

// Gives every `Widget` the accessible interface `Accessible`, a
// QAccessibleWidget made from the widget. Installed once, by the first
// widget that needs it.
template <typename Widget, typename Accessible>
void InstallAccessibleFactory() {
    static const bool installed = (QAccessible::installFactory(CreateAccessible<Widget, Accessible>), true);
    Q_UNUSED(installed);
}

}  // namespace ovinta
