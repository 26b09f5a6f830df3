#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Widget.h"

namespace platform {

/// A value in a range. Without a handle it is a plain bar, which takes no pointers.
class Slider final : public Widget {
public:
    enum class Direction { Right, Up };

    explicit Slider(float min = 0, float max = 1) : min(min), max(max), value(min) {}

    /// Raised whenever the value changes, by the player or from code.
    Event<float> onChange;

    /// Along the slider, the fill is anchored from the start of its parent to the value, and the
    /// handle at the value. Either may be empty.
    Slider& SetParts(Ref<UiRect> fill, Ref<UiRect> handle = {}, Direction way = Direction::Right);
    Slider& SetWholeNumbers(bool whole = true);
    Slider& SetRange(float low, float high);
    float Max() const { return max; }
    void SetMax(float high) { SetRange(min, high); }

    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueSilently(float wanted);
    /// From 0 at `Min` to 1 at `Max`.
    float NormalizedValue() const { return InverseLerp(min, max, value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(min, max, share)); }

private:
    void Describe(UiNode& node) override;
    void OnPointerDown(const PointerEvent& event) override { OnPointerMove(event); }
    void OnPointerMove(const PointerEvent& event) override;
    void PlaceParts();

    float min;
    float max;
    float value;
    bool wholeNumbers = false;
    int axis = 0;
    Ref<UiRect> fill;
    Ref<UiRect> handle;
};

}  // namespace platform
