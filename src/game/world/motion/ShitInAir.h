#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Corvane {

/// Sends decorations across the sky, one every so often.
class ShitInAir : public Component {
public:
    struct FlyObject {
        Ref<Object> obj;
        Ref<Object> point;  ///< Its destination.
        float speed = 0;    ///< In hundreds of metres a second.
        bool rotate = false;
        bool flying = false;
    };

    float waitTime = 20;  ///< Seconds.
    /// Around the city, in order.
    std::vector<Ref<Object>> points;
    std::vector<FlyObject> objs;
    float timer = 0;

    void OnStart() override;
    void OnFrame() override;

private:
    void LaunchOne();
};

}  // namespace Corvane
