#pragma once

#include "game/Prelude.h"
#include "vehicles/parts/CameraViewSetting.h"
#include "vehicles/parts/HandleTags.h"

namespace Corvane {

/// The saddle of a bike and the places beside it, on its root.
class BikeComponents : public Component {
public:
    // Where one stands to mount, facing the bike. Each carries a handle's trigger.
    Ref<Object> leftHandleTrigger;
    Ref<Object> rightHandleTrigger;
    /// The rider is its only child.
    Ref<Object> sitPoint;
    CameraViewSetting cameraViewSetting;

    /// Empty if there is none.
    Ref<Object> Rider() const { return sitPoint->ChildCount() > 0 ? sitPoint->Child(0) : nullptr; }
};

}  // namespace Corvane
