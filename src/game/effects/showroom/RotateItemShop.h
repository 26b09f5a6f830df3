#pragma once

#include "game/Prelude.h"

/// Lets the pad "CNShopX" turn a shop's preview.
class RotateItemShop : public Component {
public:
    void OnCreate() override { offset = Owner().Rotation(); }
    void OnEnable() override { Owner().SetRotation(offset); }
    void OnFrame() override;

private:
    float lookAngle = 90;
    float lastLook = 0;
    Quat offset = kNoRotation;
};
