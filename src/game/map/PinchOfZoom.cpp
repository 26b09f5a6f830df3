/*
 * Turns pinches, wheel steps and button presses into a target zoom, which AimAt keeps within the
 * limits, while EaseScale moves the content's real scale towards it. OnFrame reads the input
 * first, so that the easing already uses this frame's target. A pinch also blocks the scroll
 * view's panning, which would otherwise fight over the content's position.
 */
#include "game/map/PinchOfZoom.h"

#include "game/hub/GameManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"

namespace Corvane {
namespace {

constexpr float kOpeningZoom = 1.4f;
constexpr float kButtonFactor = 2;
constexpr float kSettledScale = 0.001f;

}  // namespace

void PinchOfZoom::DefaultPivot(const Camera& cam) {
    _currentZoom = kOpeningZoom;
    UiRect& content = *Content();
    // Set together with the target zoom, so the map opens at its size without easing.
    content.Owner().SetLocalScale(Vec3{kOpeningZoom});
    // A viewport point runs from 0 to 1 across the picture, as a pivot does across its rectangle,
    // so the player's place can serve as the pivot directly.
    content.SetPivot(Vec2{cam.WorldToViewport(GameManager::instance->player->Position())});
    // The last visit's dragging must not carry over.
    content.SetAnchoredPosition({0, 0});
    StopMoving();
}

void PinchOfZoom::MapBigger(bool bigger) {
    // With the default limits one press goes all the way: from 1.4, bigger asks for 2.8 and gets
    // 1.8, and smaller asks for 0.7 and gets 1.3.
    AimAt(bigger ? _currentZoom * kButtonFactor : _currentZoom / kButtonFactor);
}

void PinchOfZoom::SetPivot(Ref<UiRect> rectTransform, Vec2 pivot) {
    if (!rectTransform) return;
    UiRect& rect = *rectTransform;
    // Moving the pivot from 0.5 to 0.75 on a width of 1000 at scale 1.4 gives a shift of -350, so
    // the position moves by +350 to make up for it.
    const Vec2 shift = (rect.Pivot() - pivot) * rect.Size() * rect.Owner().LocalScale().x;
    const Vec3 origin = rect.Owner().LocalPosition();
    rect.SetPivot(pivot);
    rect.Owner().SetLocalPosition(origin - Vec3{shift, 0});
}

float PinchOfZoom::Distance(Vec2 pos1, Vec2 pos2) const {
    return platform::Distance(Content()->ScreenToLocal(pos1), Content()->ScreenToLocal(pos2));
}

void PinchOfZoom::OnCreate() {
    // The wheel zooms instead of scrolling.
    wheelStep = 0;
}

void PinchOfZoom::OnFrame() {
    FollowFingers();
    FollowWheel();
    EaseScale();
}

void PinchOfZoom::SetContentPosition(Vec2 position) {
    if (!_isPinching && !blockPan) ScrollView::SetContentPosition(position);
}

void PinchOfZoom::FollowFingers() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2) {
        _isPinching = false;
        // With one finger still down the block stays, or the end of a pinch would turn into a pan.
        if (touches.empty()) blockPan = false;
        return;
    }
    // Distance shrinks in the content's units as the content grows. Multiplying by the scale
    // cancels that, so the easing does not feed back into the pinch.
    const float span =
        Distance(touches[0].position, touches[1].position) * Content()->Owner().LocalScale().x;
    // Two fingers on one point give nothing to measure against.
    if (!_isPinching || _startPinchDist == 0) {
        _isPinching = blockPan = true;
        _startPinchDist = span;
        _startPinchZoom = _currentZoom;
    }
    // Fingers that start 100 apart at zoom 1.4 and are now 120 apart ask for 1.4 * 1.2 = 1.68.
    if (_startPinchDist > 0) AimAt(span / _startPinchDist * _startPinchZoom);
}

void PinchOfZoom::FollowWheel() {
    const float wheel = Input::Wheel();
    if (wheel == 0) return;
    AimAt(_currentZoom * (wheel * _mouseWheelSensitivity + 1));
    UiRect& content = *Content();
    // Puts the pivot under the pointer, so that the easing scales the map around that point.
    SetPivot(content,
             content.Pivot() + content.ScreenToLocal(Input::MousePosition()) / content.Size());
}

void PinchOfZoom::EaseScale() {
    Object& content = Content()->Owner();
    if (std::abs(content.LocalScale().x - _currentZoom) <= kSettledScale) return;
    // Real time, because the game's clock stands still in the menu. A frame of 0.02 s covers 10 *
    // 0.02, a fifth of the remaining way.
    content.SetLocalScale(
        Lerp(content.LocalScale(), Vec3{_currentZoom}, _zoomLerpSpeed * Clock::RealDelta()));
}

}  // namespace Corvane
