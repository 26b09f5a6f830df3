#pragma once

#include <memory>
#include <optional>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {

class Rigid;

enum class ForceMode {
    Force,           ///< Newtons, for the length of the next step.
    Acceleration,    ///< The same, whatever the mass.
    Impulse,         ///< Newton-seconds, at once.
    VelocityChange,  ///< The same, whatever the mass.
};

/// A choice among the three axes: `Axes{.z = true}`.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    bool operator==(const Axes&) const = default;
};

inline constexpr Axes kNoAxes{};
inline constexpr Axes kAllAxes{true, true, true};

/// Hands its object to the simulation. Its shape is the solid colliders on and below the object,
/// down to the next body. Moving the object teleports the body, which keeps its velocity.
///
/// A capsule with all rotation frozen is a walker: it grips the ground but not walls, and kerbs and
/// ramps lift it without throwing it into the air.
class Body final : public Component {
public:
    Body();
    ~Body() override;

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    bool UsesGravity() const { return gravity; }
    void SetGravity(bool on);
    /// The share of the velocity that is lost in a second; 60 or more stops it within a step.
    float Drag() const { return drag; }
    void SetDrag(float perSecond) { drag = perSecond; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float perSecond) { angularDrag = perSecond; }
    /// A kinematic body follows its object and pushes others. It has no velocity of its own, and
    /// ignores forces.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);
    /// The object's own axes, about which the simulation does not turn it.
    void FreezeRotation(Axes axes);
    /// The world's axes, along which the simulation does not move it.
    void FreezePosition(Axes axes);
    /// No body tunnels through scenery. A continuous one does not pass through moving bodies
    /// either.
    void SetContinuous(bool on) { continuous = on; }

    /// In metres along the object's axes. Until it is set, the middle of the colliders.
    Vec3 CentreOfMass() const;
    void SetCentreOfMass(Vec3 localPoint);
    Vec3 WorldCentreOfMass() const;
    /// In kg m² about the object's axes. Until it is set, that of evenly filled colliders.
    Vec3 Inertia() const;
    void SetInertia(Vec3 value);
    /// The mass that a push along `direction`, of unit length, meets at `worldPoint`.
    float MassAt(Vec3 worldPoint, Vec3 direction) const;

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// In radians a second, about the world's axes.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);
    Vec3 VelocityAt(Vec3 worldPoint) const;

    // All along the world's axes.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    /// Turns the body at once, and leaves its velocities as they are.
    void MoveRotation(Quat rotation);

    /// A body that has lain still for a while sleeps until it is touched, pushed or moved.
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Rigid;

    /// The change of angular velocity that an angular impulse gives.
    Vec3 SpinFrom(Vec3 angularImpulse) const;
    void Accelerate(Vec3 linear, Vec3 angular, ForceMode mode);
    void Halt();

    /// Sets something that the simulated body is built from.
    template <class T, class Value>
    void Rebuild(T& setting, const Value& value);

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool gravity = true;
    bool kinematic = false;
    bool continuous = false;
    Axes frozenRotation;
    Axes frozenPosition;
    std::optional<Vec3> centreOfMass;
    std::optional<Vec3> inertia;

    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    /// Gathered for the next step.
    Vec3 acceleration{0};
    Vec3 angularAcceleration{0};
    /// Present while the component is live.
    std::unique_ptr<Rigid> rigid;
};

}  // namespace platform
