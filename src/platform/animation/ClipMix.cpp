/*
 * Turns a motion and the present parameter values into at most three weighted clips, and derives
 * the playing rate and the pose from them. Clips of no weight are left out, so a loop over the mix
 * meets only those that contribute. The shares hold plain pointers, so the motion's clips must
 * outlive the mix.
 */
#include "platform/animation/ClipMix.h"

namespace platform {
namespace {

/// Degrees clockwise from +y.
float Bearing(float x, float y) {
    // With x as the first argument the angle starts at +y: (1, 0) gives 90 and (-1, 0) gives -90.
    return Degrees(std::atan2(x, y));
}

}  // namespace

ClipMix::ClipMix(const Motion& motion, const Parameters& parameters) {
    const Entries& entries = motion.entries;
    if (entries.empty()) return;
    switch (motion.kind) {
        case Motion::Kind::Single: Add(entries.front(), 1); break;
        case Motion::Kind::Line: MixLine(entries, parameters.Get(motion.x)); break;
        case Motion::Kind::Compass:
            MixCompass(entries, {parameters.Get(motion.x), parameters.Get(motion.y)});
            break;
        case Motion::Kind::Choice: {
            const float x = parameters.Get(motion.x);
            const auto distance = [x](const Motion::Entry& entry) { return std::abs(entry.x - x); };
            // On a tie the earlier entry wins.
            Add(*std::ranges::min_element(entries, {}, distance), 1);
        }
    }
}

float ClipMix::PlaysPerSecond() const {
    // An empty mix runs at 1, which makes its progress count seconds. Otherwise the rates are
    // averaged: half of a 1 s clip and half of a 2 s clip give 0.5 + 0.25 = 0.75 plays per second.
    float rate = IsEmpty() ? 1 : 0;
    for (const Share& share : *this) rate += share.weight / share.clip->seconds;
    return rate;
}

const AnimationClip& ClipMix::Heaviest() const {
    return *std::ranges::max_element(*this, {}, &Share::weight)->clip;
}

BodyPose ClipMix::PoseAt(float progress, BoneMask mask) const {
    BodyPose pose = shares[0].clip->PoseAt(progress, mask);
    float total = shares[0].weight;
    for (int i = 1; i < count; ++i) {
        // Dividing by the running total keeps the earlier proportions. Weights 0.5, 0.3 and 0.2
        // blend by 0.3 / 0.8 = 0.375 and then by 0.2, which leaves the first clip 0.625 * 0.8 =
        // 0.5.
        total += shares[i].weight;
        pose.BlendTowards(shares[i].clip->PoseAt(progress, mask), shares[i].weight / total, mask);
    }
    return pose;
}

void ClipMix::Add(const Motion::Entry& entry, float weight) {
    if (weight > 0) shares[count++] = {entry.clip.get(), weight};
}

void ClipMix::MixLine(const Entries& entries, float x) {
    // Finds the first entry beyond x, so a parameter exactly on an entry plays that clip alone.
    const auto next = std::ranges::upper_bound(entries, x, {}, &Motion::Entry::x);
    if (next == entries.begin()) return Add(entries.front(), 1);
    if (next == entries.end()) return Add(entries.back(), 1);
    const float share = InverseLerp((next - 1)->x, next->x, x);
    Add(*(next - 1), 1 - share);
    Add(*next, share);
}

void ClipMix::MixCompass(const Entries& entries, Vec2 point) {
    if (point == Vec2{0} || entries.size() == 1) return Add(entries.front(), 1);
    const float bearing = Bearing(point.x, point.y);
    std::size_t after = 1;
    while (after < entries.size() &&
           Repeat(Bearing(entries[after].x, entries[after].y), 360) <= Repeat(bearing, 360)) {
        ++after;
    }
    // The ring closes here. With clips at 0, 90, 180 and 270 degrees, a bearing of 300 lies
    // between the last and `entries[1]`, and `turn` is 30 / 90.
    const Motion::Entry& from = after == 1 ? entries.back() : entries[after - 1];
    const Motion::Entry& to = after == entries.size() ? entries[1] : entries[after];

    const float start = Bearing(from.x, from.y);
    const float gap = Repeat(Bearing(to.x, to.y) - start, 360);
    const float turn = InverseLerp(0, gap, Repeat(bearing - start, 360));
    // The full distance changes gradually between the two neighbours, as they may lie at different
    // distances from the centre.
    const float reach = Lerp(Length(Vec2{from.x, from.y}), Length(Vec2{to.x, to.y}), turn);
    const float outwards = InverseLerp(0, reach, Length(point));
    Add(entries.front(), 1 - outwards);
    Add(from, outwards * (1 - turn));
    Add(to, outwards * turn);
}

}  // namespace platform
