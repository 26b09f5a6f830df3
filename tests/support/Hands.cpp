/*
 * Turns a test's gestures into input events and runs a frame after each, so that the game sees
 * every press, move and release separately. Targets are found by laying out the screen's UI tree
 * afresh, whose nodes come in drawing order; searches that want the topmost match therefore walk
 * it backwards. A touch or click goes to a point on screen rather than to an object, so whatever
 * covers the target receives it.
 */
#include "support/Hands.h"

#include <gtest/gtest.h>

#include <ranges>

#include "platform/core/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/tree/UiSystem.h"

using namespace platform;

namespace {

/// Leaves the low numbers to fingers that are held meanwhile.
constexpr int kTappingFinger = 9;

// Built anew for each query, because any frame may move, hide or destroy what it lists.
UiTree ScreenTree() {
    UiTree tree;
    World::Use<UiSystem>().LayOutScreen(tree);
    return tree;
}

bool IsInView(const UiTree& tree, const UiNode& node) {
    const Rect box = node.state.toScreen.Around(node.rect);
    // Masks nest, so the node's box must overlap each one on the way up to the root.
    for (int i = node.state.mask; i != UiNode::kNone; i = tree.MaskAround(tree.Nodes()[i])) {
        const UiNode& mask = tree.Nodes()[i];
        if (!box.Overlaps(mask.state.toScreen.Around(mask.rect))) return false;
    }
    // A zero determinant means that the node is scaled flat and covers no area.
    return node.state.toScreen.Determinant() != 0 && box.Overlaps({{0, 0}, Vec2{Screen::Size()}});
}

std::vector<const Text*> TextsInView() {
    const UiTree tree = ScreenTree();
    std::vector<const Text*> texts;
    for (const UiNode& node : tree.Nodes()) {
        const auto* text = dynamic_cast<const Text*>(node.graphic.Get());
        if (!text || text->GetText().empty() || !node.IsShown()) continue;
        // The text's own alpha and the fade around it multiply, so either at zero hides it.
        if (text->GetColor().a * text->FadeAlpha() > 0 && IsInView(tree, node)) {
            texts.push_back(text);
        }
    }
    return texts;
}

}  // namespace

void Hands::TapAt(Vec2 screenPoint) {
    HoldAt(screenPoint, kTappingFinger);
    Lift(kTappingFinger);
}

void Hands::TapText(std::string_view text) {
    const std::vector<const Text*> texts = TextsInView();
    for (const Text* shown : texts | std::views::reverse) {
        if (shown->GetText() == text) return Tap(shown->Owner());
    }
    ADD_FAILURE() << "\"" << text << "\" is not on screen";
}

void Hands::HoldAt(Vec2 screenPoint, int finger) {
    InputFeed::TouchDown(finger, screenPoint);
    runFrame();
}

void Hands::Slide(Vec2 offset, int finger, int frames) {
    // The finger must already be down, as its present position is where the slide starts.
    const auto touch = std::ranges::find(Input::Touches(), finger, &Touch::finger);
    ASSERT_NE(touch, Input::Touches().end()) << "finger " << finger << " is not down";
    const Vec2 start = touch->position;
    for (int frame = 1; frame <= frames; ++frame) {
        const float share = static_cast<float>(frame) / frames;
        // Each position is reckoned from the start, so no error builds up: over 5 frames the
        // shares are 0.2, 0.4 and so on up to 1.
        InputFeed::TouchMove(finger, start + offset * Canvas::ScreenScale() * share);
        runFrame();
    }
}

void Hands::Lift(int finger) {
    InputFeed::TouchUp(finger);
    runFrame();
}

void Hands::Drag(Object& target, Vec2 offset, int frames) {
    Hold(target, kTappingFinger);
    Slide(offset, kTappingFinger, frames);
    Lift(kTappingFinger);
}

void Hands::Press(Key key) {
    Hold(key);
    Lift(key);
}

void Hands::Hold(Key key) {
    InputFeed::KeyDown(key);
    runFrame();
}

void Hands::Lift(Key key) {
    InputFeed::KeyUp(key);
    runFrame();
}

void Hands::Click(Object& target) {
    InputFeed::MouseMove(CentreOf(target), {});
    Press(Key::MouseLeft);
}

void Hands::MoveMouse(Vec2 movement) {
    InputFeed::MouseMove(Input::MousePosition(), movement);
    runFrame();
}

Vec2 Hands::CentreOf(Object& target) {
    return target.GetInParents<UiRect>()->ScreenRect().Centre();
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Text* text : TextsInView()) texts.push_back(text->GetText());
    return texts;
}

bool OnScreen(std::string_view text) {
    return std::ranges::count(VisibleTexts(), text) > 0;
}

Ref<Object> FindOnScreen(std::string_view name) {
    const UiTree tree = ScreenTree();
    for (const UiNode& node : tree.Nodes() | std::views::reverse) {
        if (node.object->Name() == name) return node.object;
    }
    return {};
}
