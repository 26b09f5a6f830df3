#pragma once

#include "content/art/people/PersonLook.h"
#include "platform/render/Material.h"

namespace content {

/// What `AddHumanoid` has built, for the recipe to wire up.
struct HumanoidParts {
    /// Carries the animator, so animation events arrive here.
    Object& model;
    /// The model's child that holds the bones. The person is posed and drawn even while it is off.
    Object& root;
    /// The hips: the ragdoll's first body.
    Object& pelvis;
    /// The blob shadow, named "Sprites".
    Object& shadow;
    Animator& animator;
    SkinnedMeshRenderer& skin;
};

/// Builds an animated person under `character`: 1.8 m tall, feet at its origin, facing +z. The
/// ragdoll is ready, with its bodies kinematic and its colliders off.
HumanoidParts AddHumanoid(Object& character, const PersonLook& look);

/// The material that all people with this look share. It fits any mesh of the same shape.
MaterialPtr PersonMaterial(const PersonLook& look);

}  // namespace content
