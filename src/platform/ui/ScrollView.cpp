#include "platform/ui/ScrollView.h"

#include <utility>

#include "platform/core/Clock.h"

namespace platform {

namespace {

/// The share of its speed that coasting content has left after a second.
constexpr float kSpeedKeptPerSecond = 0.1f;
/// Canvas units a second.
constexpr float kRestingSpeed = 5;
/// How fast the speed for coasting follows that of the finger, per second.
constexpr float kSpeedFollowRate = 20;

}  // namespace

void ScrollView::SetContent(Ref<UiRect> value) {
    content = value;
    StopMoving();
}

void ScrollView::OnLateFrame() {
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    const float seconds = Clock::RealDelta();
    if (!content || seconds <= 0) return;

    if (HasPointer() || dragged != Vec2{0}) {
        velocity = Lerp(velocity, dragged / seconds, kSpeedFollowRate * seconds);
    } else if (inertia && Length(velocity) > kRestingSpeed) {
        velocity = Slide(velocity * seconds) / seconds * std::pow(kSpeedKeptPerSecond, seconds);
    } else {
        StopMoving();
    }
    // The content may have been scaled, resized or moved from outside.
    const Vec2 correction = Confined({});
    if (correction != Vec2{0})
        content->SetAnchoredPosition(content->AnchoredPosition() + correction);
}

void ScrollView::OnDisable() {
    Widget::OnDisable();
    StopMoving();
}

void ScrollView::SetContentPosition(Vec2 position) {
    content->SetAnchoredPosition(position);
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
    StopMoving();
}

void ScrollView::OnPointerMove(const PointerEvent& event) {
    if (!content) return;
    draggedThisFrame += Slide(Area().ScreenToLocal(event.position) -
                              Area().ScreenToLocal(event.position - event.movement));
}

bool ScrollView::OnWheel(float notches) {
    if (!content || wheelStep == 0) return false;
    StopMoving();
    Slide((vertical ? Vec2{0, -1} : Vec2{1, 0}) * notches * wheelStep);
    return true;
}

Vec2 ScrollView::Slide(Vec2 offset) {
    const Vec2 before = content->AnchoredPosition();
    SetContentPosition(before + Confined(offset));
    return content->AnchoredPosition() - before;
}

Vec2 ScrollView::Confined(Vec2 offset) const {
    const Rect view = Area().LocalRect();
    const Rect onScreen = content->ScreenRect();
    const Rect held{Area().ScreenToLocal(onScreen.min), Area().ScreenToLocal(onScreen.max)};
    // A view that is scaled to nothing, as when its panel opens, says nothing about its content.
    if (held.min == held.max) return {};

    // Content that is smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - held.Size(), Vec2{0});
    const Vec2 least = view.max - (held.max + spare * (1.0f - content->Pivot()));
    const Vec2 most = view.min - (held.min - spare * content->Pivot());
    return glm::min(glm::max(offset, least), most) * Vec2(horizontal, vertical);
}

}  // namespace platform
