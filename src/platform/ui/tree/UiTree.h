#pragma once

#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/ui/tree/Affine.h"

namespace platform {

class Widget;

/// What one active interface object amounts to at a moment.
struct UiNode {
    static constexpr int kNone = -1;

    /// Handed down from parent to child.
    struct Inherited {
        Affine toScreen;
        /// `toScreen` with the effects that must not move the target of a tap.
        Affine drawn;
        Color tint = kWhite;
        float alpha = 1;
        bool interactable = true;
        bool takesPointer = true;
        bool hidden = false;
        /// The nearest node, itself included, that is a mask.
        int mask = kNone;
    };

    Ref<Object> object;
    int index = 0;
    int parent = kNone;
    Rect rect;
    Inherited state;
    Ref<Graphic> graphic;
    std::vector<Ref<Widget>> widgets;
    /// Stops a pointer inside `rect`.
    bool solid = false;
    bool isPanel = false;
    float maskRadius = 0;

    bool IsShown() const { return !state.hidden && state.alpha > 0; }
};

/// Canvases laid out and flattened into the order of drawing.
class UiTree {
public:
    void Clear();
    /// Lays the canvas out, and puts it over what is there.
    void Append(const Canvas& canvas);

    const std::vector<UiNode>& Nodes() const { return nodes; }
    /// The next mask outside the mask `node`, or none.
    int MaskAround(const UiNode& node) const;
    /// Whether the point is inside the node and its masks.
    bool Contains(const UiNode& node, Vec2 screenPoint) const;
    /// The topmost node that stops a pointer there, or none.
    int Hit(Vec2 screenPoint) const;
    bool IsCovered(int index) const { return index < topPanel; }
    /// Whether the widget, which is on that node, obeys its keys and pointer.
    bool Works(const UiNode& node, const Ref<Widget>& widget) const;
    /// None for a widget that is on no canvas of this tree.
    int NodeOf(const Ref<Widget>& widget) const;

private:
    void Visit(const UiRect* area, UiNode node);
    void VisitChild(Object& child, int parent);

    std::vector<UiNode> nodes;
    int topPanel = UiNode::kNone;
};

}  // namespace platform
