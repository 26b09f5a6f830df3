/*
 * Lists an element in its object's UiRect from OnEnable until OnDisable, which also sweeps out
 * entries that have become empty.
 */
#include "platform/ui/UiElement.h"

namespace platform {

UiRect& UiElement::Area() const {
    if (!area) area = UiRect::Of(Owner());
    return *area;
}

void UiElement::OnEnable() {
    Area().elements.emplace_back(this);
}

void UiElement::OnDisable() {
    if (!area) return;
    std::erase_if(area->elements,
                  [this](const Ref<UiElement>& element) { return !element || element == this; });
}

}  // namespace platform
