#pragma once

#include "platform/core/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/Hands.h"
#include "support/WorldTest.h"

namespace platform {

/// An empty canvas on a screen of the reference size.
class UiTest : public WorldTest {
protected:
    ~UiTest() override { Screen::SetSize(Screen::kDefaultSize); }

    static Object& NewCanvas(int order = 0) {
        return Build([order](Object& root) { root.Add<Canvas>(order); });
    }

    /// A rectangle with its bottom left corner at `corner` of its parent.
    static UiRect& Box(Object& parent, Vec2 corner, Vec2 size = {100, 100}) {
        return UiRect::AddTo(parent, "Box").Place(anchor::kBottomLeft, corner, size);
    }

    /// Makes a button of `area` that writes its name into `clicks`.
    Button& Clickable(UiRect& area, const std::string& name, std::vector<Key> keys = {}) {
        Button& button = area.Add<Button>();
        button.keys = std::move(keys);
        button.onClick.Add(canvas, [this, name] { clicks.push_back(name); });
        return button;
    }

    Object& canvas = NewCanvas();
    Hands hands{world};
    std::vector<std::string> clicks;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at (" << arg.x << ", " << arg.y << ")";
    return Distance(Vec2{arg}, Vec2(x, y)) < 0.02f;
}

}  // namespace platform
