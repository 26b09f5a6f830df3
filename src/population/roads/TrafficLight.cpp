/*
 * Works out each frame which mode the lamps should show, the waypoint's or none when the player is
 * far, and switches them only when that differs from `shown`.
 */
#include "population/roads/TrafficLight.h"

#include "game/Show.h"
#include "game/hub/GameManager.h"

namespace {

constexpr float kLitWithinMetres = 200;

}  // namespace

void TrafficLight::OnStart() {
    nodeComponent = currentNode->Get<Node>();
    // Read once, so the waypoint must stay where it is.
    nodePosition = currentNode->Position();
    // Needed because `shown` starts empty: with the player far away, `OnFrame` would see no
    // difference and leave the lamps as placed.
    SwitchLamps(std::nullopt);
}

void TrafficLight::OnFrame() {
    const Ref<Corvane::GameManager> city = Corvane::GameManager::instance;
    // Without a player the lamps keep their last state.
    if (!city || !city->player) return;
    std::optional<TrafficMode> wanted;
    if (SqrDistance(city->player->Position(), nodePosition) <=
        kLitWithinMetres * kLitWithinMetres) {
        wanted = nodeComponent->trafficMode;
    }
    if (wanted != shown) SwitchLamps(wanted);
}

void TrafficLight::SwitchLamps(std::optional<TrafficMode> mode) {
    shown = mode;
    // An empty mode equals none of the three, which turns every lamp off.
    Show(greenLight, mode == TrafficMode::Go);
    Show(yellowLight, mode == TrafficMode::Wait);
    Show(redLight, mode == TrafficMode::Stop);
}
