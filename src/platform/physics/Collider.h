#pragma once

#include <memory>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {

class Fixture;
struct Shape;

/// A volume that follows its object, scale included. A solid one is part of the nearest body at or
/// above its object, or scenery without one. A trigger only reports overlaps, and only where at
/// least one side has a body and the two do not share it.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    /// In the object's own space.
    Vec3 Centre() const { return centre; }
    void SetCentre(Vec3 value) { Reshape(centre, value); }
    /// A contact takes the lower friction of its two sides. Nothing bounces.
    float Friction() const { return friction; }
    void SetFriction(float value) { friction = value; }

    /// Also right while the collider is switched off.
    Bounds WorldBounds() const;
    /// The nearest enabled body at or above the object.
    Ref<Body> AttachedBody() const;
    /// The volume at the object's present scale, around `WorldPose`.
    virtual Shape ScaledShape() const = 0;
    Pose WorldPose() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    explicit Collider(Vec3 centre = Vec3{0});

    /// Sets a measure of the shape.
    template <class T>
    void Reshape(T& measure, const T& value) {
        if (measure == value) return;
        measure = value;
        Invalidate();
    }

    void OnObjectChanged(Change change) override;

private:
    friend class Fixture;

    void Invalidate();

    Vec3 centre;
    float friction = 0.6f;
    bool trigger = false;
    /// Present from the first time that the collider is live.
    std::unique_ptr<Fixture> fixture;
};

}  // namespace platform
