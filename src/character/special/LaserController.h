#pragma once

#include <optional>

#include "game/Prelude.h"
#include "platform/physics/Physics.h"

namespace Corvane {

/// Stretches a laser of particles as far as whatever its object points at.
class LaserController : public Component {
public:
    float length = 500;  ///< In tenths of a metre.
    float width = 0.1f;
    float OvarAll_Size = 1;
    Recipe hit_effect;  ///< Spawned in every frame that it hits, so it must remove itself.
    // All optional.
    Ref<Object> laser_add;
    Ref<Object> laser_alpha;
    Ref<Object> trf_scaleController;

    void OnStart() override { Stretch(FullLength()); }
    void OnFrame() override;

protected:
    virtual std::optional<RayHit> Cast() const;

private:
    float FullLength() const { return length / 10; }
    void Stretch(float metres);
};

/// The same in the x-y plane.
class LaserController2D : public LaserController {
protected:
    std::optional<RayHit> Cast() const override;
};

}  // namespace Corvane
