#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Corvane {
class CarHP;
class GameUI;
}  // namespace Corvane

namespace content {

/// Points the gauges of the car's HUD at whatever the player sits in, and shows the nitro's button
/// and bar only where there is nitro.
class Dashboard : public Component {
public:
    Ref<Object> player;
    Ref<Corvane::GameUI> gauges;
    Ref<Corvane::CarHP> health;
    Ref<Image> nitroLeft;
    std::vector<Ref<Object>> nitroParts;

    void OnEnable() override { Follow(); }
    void OnFrame() override { Follow(); }

private:
    void Follow() const;
};

}  // namespace content
