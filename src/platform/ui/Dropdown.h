#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widget.h"

namespace platform {

/// One of a few options. A tap opens their list over the rest of the canvas, in rows as large as
/// the dropdown and named for their options; a tap elsewhere, or Esc, closes it.
class Dropdown final : public Widget {
public:
    struct Look {
        Sprite sprite;  ///< Of the list and of its rows.
        Color list = Color::Hex(0x1C2433);
        Color row = Color::Hex(0x2C3850);
        Color chosenRow = Color::Hex(0x3F78C8);
        Color text = kWhite;
        float fontSize = 24;
    };

    /// `caption` shows the chosen option.
    explicit Dropdown(std::vector<std::string> options = {}, Ref<Text> caption = {});

    Look look;
    /// Raised whenever the choice changes, by the player or from code.
    Event<int> onChange;

    const std::vector<std::string>& Options() const { return options; }
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueSilently(int index);
    bool IsOpen() const { return bool{popup}; }

    void OnDisable() override;

private:
    void OnPointerUp(const PointerEvent& event, Lift lift) override;
    bool UsesDrags() const override { return false; }
    void Open();
    UiRect& AddList(UiRect& sheet) const;
    void AddRow(UiRect& list, int index);
    void Close();

    std::vector<std::string> options;
    Ref<Text> caption;
    int value = 0;
    Ref<Object> popup;
};

}  // namespace platform
