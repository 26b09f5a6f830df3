#pragma once

#include <span>

#include "content/screens/icons/Icons.h"
#include "platform/render/Painter.h"

namespace content {

/// Of the square that every icon is drawn in.
inline constexpr Vec2 kMiddle{50, 50};

/// How an icon is painted, in a square from (0, 0) to (100, 100).
struct Drawing {
    Icon icon;
    void (*paint)(Painter&);
};

std::span<const Drawing> ActionDrawings();
std::span<const Drawing> BelongingDrawings();
std::span<const Drawing> MenuDrawings();
std::span<const Drawing> ShapeDrawings();

/// The point at `degrees` from +x on a circle.
inline Vec2 OnCircle(Vec2 centre, float radius, float degrees) {
    return centre + radius * Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// A white line with round ends.
inline void Line(Painter& painter, std::initializer_list<Vec2> points, float width) {
    painter.Polyline(points).Stroke(kWhite, width);
}

/// A white polygon with softened corners.
inline void Solid(Painter& painter, std::initializer_list<Vec2> points, float rounding = 6) {
    painter.Polygon(points).FillAndStroke(kWhite, kWhite, rounding);
}

inline void ShieldOutline(Painter& painter) {
    painter.MoveTo({50, 94}).CurveTo({62, 84}, {76, 81}, {88, 81});
    painter.CurveTo({90, 42}, {78, 20}, {50, 5}).CurveTo({22, 20}, {10, 42}, {12, 81});
    painter.CurveTo({24, 81}, {38, 84}, {50, 94}).Close();
}

}  // namespace content
