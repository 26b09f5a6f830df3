/*
 * Brings the running city into the state that a picture or recording needs: the hero's place, his
 * view, a key press, the hour of the sky. The city must be loaded before the hero or camera is
 * touched, because both are reached through GameManager::instance. Functions that take a Studio
 * run the frames they need themselves, while TurnCameraTo and NearestOfficer run none and act on
 * the present moment.
 */
#include "lab/CitySet.h"

#include <limits>

#include "character/control/CameraHandler.h"
#include "content/scenes/Scenes.h"
#include "game/hub/GameManager.h"
#include "game/profile/SaveKeys.h"
#include "game/world/SkyCycle.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Environment.h"

namespace lab {

using namespace Corvane;

StatesManager& EnterCity(Studio& studio) {
    // Both keys are written before StartGame, so the city finds them already set as it loads.
    save::kFirstPlay.Set(true);
    save::kLastGiftDate.Set(Calendar::LongText(Calendar::Today()));
    content::StartGame(scene_index::kCity);
    studio.RunSeconds(1);
    Environment::Current().fog = false;
    return *GameManager::instance->player->Get<StatesManager>();
}

void PlaceHero(Studio& studio, const content::Place& place) {
    GameManager::instance->MovePlayer(place.ToPose());
    studio.RunSeconds(1);
}

void TurnCameraTo(Vec3 point) {
    CameraHandler& rig = *GameManager::instance->playerCamera;
    const Vec3 angles = ToEuler(LookRotation(point - rig.camObst->Position()));
    rig.LookAngle(angles.y);
    rig.TiltAngle(CameraHandler::CheckAngle(angles.x));
}

Ref<AIManager> NearestOfficer(Vec3 point) {
    Ref<AIManager> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<AIManager>& one : FindAllByType<AIManager>()) {
        if (!one->policeAI || one->dead) continue;
        const float distance = Distance(one->Owner().Position(), point);
        // Starting from the largest float lets the first live officer in; on a tie the one found
        // earlier stays.
        if (distance < best) best = distance, nearest = one;
    }
    return nearest;
}

void AimAt(Studio& studio, Vec3 point) {
    for (int frame = 0; frame < 20; ++frame) {
        // Aims anew each frame, because the angles are taken from the camera's own position, which
        // may shift as frames run.
        TurnCameraTo(point);
        studio.RunFrames();
    }
}

void Press(Studio& studio, Key key) {
    InputFeed::KeyDown(key);
    studio.RunFrames();
    InputFeed::KeyUp(key);
}

void PassTimeUntil(Studio& studio, float hour) {
    constexpr float kNoon = 12;
    constexpr float kStrideHours = 0.25f;
    SkyCycle& cycle = *FindByType<SkyCycle>();
    float now = kNoon + Clock::SinceSceneLoad() / cycle.secondsPerMinute / 60;
    // An hour already reached runs no frames, so the sky is never turned back.
    while (now < hour) {
        now = std::min(now + kStrideHours, hour);
        const float nextFrame = Clock::SinceSceneLoad() + Clock::kStepSeconds;
        // Solves the formula for `now` above for secondsPerMinute: 10 s after loading, with 12.25
        // wanted, it gives 10 / (0.25 * 60) = 0.667.
        cycle.secondsPerMinute = nextFrame / ((now - kNoon) * 60);
        studio.RunFrames();
    }
}

}  // namespace lab
