/*
 * Places a mesh by its bones and works out bounds that hold it in any pose. `WorldBounds` does not
 * skin the vertices: it uses each bone's reach, which `MeasureReaches` finds once and keeps until
 * the bones, the mesh or its version change. Without bones, or with skin data that does not match
 * the vertices, the plain mesh renderer's behaviour applies.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace platform {

void SkinnedMeshRenderer::SetBones(std::vector<Bone> value) {
    if (value.size() > kMaxBones) {
        Log::Error("A skinned mesh has {} bones; the most is {}", value.size(), kMaxBones);
        value.resize(kMaxBones);
    }
    bones = std::move(value);
    // The reaches depend on the bind poses, so they must be measured again even for the same mesh.
    measuredMesh.reset();
}

void SkinnedMeshRenderer::BindBones(const std::vector<Ref<Object>>& objects) {
    const Mat4 meshToWorld = Owner().LocalToWorld();
    std::vector<Bone> bound;
    for (const Ref<Object>& object : objects) {
        // Every ref must hold an object here. With the mesh at x = 1 and a bone at x = 3, the
        // vertex at 2 in the mesh lies at 0 for the bone.
        bound.push_back({object, glm::inverse(object->LocalToWorld()) * meshToWorld});
    }
    SetBones(std::move(bound));
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!IsSkinned()) return MeshRenderer::WorldBounds();
    if (measuredMesh.lock() != SharedMesh() || measuredVersion != SharedMesh()->version) {
        MeasureReaches();
    }
    Bounds around;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Object* bone = bones[i].object.Get();
        if (!bone || reaches[i] == 0) continue;
        const Vec3 scale = glm::abs(bone->Scale());
        // The largest scale is used for all directions, because the bone may be turned any way.
        const float reach = reaches[i] * std::max({scale.x, scale.y, scale.z});
        around.Include(bone->Position() - reach);
        around.Include(bone->Position() + reach);
    }
    return around;
}

bool SkinnedMeshRenderer::AppendTransforms(std::vector<Mat4>& transforms) const {
    if (!IsSkinned()) return MeshRenderer::AppendTransforms(transforms);
    for (const Bone& bone : bones) {
        // A lost bone still fills its place, or the numbers of all later bones would shift.
        transforms.push_back(bone.object ? bone.object->LocalToWorld() * bone.inverseBindPose
                                         : Owner().LocalToWorld());
    }
    return true;
}

bool SkinnedMeshRenderer::IsSkinned() const {
    const MeshPtr& shape = SharedMesh();
    return !bones.empty() && shape && shape->skin.size() == shape->vertices.size();
}

void SkinnedMeshRenderer::MeasureReaches() const {
    const Mesh& shape = *SharedMesh();
    reaches.assign(bones.size(), 0);
    const auto include = [this](std::size_t bone, Vec3 position) {
        if (bone >= bones.size()) return;
        const Vec3 fromBone{bones[bone].inverseBindPose * Vec4{position, 1}};
        reaches[bone] = std::max(reaches[bone], Length(fromBone));
    };
    for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
        const SkinWeights& weights = shape.skin[i];
        include(weights.bones[0], shape.vertices[i].position);
        // A second bone without a share does not move the vertex, and counting it would only swell
        // the bounds.
        if (weights.secondShare > 0) include(weights.bones[1], shape.vertices[i].position);
    }
    measuredMesh = SharedMesh();
    measuredVersion = shape.version;
}

}  // namespace platform
