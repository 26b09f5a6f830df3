#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Ref.h"
#include "platform/scene/Sequence.h"

namespace platform {

/// A piece of behaviour or data on an object. The hooks of all components run in the order in
/// which the components were made. Its owner is known from `OnCreate` on, not in the constructor.
class Component : public Tracked {
public:
    enum class Change { Moved, Reparented, Layer };

    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live; }

    /// Removes the component after `OnLateFrame`.
    void Destroy();
    void DestroyNow();

    /// Runs `sequence` at once, up to its first wait. It ends when this component is destroyed or
    /// its object deactivated; on an inactive object it does not run at all.
    SequenceHandle Start(Sequence sequence);
    /// Calls `call` after so much game time. It ends early as a sequence does.
    SequenceHandle After(float seconds, std::function<void()> call);
    void StopAllSequences();

    /// Runs `call` on this component's behalf: if it uses an empty Ref it is abandoned, with an
    /// error line that names the component.
    template <class Call>
    void Guarded(Call&& call) {
        try {
            call();
        } catch (const std::exception& failure) {
            ReportFailure(failure);
        }
    }

    /// Once, when the whole tree has been built, whether or not the object is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three hooks below.
    virtual void OnStart() {}
    // The defaults take the component off the list for that hook, so an override never calls them.
    virtual void OnPhysicsStep() { Skip(Pass::PhysicsStep); }
    virtual void OnFrame() { Skip(Pass::Frame); }
    virtual void OnLateFrame() { Skip(Pass::LateFrame); }
    /// Each frame while the game runs with gizmos on.
    virtual void OnDrawGizmos() { Skip(Pass::Gizmos); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Notices reach live components only.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContactEnter(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactExit(const Contact& /*contact*/) {}
    /// Particles of the system on this object hit `other`: once per frame for each such object.
    /// The system's `CollisionsWith` has each particle's hit meanwhile.
    virtual void OnParticleHit(Object& /*other*/) {}
    /// The animator on this object has advanced. It never moves the object itself.
    virtual void OnAnimationMotion() {}
    /// The moment to give the animator on this object its look-at and hand targets.
    virtual void OnAnimationReach() {}
    virtual void OnAnimationEvent(std::string_view /*name*/) {}

protected:
    /// Asks for `OnObjectChanged` from now on.
    void WatchObject();
    /// The object, or one above it, has changed. `Moved` comes once, and again only after the
    /// object's world pose has been read. Take a note here and do the work later.
    virtual void OnObjectChanged(Change /*change*/) {}

private:
    friend class Object;
    friend class PassList;
    friend class Scheduler;
    friend class World;

    enum class Pass : std::uint8_t { PhysicsStep, Frame, LateFrame, Gizmos };

    static constexpr std::uint8_t BitOf(Pass pass) { return 1 << static_cast<int>(pass); }

    void Skip(Pass pass) { skippedPasses |= BitOf(pass); }
    void Create();
    /// Calls `OnEnable` or `OnDisable` if one is due.
    void Refresh();
    /// The two halves of destruction: `OnDisable`, then `OnDestroy`.
    void Retire();
    void Finish();
    void ReportFailure(const std::exception& failure) const;

    Object* owner = nullptr;
    std::uint64_t order = 0;
    std::vector<SequenceHandle> sequences;
    std::uint8_t skippedPasses = 0;
    std::uint8_t listedPasses = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;
    bool retired = false;
    bool finished = false;
};

}  // namespace platform
