/*
 * Press stores the camera's position and clears the movement, and Drag adds the movement since
 * then to that position, so a press has to come before its drags.
 */
#include "game/map/MoveMap.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerListener.h"

namespace {

constexpr float kMetresPerUnit = 25;

}  // namespace

void MoveMap::Press() {
    offset = bigMapView->Owner().Position();
    curScreenPoint = Vec3{0};
}

void MoveMap::Drag() {
    // Subtracted, so the camera moves against the mouse and the map seems to follow it: 0.1 to the
    // right moves the camera by -2.5 in x.
    curScreenPoint -= Vec3{Input::Axis("Mouse X"), 0, Input::Axis("Mouse Y")} * kMetresPerUnit;
    bigMapView->Owner().SetPosition(offset + curScreenPoint);
}

void MoveMap::OnStart() {
    const auto pointer = Owner().Get<PointerListener>();
    if (!pointer) return;
    pointer->onDown.Add(*this, [this](const PointerEvent&) { Press(); });
    pointer->onDrag.Add(*this, [this](const PointerEvent&) { Drag(); });
}
