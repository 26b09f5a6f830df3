#pragma once

#include <variant>

#include "content/art/people/Tailoring.h"
#include "platform/render/Mesh.h"

namespace content {

/// A level slice through a limb or trunk.
struct Slice {
    float y;
    float halfWidth;
    float front;
    float back;
    float x = 0;
    /// Tips the slice about z, where a tube bends.
    float roll = 0;
    /// Darkens creases and hollows.
    float shade = 1;

    static Slice Round(float y, float radius) { return {y, radius, radius, -radius}; }
    /// Where a tube closes.
    static Slice Tip(float y, float z = 0) { return {y, 0, z, z}; }

    Slice Grown(float by) const;
    Slice Shaded(float value) const;
    /// On the rim, `degrees` from the front towards +x. `boxiness` runs from 0, an ellipse, to 1.
    Vec3 Point(float degrees, float boxiness) const;
};

/// From the bottom up.
using Profile = std::vector<Slice>;

/// Between the slices on either side, or like the nearest one.
Slice SliceAt(const Profile& profile, float y);
/// The profile with cloth of that thickness on it from `hem` upwards.
Profile Clothed(const Profile& profile, float hem, float thickness);

/// Builds a skinned mesh from smooth tubes. Everything is described for the right side of the body
/// and with the names of the left bones; `UseSide` says where it goes.
class SkinBuilder {
public:
    using Cover = std::variant<tailoring::Swatch, tailoring::Patch>;

    /// Along the tube, from `y` to the next anchor, the skin passes from this bone to that one's.
    struct Anchor {
        float y;
        Bone bone;
    };

    struct Tube {
        Cover cover;
        std::vector<Anchor> anchors;
        /// Even.
        int sides = 8;
        float boxiness = 0;
        Pose placement;
        /// For the back half, where that differs.
        std::optional<Cover> backCover;
        /// From this height down the skin goes ever more with the thigh on its side.
        std::optional<float> followsThighsBelow;
    };

    struct Sample {
        Vec3 position;
        float shade = 1;
    };

    /// For a person seen from afar: each tube with half its sides and about half its rows, and
    /// the fingers and toes moving with the hands and feet.
    explicit SkinBuilder(bool far = false) : far(far) {}

    void UseSide(Side value) { side = value; }
    void Add(const Tube& tube, const Profile& profile);
    /// A tube of any form: `sample(row, degrees)` gives its rows from the bottom up.
    void Add(const Tube& given, int rows, const std::function<Sample(int, float)>& sample);
    /// A rounded block, or an egg where `tube` is not boxy, around the origin of the placement.
    void AddLump(const Tube& tube, Vec3 halfSize);

    /// The vertices so far, for retouching.
    std::span<Vertex> Vertices() { return mesh.vertices; }
    MeshPtr Finish();

private:
    void AddHalf(const Tube& tube, const std::vector<Vertex>& grid, bool back);
    SkinWeights WeightsAt(const Tube& tube, Vec3 position) const;

    Mesh mesh;
    Side side = Side::Right;
    bool far;
};

/// For a tube that moves with one bone.
inline std::vector<SkinBuilder::Anchor> FixedTo(Bone bone) {
    return {{0, bone}};
}

}  // namespace content
