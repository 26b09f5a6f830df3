/*
 * Sizes the entries once, on the first frame, from the widths they have by then, and totals the
 * room for the list.
 */
#include "game/effects/HeightFromWidth.h"

#include "platform/ui/UiRect.h"

namespace {

constexpr float kHeightPerWidth = 0.6f;
constexpr float kGap = 1;
constexpr float kMargin = 3;

}  // namespace

void HeightFromWidth::OnCreate() {
    for (const Object* child : Owner().Children()) {
        if (const auto rect = child->Get<UiRect>()) buttons.push_back(rect);
    }
}

void HeightFromWidth::OnFrame() {
    if (std::exchange(trig, true)) return;
    for (const Ref<UiRect>& button : buttons) {
        const float entryHeight = button->Size().x * kHeightPerWidth;
        button->SetHeight(entryHeight);
        // A button 100 wide becomes 60 high and adds 61; three of them and the margin make 186.
        height += entryHeight + kGap;
    }
    height += kMargin;
    UiRect::Of(Owner()).SetHeight(height);
}
