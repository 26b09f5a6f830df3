/*
 * Makes the tracks that animate an object's properties, and reads their value at a given time.
 * Whatever its type, a value travels as a `Vec3`, so that one kind of key and setter serves them
 * all; bools and floats are widened on the way in, and their setters use only x.
 */
#include "platform/animation/Track.h"

#include "platform/scene/Object.h"

namespace platform {
namespace {

template <class Value>
Track::Keys<Vec3> Widened(const Track::Keys<Value>& keys) {
    Track::Keys<Vec3> wide;
    // The one number fills all three components, so true becomes (1, 1, 1).
    for (const auto& key : keys) wide.push_back({key.seconds, Vec3{static_cast<float>(key.value)}});
    return wide;
}

}  // namespace

Track Track::Position(std::string path, Keys<Vec3> keys, Motion motion) {
    return {std::move(path), "position", &Object::SetLocalPosition, std::move(keys), motion};
}

Track Track::Rotation(std::string path, Keys<Vec3> keys, Motion motion) {
    return {std::move(path), "rotation", &Object::SetLocalEuler, std::move(keys), motion};
}

Track Track::Scale(std::string path, Keys<Vec3> keys, Motion motion) {
    return {std::move(path), "scale", &Object::SetLocalScale, std::move(keys), motion};
}

Track Track::Active(std::string path, const Keys<bool>& keys) {
    // During a cross-fade the object shows for as long as either state wants it to.
    const auto set = [](Object& object, Vec3 value) { object.SetActive(value.x > 0); };
    // Stepped keys switch at their exact time, so values between 0 and 1 come only from mixing.
    return {std::move(path), "active", set, Widened(keys), Motion::Stepped};
}

Track Track::Float(std::string path, std::string property, std::function<void(Object&, float)> set,
                   const Keys<float>& keys, Motion motion) {
    auto setFirst = [set = std::move(set)](Object& object, Vec3 value) { set(object, value.x); };
    return {std::move(path), std::move(property), std::move(setFirst), Widened(keys), motion};
}

Vec3 Track::Evaluate(float seconds) const {
    // The keys must be in order of time, and there must be at least one.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key<Vec3>::seconds);
    // Before its first key a track holds that key's value, and after the last key the last one.
    if (next == keys.begin()) return next->value;
    const Key<Vec3>& last = *(next - 1);
    if (next == keys.end() || motion == Motion::Stepped) return last.value;
    const float share = InverseLerp(last.seconds, next->seconds, seconds);
    // At a quarter of the way from 0 to 10, a linear track gives 2.5 and an eased one about 1.56.
    return Lerp(last.value, next->value, motion == Motion::Eased ? SmoothStep(0, 1, share) : share);
}

}  // namespace platform
