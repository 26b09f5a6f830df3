#pragma once

#include <optional>
#include <vector>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

namespace Corvane {

enum class RepeatMissions { None, BattleHelic, Tanks, Snipers, ItemsOnRoof, Platforming, Jetpack };

/// The repeat missions of the city, as its scene fills them in. They are plain data: the runner
/// reads them and never makes or frees one.
namespace Missions {

struct MissionObj {
    int ID = 0;
    int money = 0;
    Ref<Object> player_pos;
    Ref<Object> end_player_pos;
    Ref<Object> end_car_pos;
    /// None fades the music out.
    SoundClipPtr music;
    /// Without them a refusal returns to the end points.
    std::optional<Ref<Object>> refuse_pl_pos;
    std::optional<Ref<Object>> refuse_car_pos;
};

struct BattleHelic : MissionObj {
    Recipe helic;
    /// An empty recipe adds no scenery.
    Recipe props;
    /// Where the gunship appears, then its approach of three points, then its battle route.
    std::vector<Ref<Object>> points;
};

struct TanksPos {
    struct EnemyTank {
        Ref<Object> enemy_pos;
        float vision = 0;
    };
    std::vector<EnemyTank> enemyTanks;
};

struct BattleTanks : MissionObj {
    Recipe tank;
    /// Laid out anew at each start and retry, so a retry finds the site as it was.
    Recipe props;
    TanksPos tanks_pos;
};

struct Snipers : MissionObj {
    std::vector<Recipe> snipers;
    std::vector<Ref<Object>> snipPositions;
};

struct PointsTransform {
    Ref<Object> player_pos;
    std::vector<Ref<Object>> points;
};

struct ItemsOnRoof : MissionObj {
    Recipe item;
    /// Each start picks one of these sets of places.
    std::vector<PointsTransform> points;
};

struct Platforming : MissionObj {
    /// The whole course, whose first child is its goal.
    Recipe cubeMap;
};

struct JetpackMis : MissionObj {
    float startTime = 30;
    float timePlus = 10;
    /// The rings of the scene, in the order in which they are flown.
    std::vector<Ref<Object>> points;
    /// One for each ring: reached. Made anew at each start.
    std::vector<bool> mis_points;
};

/// The mission that runs, or that ran last, and where it returns the player.
struct CurrentMission {
    RepeatMissions repeatMission = RepeatMissions::None;
    int missionID = 0;
    Ref<Object> playerPos;
    Ref<Object> carPos;
    Ref<Object> refuse_pl_pos;
    Ref<Object> refuse_car_pos;
};

}  // namespace Missions
}  // namespace Corvane
