#pragma once

#include <array>

#include "platform/animation/Parameters.h"

namespace platform {

/// The clips that a motion plays for given parameters, with weights that add up to 1.
class ClipMix {
public:
    struct Share {
        const AnimationClip* clip = nullptr;
        float weight = 0;
    };

    ClipMix(const Motion& motion, const Parameters& parameters);

    const Share* begin() const { return shares.data(); }
    const Share* end() const { return shares.data() + count; }
    bool IsEmpty() const { return count == 0; }
    bool MovesBones() const { return !IsEmpty() && !shares[0].clip->frames.empty(); }

    float PlaysPerSecond() const;
    /// The clip whose events count. Not for an empty mix.
    const AnimationClip& Heaviest() const;
    BodyPose PoseAt(float progress, BoneMask mask) const;

private:
    using Entries = std::vector<Motion::Entry>;

    void Add(const Motion::Entry& entry, float weight);
    void MixLine(const Entries& entries, float x);
    void MixCompass(const Entries& entries, Vec2 point);

    std::array<Share, 3> shares;
    int count = 0;
};

}  // namespace platform
