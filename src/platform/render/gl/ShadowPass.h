#pragma once

#include <unordered_set>

#include "platform/core/LayerMask.h"
#include "platform/render/gl/Gpu.h"
#include "platform/render/view/DrawList.h"
#include "platform/render/view/View.h"

namespace platform {

struct Quality;

/// A shadow map that has been drawn, and is bound for the shaders.
struct Shadows {
    View sun;
    /// From the world, taken relative to the sun's eye, to the map's coordinates and depth.
    Mat4 offsetToMap;
    float texel;
    int taps;
};

/// Draws the depth of what the sun sees of the ground in front of a camera.
///
/// What stands still is drawn into a map of its own, which is kept while the sun and the map's
/// area stay where they are. What moves is drawn over a copy of it, and the next frame copies
/// back only the patches that the moving casters covered. The area moves in steps of a grid, and
/// the kept map is drawn again once it has moved, once the sun has turned far enough for a shadow
/// to shift, or once anything that it holds has changed.
class ShadowPass {
public:
    /// Within this angle of the sun, in degrees, the kept map serves.
    static constexpr float kSunStepDegrees = 0.1f;
    /// The grid that the map's area moves on has this many steps to the map's side.
    static constexpr int kStepsToSide = 16;

    explicit ShadowPass(Gpu& gpu) : gpu(gpu) {}

    /// Casters whose shadows cannot fall on what the view shows, as it lies no lower than
    /// `lowestReceiver`, are left out. Casters on `stillLayers` are taken to stand still, until
    /// one is seen to move.
    Shadows Run(const View& view, Vec3 towardsSun, const Quality& quality, float lowestReceiver,
                LayerMask stillLayers);

private:
    /// A still caster, as a map of what stands still holds it.
    struct Still {
        const MeshRenderer* renderer;
        const MeshPtr* mesh;
        const Mesh* drawn;
        int version;
        const Material* material;
        Bounds bounds;

        bool SameAs(const Still& other) const;
    };

    /// Moves the map's area with the camera, and turns it with the sun, if either has moved far
    /// enough. Returns whether the kept map still serves.
    bool Aim(const View& view, Vec3 towardsSun, const Quality& quality);
    View Sun() const;
    void Gather(const View& sun, const View& view, float lowestReceiver, LayerMask stillLayers);
    /// Takes the casters of the kept map that have moved for restless; whether there were any.
    bool NoticeRestless();
    void Resize(int pixels);
    void DrawStill(const View& sun);
    void Submit(const DrawList& list, const Draw& draw, const View& sun);
    /// Copies the still map into the one that the shaders read: where it was drawn over, or all.
    void Restore(bool all);
    /// Notes the pixels of the map that `bounds` cover, to be restored next frame.
    void Cover(const View& sun, const Bounds& bounds);

    Gpu& gpu;
    DrawList moving;
    DrawList still;
    std::vector<Still> stillNow;
    std::vector<Still> kept;
    /// Casters on the still layers that have moved, and so are drawn with what moves.
    std::unordered_set<const Renderer*> restless;
    /// Pixels of the map that moving casters were drawn into: from the lowest to one past the
    /// highest.
    struct Patch {
        IVec2 min;
        IVec2 max;
    };
    std::vector<Patch> covered;
    GlTexture depth;
    GlFramebuffer frame;
    GlRenderbuffer stillDepth;
    GlFramebuffer stillFrame;
    int size = 0;
    Vec3 centre{0};
    Quat rotation = kNoRotation;
    float side = 0;
};

}  // namespace platform
