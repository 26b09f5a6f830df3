/*
 * Builds the visible, animated person that characters are made from. `AddHumanoid` creates the
 * bones, makes a ragdoll of them, gives them to the animator and binds a skin to them, then
 * returns references to the parts. Meshes, materials and the shadow's texture come from a
 * `Wardrobe` that belongs to the world, so people who look alike share them. `PersonMaterial`
 * draws on the same store, which lets other code fetch an outfit without building a person.
 */
#include "content/templates/Humanoid.h"

#include "character/body/BlobShadow.h"
#include "content/art/people/PersonMesh.h"
#include "content/art/people/PersonTexture.h"
#include "content/art/people/Tailoring.h"
#include "content/clips/HumanoidController.h"
#include "content/templates/Ragdoll.h"
#include "platform/animation/Animator.h"
#include "platform/render/Painter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace content {
namespace {

constexpr float kShadowMetres = 1.05f;
/// Clear of the ground also where an agent holds its walker a little under it.
constexpr float kShadowLift = 0.05f;
/// Below this height on the screen the fine folds of a person no longer show.
constexpr float kFarBelowPixels = 110;

TexturePtr PaintBlobShadow() {
    constexpr Color kShade{0.04f, 0.06f, 0.14f, 0.55f};
    // The clear background keeps the shade's own colour, so filtering at the rim changes the
    // opacity but not the tint. A radius of 31 around 32 leaves a clear border of one pixel.
    Painter painter{{64, 64}, kShade.WithAlpha(0)};
    const Vec2 centre{32};
    painter.Circle(centre, 31).Fill(Brush::Radial(centre, 31, kShade, kShade.WithAlpha(0)));
    return painter.Finish();
}

/// What the people of one world share, each made when it is first wanted.
class Wardrobe final : public System {
public:
    MeshPtr MeshOf(const PersonShape& shape) {
        return Remembered(meshes, shape, [&] { return BuildPersonMesh(shape); });
    }

    MeshPtr FarMeshOf(const PersonShape& shape) {
        return Remembered(farMeshes, shape, [&] { return BuildFarPersonMesh(shape); });
    }

    // Keyed by the whole look, where meshes are keyed by the shape alone: two people of one build
    // in different clothes share a mesh but not a material.
    MaterialPtr MaterialOf(const PersonLook& look) {
        return Remembered(materials, look,
                          [&] { return MakeMaterial({.texture = PaintPerson(look)}); });
    }

    const TexturePtr shadow = PaintBlobShadow();

private:
    // Searches in a line and compares with ==, so a key needs neither hash nor order; the cost
    // grows with the number of different keys. `make` runs only on a miss. The value is returned
    // as a copy because a later `emplace_back` may move the elements, which would leave a
    // reference dangling.
    template <class Key, class Value, class Make>
    static Value Remembered(std::vector<std::pair<Key, Value>>& known, const Key& key, Make make) {
        const auto found = std::ranges::find(known, key, &std::pair<Key, Value>::first);
        return found != known.end() ? found->second : known.emplace_back(key, make()).second;
    }

    std::vector<std::pair<PersonShape, MeshPtr>> meshes;
    std::vector<std::pair<PersonShape, MeshPtr>> farMeshes;
    std::vector<std::pair<PersonLook, MaterialPtr>> materials;
};

// Creates the bones in the order of their index and looks each parent up among those already made.
// A parent must therefore have a lower index than its children; only the hips hang from `root`.
Skeleton AddBones(Object& root, const PersonShape& shape) {
    Skeleton bones;
    for (int i = 0; i < kBoneCount; ++i) {
        const auto bone = static_cast<Bone>(i);
        Object& parent = bone == Bone::Hips ? root : *bones[IndexOf(rig::ParentOf(bone))];
        bones[i] = parent.AddChild(rig::NameOf(bone),
                                   rig::RestOffset(bone, tailoring::ShoulderReach(shape)),
                                   rig::RestRotation(bone));
    }
    return bones;
}

// Turned by 90 degrees about x, so that the upright sprite lies flat. It is a child of the
// character and not of the model.
Object& AddBlobShadow(Object& character) {
    Object& shadow =
        character.AddChild(Corvane::blob_shadow::kName, {0, kShadowLift, 0}, Euler(90, 0, 0));
    shadow.Add<SpriteRenderer>(Sprite{World::Use<Wardrobe>().shadow}).size = Vec2{kShadowMetres};
    return shadow;
}

}  // namespace

HumanoidParts AddHumanoid(Object& character, const PersonLook& look) {
    Object& model = character.AddChild("Model");
    Object& root = model.AddChild("Root");
    const Skeleton bones = AddBones(root, look.shape);
    // Done while the bones still stand at rest, before an animator can pose them.
    AddRagdoll(bones);

    Animator& animator = model.Add<Animator>(HumanoidController());
    animator.SetSkeleton(bones);

    Wardrobe& wardrobe = World::Use<Wardrobe>();
    auto& skin = model.AddChild("Skin").Add<SkinnedMeshRenderer>(wardrobe.MeshOf(look.shape),
                                                                 PersonMaterial(look));
    skin.SetFarMesh(wardrobe.FarMeshOf(look.shape), kFarBelowPixels);
    // Binds only the first `kPosedBoneCount` bones, so those that move the skin must come first in
    // `Bone`.
    skin.BindBones({bones.begin(), bones.begin() + kPosedBoneCount});

    // Taking the front bone as the pelvis relies on the hips having index 0.
    return {model, root, *bones.front(), AddBlobShadow(character), animator, skin};
}

MaterialPtr PersonMaterial(const PersonLook& look) {
    return World::Use<Wardrobe>().MaterialOf(look);
}

}  // namespace content
