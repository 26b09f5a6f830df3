/*
 * Flattens canvases into one array in drawing order, a parent before its children, and answers
 * from it what a pointer hits and which widgets work. A node's index is its place in the array,
 * and `parent` and `mask` are such indices, so a higher index lies further on top.
 */
#include "platform/ui/tree/UiTree.h"

#include <ranges>

#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace platform {

namespace {

bool InsideRounded(const Rect& rect, float radius, Vec2 point) {
    const Vec2 half = rect.Size() * 0.5f;
    // No corner may be rounder than half the shorter side: a 100 by 40 rect with radius 30 gets
    // 20.
    radius = std::min({radius, half.x, half.y});
    // The distance past a core that is smaller by the radius on each side. In that rect the core
    // reaches 30 by 0 from the centre, so a point at (45, 15) is (15, 15) beyond it, 21.2 away,
    // and outside.
    const Vec2 beyondCore = glm::max(glm::abs(point - rect.Centre()) - (half - radius), Vec2{0});
    return Length(beyondCore) <= radius;
}

}  // namespace

void UiTree::Clear() {
    nodes.clear();
    topPanel = UiNode::kNone;
}

void UiTree::Append(const Canvas& canvas) {
    const UiRect& root = UiRect::Of(canvas.Owner());
    UiNode node{.object = canvas.Owner(), .rect = root.LocalRect()};
    node.state.toScreen = node.state.drawn = root.ToScreen();
    Visit(&root, std::move(node));
}

void UiTree::Visit(const UiRect* area, UiNode node) {
    const Object& object = *node.object;
    const int index = node.index = static_cast<int>(nodes.size());
    if (area) {
        for (const Ref<UiElement>& element : area->elements) element->Describe(node);
    }
    // The last panel visited wins, and covers every node before it, its own ancestors included.
    if (node.isPanel) topPanel = index;
    // Stored before the children are visited, as they copy their rect and state from
    // `nodes[index]`. They get an index, not a reference, because the array may move as it grows.
    nodes.push_back(std::move(node));
    for (Object* child : object.Children()) {
        if (child->IsActive()) VisitChild(*child, index);
    }
}

void UiTree::VisitChild(Object& child, int parent) {
    UiNode node{.object = child,
                .parent = parent,
                .rect = nodes[parent].rect,
                .state = nodes[parent].state};
    const UiRect* area = child.Get<UiRect>().Get();
    if (area) {
        // A nested canvas is skipped with all that is below it; it comes in only through an Append
        // of its own.
        if (area->canvas) return;
        area->Follow(node.rect);
        node.rect = area->rect;
    }
    const Affine local = Affine::Of(child);
    node.state.toScreen = node.state.toScreen * local;
    node.state.drawn = node.state.drawn * local;
    Visit(area, std::move(node));
}

int UiTree::MaskAround(const UiNode& node) const {
    return node.parent == UiNode::kNone ? UiNode::kNone : nodes[node.parent].state.mask;
}

bool UiTree::Contains(const UiNode& node, Vec2 screenPoint) const {
    // Scaled to nothing, the node has no inverse for Undo to apply.
    if (node.state.toScreen.Determinant() == 0) return false;
    if (!node.rect.Contains(node.state.toScreen.Undo(screenPoint))) return false;
    // A mask's own `state.mask` is itself, so the way outwards goes through its parent's state;
    // otherwise the loop would not end.
    for (int i = node.state.mask; i != UiNode::kNone; i = MaskAround(nodes[i])) {
        const UiNode& mask = nodes[i];
        const Vec2 point = mask.state.toScreen.Undo(screenPoint);
        if (!InsideRounded(mask.rect, mask.maskRadius, point)) return false;
    }
    return true;
}

int UiTree::Hit(Vec2 screenPoint) const {
    for (const UiNode& node : nodes | std::views::reverse) {
        // Indices only fall from here, so the rest is covered too. The panel itself can still be
        // hit.
        if (IsCovered(node.index)) break;
        // Alpha is not asked: a solid node that is wholly transparent still stops the pointer.
        const bool stops = node.solid && node.state.takesPointer && !node.state.hidden;
        if (stops && Contains(node, screenPoint)) return node.index;
    }
    return UiNode::kNone;
}

bool UiTree::Works(const UiNode& node, const Ref<Widget>& widget) const {
    return widget && widget->IsLive() && widget->IsInteractable() && node.state.interactable &&
           node.state.alpha > 0 && !IsCovered(node.index);
}

int UiTree::NodeOf(const Ref<Widget>& widget) const {
    for (const UiNode& node : nodes) {
        if (std::ranges::find(node.widgets, widget) != node.widgets.end()) return node.index;
    }
    return UiNode::kNone;
}

}  // namespace platform
