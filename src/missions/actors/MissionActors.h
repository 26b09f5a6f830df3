#pragma once

#include <vector>

#include "character/body/CharState.h"
#include "game/Prelude.h"

namespace Corvane {

class AIManager;
class StatesManager;

/// Walks a character along waypoints; he counts for the mission when he escapes or dies. The
/// player's first shot makes him run.
class AIMovepoint : public Component {
public:
    float speed = 0.5f;
    Ref<Object> arrow;
    std::vector<Ref<Object>> points;
    int currentPoint = 0;
    bool shooting = false;
    Ref<AIManager> ai;

    void Shoot(StatesManager& target, Ref<Object> point, bool shoot, bool getHit);
    /// He got away.
    void OnPoint();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnDead(Fraction f);
    void LeaveEvents();
};

/// Walks an arena's character along the points that he is given; a kill by the player adds time.
class ArenaPeople : public Component {
public:
    std::vector<Ref<Object>> points;
    int currentPoint = 0;
    Ref<AIManager> ai;

    void OnPoint();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void OnDead(Fraction f);
};

/// Marks an arena's car, which counts once when it is lost.
class ArenaCar : public Component {
public:
    /// Counts once: the marker goes only at the end of the frame, and a car may sink over
    /// several physics steps of one frame.
    void ArenaSpawn();

private:
    bool counted = false;
};

/// A shooting target that rises, may slide, and falls when hit or when its time is up.
class TargetAI : public Component {
public:
    bool up = false;
    Vec3 offset{0};
    bool hit = false;
    bool move = false;
    Vec3 dir{0};
    float speedMove = 0;
    float time = 0;
    Ref<MeshCollider> mc;
    Ref<SoundSource> source;

    void Init(float speed, Vec3 to, float seconds);
    void Hit();

    void OnFrame() override;

private:
    void Fall();
};

/// A mission's bandit, who counts once when he dies or falls off the map.
class Bandit : public Component {
public:
    Ref<AIManager> ai;
    bool dead = false;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnDead(Fraction f);
};

class NightClubDancer : public Component {
public:
    bool dead = false;

    void OnStart() override;

private:
    void OnDead(Fraction f);
};

/// A car that the mission wants stopped before it reaches its point.
class CarRPGMove : public Component {
public:
    bool point = false;
    bool dead = false;

    void OnPoint();

    void OnEnable() override;
    void OnDestroy() override;
};

/// A ring of the jetpack mission, which faces the player and is reached by flying through it.
class AirPoint : public Component {
public:
    /// The mission's place in the runner's list of jetpack missions.
    int misID = 0;
    int pointID = 0;
    Ref<Object> player;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Corvane
