#pragma once

#include <optional>

#include "game/Prelude.h"

class AIVehicle;
enum class PoolObjs;

namespace Corvane {

class AIManager;
class StatesManager;

/// Clears its object away once it is far from the player and unseen: into its pool, for good, or,
/// for calm people and traffic, to a new place near the player.
class DestroyGameObject : public Component {
public:
    // Set by the scene.
    float clearDistance = 150;
    /// The object is seen while this is. If it is not set, the first one in the tree.
    Ref<Renderer> myBody;
    /// Optional: what is drawn in its place from afar.
    Ref<Renderer> distantBody;
    bool human = false;
    bool vehicle = false;
    bool wreckage = false;
    /// A character or vehicle that is destroyed, not pooled.
    bool destroyObject = false;
    /// `Pooling` does nothing.
    bool dontPooling = false;

    // Squared metres. Both keep what was last written to them from one use to the next.
    float dis = 0;
    /// Takes the place of `dis` for a police vehicle in a chase, and eases towards it.
    float anotherDist = 0;

    /// Switches on the despawner of `object`, if it has one, and returns it.
    static Ref<DestroyGameObject> EnableOn(const Object& object);

    void Init();
    /// Clears the object away at once, unless the player sits in it.
    void Pooling();
    /// Leaves the object alone for the next second.
    void RestartWait();

    void OnEnable() override;
    void OnFrame() override;

private:
    Sequence Wait();

    bool IsSeen() const;
    bool IsDeadOrLeaving() const;
    bool IsPoliceVehicle() const;
    void WatchChase(float sqrDistance);
    void ClearDistant();
    void RecycleCharacter();
    /// False if it stays because the player sits in it.
    bool RecycleVehicle();
    void PutAway(std::optional<PoolObjs> pool);

    Ref<StatesManager> sm;
    Ref<AIManager> aim;
    Ref<AIVehicle> aiv;
    bool wait = false;  ///< The wait is over.
    bool init = false;
    SequenceHandle waiting;
};

}  // namespace Corvane
