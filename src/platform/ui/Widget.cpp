/*
 * Ends a widget's hold on its pointer, as Cancelled when the widget is disabled or must let go.
 */
#include "platform/ui/Widget.h"

#include "platform/ui/tree/UiTree.h"

namespace platform {

void Widget::OnDisable() {
    UiElement::OnDisable();
    hovered = false;
    LetGo();
}

void Widget::Describe(UiNode& node) {
    node.widgets.emplace_back(this);
    node.solid = true;
}

void Widget::EndHold(const PointerEvent& event, Lift lift) {
    // Cleared before the handler runs, so HasPointer is already false inside it.
    hold = 0;
    Guarded([&] { OnPointerUp(event, lift); });
}

void Widget::LetGo() {
    if (HasPointer()) EndHold({}, Lift::Cancelled);
    Guarded([this] { OnLetGo(); });
}

}  // namespace platform
