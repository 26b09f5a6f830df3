/*
 * Builds the blended kinds of motion and finds a layer's states by name. The factories share one
 * helper, which keeps the entries in the order given, so the caller has to sort them as each kind
 * demands.
 */
#include "platform/animation/AnimatorController.h"

namespace platform {
namespace {

Motion Blend(Motion::Kind kind, ParameterId x, ParameterId y, std::vector<Motion::Entry> entries) {
    Motion motion;
    motion.kind = kind;
    motion.x = x;
    motion.y = y;
    motion.entries = std::move(entries);
    return motion;
}

}  // namespace

Motion Motion::Line(ParameterId x, std::vector<Entry> entries) {
    return Blend(Kind::Line, x, {}, std::move(entries));
}

Motion Motion::Compass(ParameterId x, ParameterId y, std::vector<Entry> entries) {
    return Blend(Kind::Compass, x, y, std::move(entries));
}

Motion Motion::Choice(ParameterId x, std::vector<Entry> entries) {
    return Blend(Kind::Choice, x, {}, std::move(entries));
}

const AnimatorState* AnimatorLayer::Find(std::string_view name) const {
    // With duplicate names the first state wins. The pointer leads into `states`, so it holds only
    // until that vector changes.
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

}  // namespace platform
