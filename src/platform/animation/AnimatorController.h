#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ParameterId.h"

namespace platform {

/// What a state plays. Blended clips share one progress, so their steps must line up.
struct Motion {
    enum class Kind { Single, Line, Compass, Choice };

    struct Entry {
        ClipPtr clip;
        float x = 0;
        float y = 0;
    };

    /// Nothing: the layers below show through, and the progress counts seconds.
    Motion() = default;
    Motion(ClipPtr clip) : entries{{std::move(clip)}} {}
    /// Blends the two clips on either side of the parameter. They come in order of `x`.
    static Motion Line(ParameterId x, std::vector<Entry> entries);
    /// The first clip is for (0, 0). The others lie round it in order, clockwise from +y, and each
    /// has taken over fully at its own distance from the centre.
    static Motion Compass(ParameterId x, ParameterId y, std::vector<Entry> entries);
    /// The one clip whose `x` is nearest to the parameter at the moment the state is entered.
    static Motion Choice(ParameterId x, std::vector<Entry> entries);

    Kind kind = Kind::Single;
    ParameterId x;
    ParameterId y;
    std::vector<Entry> entries;
};

/// A test of one parameter. A bool or trigger reads as 0 or 1.
struct Condition {
    enum class Test { Equals, Differs, Above, Below };

    static Condition On(ParameterId flag) { return {flag, Test::Differs, 0}; }
    static Condition Off(ParameterId flag) { return {flag, Test::Equals, 0}; }
    static Condition Is(ParameterId number, int value) {
        return {number, Test::Equals, static_cast<float>(value)};
    }
    static Condition Above(ParameterId number, float value) { return {number, Test::Above, value}; }
    static Condition Below(ParameterId number, float value) { return {number, Test::Below, value}; }

    ParameterId parameter;
    Test test;
    float value;
};

struct Transition {
    std::string to;
    /// All of them must hold.
    std::vector<Condition> when;
    float seconds = 0.2f;
    /// Not before the state that it leaves has come this far.
    float afterProgress = 0;
};

struct AnimatorState {
    std::string name;
    Motion motion;
    /// The first that applies is taken, also while the state is still fading in.
    std::vector<Transition> transitions;
    float speed = 1;
    /// Narrows the layer's mask.
    BoneMask mask = kWholeBody;
    /// For a clip that carries the body away from its object, which then jumps after it: once the
    /// state is left, the body takes this long to ease over from where it stood in the world.
    float settleSeconds = 0;
    /// A transition between two such states keeps the progress, so that the feet keep their beat.
    bool inStep = false;
};

struct AnimatorLayer {
    /// The layer starts in the first.
    std::vector<AnimatorState> states;
    /// Tried before a state's own, from every state but the one that they lead to.
    std::vector<Transition> fromAnyState;
    BoneMask mask = kWholeBody;
    float weight = 1;
    /// Its poses are added to those below, and do not replace them.
    bool additive = false;

    /// Null when there is no such state.
    const AnimatorState* Find(std::string_view name) const;
};

/// The states of an animator and the ways between them. Plain data that any thread may make.
struct AnimatorController {
    /// Of any type; all start as 0 or false.
    std::vector<ParameterId> parameters;
    /// Each lies over the ones before it.
    std::vector<AnimatorLayer> layers;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

inline ControllerPtr MakeController(AnimatorController controller) {
    return std::make_shared<const AnimatorController>(std::move(controller));
}

}  // namespace platform
