#pragma once

#include <memory>
#include <optional>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/physics/query/FixtureTree.h"
#include "platform/physics/query/Volume.h"

class btCollisionObject;

namespace platform {

class PhysicsScene;
class Rigid;

/// A collider as the physics scene knows it. Changes are only noted; `Refresh` catches up with them
/// before the next query or step.
class Fixture {
public:
    Fixture(Collider& collider, PhysicsScene& scene);
    ~Fixture();

    /// Null unless the collider is live.
    static Fixture* Of(const Ref<Collider>& collider);

    void SwitchOn();
    void SwitchOff();
    void NoteMove();
    void NoteChange();
    void Refresh();
    /// Takes it out of the scene, and away from its body.
    void Withdraw();

    /// New each time that it is switched on.
    int Id() const { return id; }
    int Layer() const { return layer; }
    bool IsTrigger() const { return trigger; }
    bool IsPlaced() const { return leaf != nullptr; }
    const Volume& GetVolume() const { return *volume; }
    Rigid* GetRigid() const { return rigid; }
    Ref<Body> GetBody() const;
    const Pose& PoseInBody() const { return poseInBody; }

    Collider& collider;
    /// Placed or moved since the triggers were last checked.
    bool restless = false;
    /// Spares most colliders the search for their overlaps when they are destroyed.
    bool everOverlapped = false;

private:
    void Place();
    void Follow();
    Pose MeasurePoseInBody() const;
    FixtureTree& Tree() const;

    PhysicsScene& scene;
    std::optional<Volume> volume;
    FixtureTree::Leaf* leaf = nullptr;
    Rigid* rigid = nullptr;
    /// Present for a solid without a body.
    std::unique_ptr<btCollisionObject> scenery;
    Pose poseInBody;
    Vec3 scale{1};
    int id = 0;
    int layer = 0;
    bool trigger = false;
    bool on = false;
    bool queued = false;
    bool changed = false;
};

}  // namespace platform
