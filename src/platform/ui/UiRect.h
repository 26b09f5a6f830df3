#pragma once

#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace platform {

class UiElement;
struct Affine;

/// Places in a rectangle, as shares of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// An object's rectangle on a canvas, in canvas units with y up. It hangs between two anchors in
/// its parent's rectangle, which it fills until it is placed. The object's origin is the pivot, so
/// the object may also be moved, turned and scaled directly. An object without a UiRect passes its
/// parent's rectangle on.
///
///     UiRect::AddTo(hud, "Money").Place(anchor::kTopRight, {-20, -20}, {200, 40}).Add<Text>("0");
class UiRect final : public Component {
public:
    /// The object's rectangle, which is added if it has none.
    static UiRect& Of(Object& object);
    /// The rectangle of a new last child of `parent`.
    static UiRect& AddTo(Object& parent, std::string name);
    UiRect& AddChild(std::string name) { return AddTo(Owner(), std::move(name)); }
    /// Adds a component to the same object.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Owner().Add<T>(std::forward<Args>(args)...);
    }

    /// Puts this rectangle's own `place` at `position` from the same place of its parent.
    UiRect& Place(Vec2 place, Vec2 position, Vec2 size);
    /// Puts this rectangle's centre at `position` from that place of its parent.
    UiRect& PlaceCentre(Vec2 place, Vec2 position, Vec2 size);
    /// Fills the parent but for the margins.
    UiRect& Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }
    UiRect& Stretch(float left, float bottom, float right, float top);

    Vec2 AnchorMin() const { return anchors.min; }
    Vec2 AnchorMax() const { return anchors.max; }
    Vec2 Pivot() const { return pivot; }
    /// These two keep `AnchoredPosition` and `ExtraSize`, so the rectangle moves.
    UiRect& SetAnchors(Vec2 min, Vec2 max);
    UiRect& SetPivot(Vec2 value);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    UiRect& SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return LocalRect().Size(); }
    UiRect& SetSize(Vec2 size);
    UiRect& SetHeight(float height) { return SetSize({Size().x, height}); }
    /// How much larger it is than the space between its anchors.
    UiRect& SetExtraSize(Vec2 size);
    /// From each anchor to its corner: bottom left, top right.
    UiRect& SetOffsets(Vec2 min, Vec2 max);

    /// In the object's own space.
    Rect LocalRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// The upright box round it, in screen points.
    Rect ScreenRect() const;

    void OnCreate() override;

private:
    friend class Canvas;
    friend class UiElement;
    friend class UiTree;

    static Ref<UiRect> Above(const Object& object);

    /// Catches up with the screen's size and the rectangles above.
    void Update() const;
    void Follow(const Rect& parentRect) const;
    UiRect& UpdateTree();
    Affine ToScreen() const;

    Rect anchors{{0, 0}, {1, 1}};
    Vec2 pivot = anchor::kCentre;
    Vec2 extraSize{0};
    /// Set on the root of a canvas.
    mutable Ref<Canvas> canvas;
    /// The live ones on this object.
    std::vector<Ref<UiElement>> elements;

    // What the last layout found.
    mutable Rect rect;
    mutable Vec2 anchorPoint{0};
    mutable Ref<Object> parent;
};

}  // namespace platform
