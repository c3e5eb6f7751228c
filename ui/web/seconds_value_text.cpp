// SPDX-License-Identifier: MIT
#include "seconds_value_text.h"

#include "accessible_factory.h"
#include "display_texts.h"
#include "seconds_scroll_bar.h"

#include <QAccessibleWidget>

#include <cstdint>

namespace ovinta::platform {

namespace {

// A scroll bar of seconds whose value a browser's screen reader says as the
// field beside it shows it ("80:00"), where 4800 would mean little to a
// listener. Qt's own interface for scroll bars is private; this one has
// what the page's copy of the window reads: the role, the range and the
// value, in numbers and in words.
class SecondsScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit SecondsScrollBarAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Value) {
            return QAccessibleWidget::text(kind);
        }
        return QString::fromStdString(FormatMinSec(static_cast<std::int16_t>(bar()->value())));
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

  private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
};

}  // namespace

void WordSecondsAsTimes() {
    InstallAccessibleFactory<SecondsScrollBar, SecondsScrollBarAccessible>();
}

}  // namespace ovinta::platform
