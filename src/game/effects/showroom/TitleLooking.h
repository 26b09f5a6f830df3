#pragma once

#include "game/Prelude.h"

/// Has the character on its object look into the camera while he is turned roughly as at first.
class TitleLooking : public Component {
public:
    float weight = 0;

    void OnStart() override;
    void OnAnimationMotion() override;
    void OnAnimationReach() override;

private:
    Ref<Animator> anim;
    Vec3 cam{0};
    Vec3 offset{0};
};
