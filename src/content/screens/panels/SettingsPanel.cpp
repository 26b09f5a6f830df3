/*
 * Lays out the settings dialog as one dropdown and six sliders, and stores each control in the
 * caller's SettingsControls. AddRow makes the strip with its icon and name, AddSliderRow adds the
 * slider and a SliderReading, and that component rewrites the number beside the slider as frames
 * pass. No stored setting is read or written here.
 */
#include "content/screens/panels/SettingsPanel.h"

namespace content {
namespace {

constexpr Vec2 kRowSize{760, 52};
constexpr float kRowPitch = 58;
constexpr int kRowCount = 7;
constexpr float kQuietestDecibels = -40;

enum class Unit { Count, Metres, Percent };

struct Scale {
    float min;
    float max;
    Unit unit;
};

/// Writes a slider's value beside it, also after a change that raised no event.
class SliderReading : public Component {
public:
    SliderReading(Slider& slider, Text& text, Unit unit) : slider(slider), text(text), unit(unit) {}

    // Polls the slider instead of listening to it, which also fills in the label that AddSliderRow
    // creates empty.
    void OnLateFrame() override { text->SetText(Reading()); }

private:
    std::string Reading() const {
        // Percent means the position within the range, not the raw value: 0.012 on the look speed
        // scale of 0.002 to 0.022 reads 50%.
        if (unit == Unit::Percent) return fmt::format("{:.0f}%", 100 * slider->NormalizedValue());
        return fmt::format("{:.0f}{}", slider->Value(), unit == Unit::Metres ? " m" : "");
    }

    Ref<Slider> slider;
    Ref<Text> text;
    Unit unit;
};

UiRect& AddRow(UiRect& body, const std::string& name, Icon icon) {
    // The number of children already in the body is this row's index, so the third row lies at
    // -116. Anything else put into the body first, such as a foot button, would push the rows
    // down.
    const float top = -kRowPitch * body.Owner().ChildCount();
    UiRect& row =
        AddBox(body, name + " row", {anchor::kTop, {0, top}, kRowSize}, theme::kRaised, 12);
    AddIcon(row, icon, {anchor::kLeft, {16, 0}, {28, 28}}, theme::kAccent);
    AddLabel(row, name, {anchor::kLeft, {60, 0}, {230, 40}}, theme::kBodySize);
    return row;
}

Slider& AddSliderRow(UiRect& body, const std::string& name, Icon icon, Scale scale) {
    UiRect& row = AddRow(body, name, icon);
    Slider& slider =
        AddSlider(row, name, {anchor::kRight, {-96, 0}, {370, kRowSize.y}}, scale.min, scale.max);
    // A percent scale can be narrower than one unit, as look speed is, and whole steps would leave
    // it no usable values.
    slider.SetWholeNumbers(scale.unit != Unit::Percent);
    Text& reading = AddLabel(row, "", {anchor::kRight, {-16, 0}, {76, 40}}, 20, theme::kQuietText);
    row.Add<SliderReading>(slider, reading, scale.unit);
    return slider;
}

}  // namespace

Dialog AddSettingsPanel(UiRect& canvas, Corvane::SettingsControls& controls) {
    Dialog dialog = AddDialog(canvas, "Settings", Icon::Gear,
                              {kRowSize.x, kRowCount * kRowPitch + kDialogFootHeight});
    UiRect& body = dialog.body;
    controls.graph =
        AddDropdown(AddRow(body, "Graphics", Icon::Picture), "Graphics",
                    {anchor::kRight, {-6, 0}, {445, 42}}, {"Low", "Medium", "High", "Very high"});
    controls.rend = AddSliderRow(body, "View distance", Icon::Eye, {150, 900, Unit::Metres});
    controls.vehTraf = AddSliderRow(body, "Traffic", Icon::Car, {0, 14, Unit::Count});
    controls.humTraf = AddSliderRow(body, "Pedestrians", Icon::People, {0, 20, Unit::Count});
    controls.sens = AddSliderRow(body, "Look speed", Icon::Look, {0.002f, 0.022f, Unit::Percent});
    controls.music =
        AddSliderRow(body, "Music", Icon::Music, {kQuietestDecibels, 0, Unit::Percent});
    controls.SFX =
        AddSliderRow(body, "Effects", Icon::Speaker, {kQuietestDecibels, 0, Unit::Percent});
    return dialog;
}

}  // namespace content
