/*
 * Reads from the laid-out UI tree what a player could see and tap. Look gathers the centres of
 * usable controls, whether a panel is up and whether the screen is black; FindText finds a label
 * by its exact text. Both lay out the screen anew on each call, so their points hold for that
 * moment only.
 */
#include <ranges>

#include "lab/soak/SoakParts.h"
#include "platform/core/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tree/UiSystem.h"
#include "platform/ui/tree/UiTree.h"

namespace lab::soak {
namespace {

/// Darker than this, and as opaque, a cover counts as black.
constexpr float kBlackest = 0.08f;
constexpr float kOpaque = 0.98f;

UiTree LaidOutScreen() {
    UiTree tree;
    World::Use<UiSystem>().LayOutScreen(tree);
    return tree;
}

Rect OnScreen(const UiNode& node) {
    return node.state.toScreen.Around(node.rect);
}

bool InView(const UiTree& tree, const UiNode& node) {
    const Rect box = OnScreen(node);
    // Climbs through the enclosing masks; missing any one of them hides the node.
    for (int i = node.state.mask; i != UiNode::kNone; i = tree.MaskAround(tree.Nodes()[i])) {
        if (!box.Overlaps(OnScreen(tree.Nodes()[i]))) return false;
    }
    // A determinant of zero means that the node is squashed to nothing.
    return node.state.toScreen.Determinant() != 0 && box.Overlaps({{0, 0}, Vec2{Screen::Size()}});
}

bool CoversScreenInBlack(const UiNode& node) {
    if (!node.graphic || !node.IsShown()) return false;
    const Rect box = OnScreen(node);
    const Vec2 screen{Screen::Size()};
    // Allows one pixel at each edge for rounding.
    if (box.min.x > 1 || box.min.y > 1 || box.max.x < screen.x - 1 || box.max.y < screen.y - 1) {
        return false;
    }
    const Color color = node.graphic->GetColor() * node.state.tint;
    // Both alphas multiply: 1 times 0.97 stays under the limit, and the cover does not count.
    return color.a * node.state.alpha >= kOpaque &&
           std::max({color.r, color.g, color.b}) <= kBlackest;
}

}  // namespace

ScreenView ScreenView::Look() {
    const UiTree tree = LaidOutScreen();
    ScreenView view;
    for (const UiNode& node : tree.Nodes()) {
        if (!node.IsShown()) continue;
        view.panelUp |= node.isPanel;
        if (node.widgets.empty() || tree.IsCovered(node.index) || !node.state.interactable ||
            !node.state.takesPointer || !InView(tree, node)) {
            continue;
        }
        const bool works = std::ranges::any_of(
            node.widgets, [](const Ref<Widget>& widget) { return widget->IsInteractable(); });
        if (works) view.controls.push_back(OnScreen(node).Centre());
    }
    // Anything drawn over the last black cover lets the player see again.
    int lastCover = UiNode::kNone;
    for (const UiNode& node : tree.Nodes()) {
        if (CoversScreenInBlack(node)) lastCover = node.index;
    }
    // Nodes with a higher index are drawn later. With a cover at 40, a visible text at 41 means
    // the screen is not black.
    view.black =
        lastCover != UiNode::kNone && std::ranges::none_of(tree.Nodes(), [&](const UiNode& node) {
            return node.index > lastCover && node.graphic && node.IsShown() &&
                   node.graphic->GetColor().a * node.state.alpha > 0.1f && InView(tree, node);
        });
    return view;
}

std::optional<Vec2> ScreenView::FindText(std::string_view text) {
    const UiTree tree = LaidOutScreen();
    // Backwards, so that the topmost of several equal texts is found.
    for (const UiNode& node : tree.Nodes() | std::views::reverse) {
        const auto* shown = dynamic_cast<const Text*>(node.graphic.Get());
        if (shown && shown->GetText() == text && node.IsShown() && !tree.IsCovered(node.index) &&
            InView(tree, node)) {
            return OnScreen(node).Centre();
        }
    }
    return std::nullopt;
}

}  // namespace lab::soak
