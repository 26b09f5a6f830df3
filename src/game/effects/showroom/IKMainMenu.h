#pragma once

#include "game/Prelude.h"

/// Keeps both hands of the character on its object on what he holds.
class IKMainMenu : public Component {
public:
    Ref<Object> rightH;
    Ref<Object> leftH;
    /// The camera's move, which starts at creation. Optional.
    Ref<Animator> cam;

    void OnCreate() override;
    void OnAnimationReach() override;

private:
    Ref<Animator> anim;
};
