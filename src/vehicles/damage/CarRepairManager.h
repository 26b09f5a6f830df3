#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

namespace Corvane {

/// Charges for repairs, and hides each repair point for a while after its use. One to a scene.
class CarRepairManager : public Component {
public:
    SoundClipPtr sound;
    int cost = 1000;
    float waitTime = 60;  ///< In seconds.

    /// `car` is the vehicle's root and `item` the repair point. Does nothing without the money.
    void Repair(Object& car, Object& item);

    void OnFrame() override;

private:
    struct RepairWait {
        float timer;
        Ref<Object> item;
    };

    std::vector<RepairWait> waitRepairs;
};

}  // namespace Corvane
