#pragma once

#include "game/Prelude.h"
#include "platform/ui/ScrollView.h"

namespace Corvane {

/// The big map's scroll view, which zooms by pinch, wheel and buttons on real time. Its content is
/// anchored at the centre.
class PinchOfZoom : public ScrollView {
public:
    float _minZoom = 1.3f;
    float _maxZoom = 1.8f;
    float _zoomLerpSpeed = 10;
    float _mouseWheelSensitivity = 1;
    /// The zoom that the scale is moving to.
    float _currentZoom = 1;

    /// Opens the map on the player's place in the picture that `cam` draws.
    void DefaultPivot(const Camera& cam);
    void MapBigger(bool bigger);
    /// Leaves the rectangle where it is on the screen.
    static void SetPivot(Ref<UiRect> rectTransform, Vec2 pivot);
    /// Between two screen points, in the content's own units.
    float Distance(Vec2 pos1, Vec2 pos2) const;

    void OnCreate() override;
    void OnFrame() override;

protected:
    void SetContentPosition(Vec2 position) override;

private:
    void FollowFingers();
    void FollowWheel();
    void EaseScale();
    void AimAt(float zoom) { _currentZoom = Clamp(zoom, _minZoom, _maxZoom); }

    bool _isPinching = false;
    /// From the start of a pinch until every finger is lifted.
    bool blockPan = false;
    float _startPinchDist = 0;
    float _startPinchZoom = 0;
};

}  // namespace Corvane
