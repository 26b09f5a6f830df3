#pragma once

#include <array>
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {

class Link;

/// How far a joint lets its body go from the rest pose, along an axis in metres or about it in
/// degrees. A positive angle is the turn that `AngleAxis` gives.
struct JointRange {
    float low = 0;
    float high = 0;

    static constexpr JointRange Locked() { return {}; }
    static constexpr JointRange Free() { return {1, -1}; }
    static constexpr JointRange Within(float limit) { return {-limit, limit}; }
};

struct JointSettings {
    /// Empty ties the body to the world. The two bodies do not collide.
    Ref<Body> connected;
    /// The pivot, in the object's own space.
    Vec3 anchor{0};
    /// The joint's x and, as nearly as it can be, its y, in the object's own space.
    Vec3 axis = kRight;
    Vec3 secondaryAxis = kUp;
    /// For the joint's x, y and z; locked unless given. The angle about y must stay under 90.
    std::array<JointRange, 3> linear{};
    std::array<JointRange, 3> angular{};
};

/// Ties the body on its object to another, for as long as its own is not kinematic. The rest pose
/// is how the two stand at `OnCreate`, or at a later `Configure`.
class Joint final : public Component {
public:
    explicit Joint(const JointSettings& settings = {});
    ~Joint() override;

    const JointSettings& Settings() const { return settings; }
    void Configure(const JointSettings& value);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    JointSettings settings;
    /// Present from `OnCreate` on.
    std::unique_ptr<Link> link;
};

}  // namespace platform
