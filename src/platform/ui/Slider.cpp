/*
 * Keeps a value within its range and shows it by moving the anchors of the fill and the handle.
 * Pointer positions become a share of the handle's parent and pass through SetValue, like changes
 * from code.
 */
#include "platform/ui/Slider.h"

namespace platform {

Slider& Slider::SetParts(Ref<UiRect> fillPart, Ref<UiRect> handlePart, Direction way) {
    fill = fillPart;
    handle = handlePart;
    axis = way == Direction::Right ? 0 : 1;
    PlaceParts();
    return *this;
}

Slider& Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
    return *this;
}

Slider& Slider::SetRange(float low, float high) {
    min = low;
    max = high;
    SetValue(value);
    return *this;
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    // Compares what was stored, not what was asked for: at a maximum of 1, asking for 3 raises
    // nothing.
    if (value != before) onChange.Raise(value);
}

void Slider::SetValueSilently(float wanted) {
    // Rounding comes first so that the limits win: with a maximum of 2.5, 2.7 becomes 3 and then
    // 2.5.
    value = Clamp(wholeNumbers ? std::round(wanted) : wanted, min, max);
    PlaceParts();
}

void Slider::Describe(UiNode& node) {
    // OnPointerMove dereferences the handle.
    if (handle) Widget::Describe(node);
}

void Slider::OnPointerMove(const PointerEvent& event) {
    const UiRect& track = UiRect::Of(*handle->Owner().Parent());
    const Rect span = track.LocalRect();
    const Vec2 point = track.ScreenToLocal(event.position);
    SetNormalizedValue(InverseLerp(span.min[axis], span.max[axis], point[axis]));
}

void Slider::PlaceParts() {
    const auto anchorBetween = [this](UiRect& part, float from, float to) {
        Rect anchors{part.AnchorMin(), part.AnchorMax()};
        anchors.min[axis] = from;
        anchors.max[axis] = to;
        part.SetAnchors(anchors.min, anchors.max);
    };
    if (fill) anchorBetween(*fill, 0, NormalizedValue());
    if (handle) anchorBetween(*handle, NormalizedValue(), NormalizedValue());
}

}  // namespace platform
