#pragma once

#include "content/art/people/PersonLook.h"
#include "content/art/people/Rig.h"

/// The measures and the texture layout on which a person's mesh and its paint must agree. Heights
/// are those of the skeleton at rest.
namespace content::tailoring {

/// The side of the texture, in the units of the layout.
inline constexpr float kSheetSize = 256;

/// A piece of the texture, and the piece of the body that it covers.
struct Patch {
    enum class Seen {
        FromFront,  ///< x and y in metres.
        FromSide,   ///< z and y in metres.
        AllRound,   ///< Degrees from the front towards the outside, and y in metres.
    };

    Seen seen;
    Rect body;
    Rect sheet;
};

inline constexpr Rect kTrunkExtent{{-0.25f, 0.8f}, {0.25f, 1.56f}};
inline constexpr Patch kChest{Patch::Seen::FromFront, kTrunkExtent, {{0, 128}, {128, 256}}};
inline constexpr Patch kBack{Patch::Seen::FromFront, kTrunkExtent, {{128, 128}, {256, 256}}};
inline constexpr Patch kFace{
    Patch::Seen::FromFront, {{-0.115f, 1.52f}, {0.115f, 1.8f}}, {{0, 32}, {112, 128}}};
inline constexpr Patch kArm{
    Patch::Seen::AllRound, {{-130, 0.82f}, {310, 1.54f}}, {{112, 32}, {176, 128}}};
inline constexpr Patch kLeg{
    Patch::Seen::AllRound, {{-130, 0}, {310, 1.08f}}, {{176, 32}, {256, 128}}};
inline constexpr Patch kShoe{
    Patch::Seen::FromSide, {{-0.11f, -0.03f}, {0.23f, 0.16f}}, {{176, 0}, {256, 32}}};

/// Plain colours, in a row along the bottom of the texture.
enum class Swatch {
    Skin,
    Hair,
    Top,
    Trim,
    Legwear,
    Hat,
    Accent,
    Leather,
    Hands,
    Metal,
    Lens,
    Count
};

constexpr Rect PlaceOf(Swatch swatch) {
    constexpr float kWidth = 16;
    const float left = kWidth * static_cast<float>(swatch);
    return {{left, 0}, {left + kWidth, 32}};
}

inline constexpr float kBootTop = 0.27f;

constexpr float ShoulderReach(const PersonShape& shape) {
    return (shape.sex == Sex::Man ? rig::kShoulderReach : 0.165f) + 0.012f * shape.build;
}

constexpr float TopHem(const PersonShape& shape) {
    switch (shape.top) {
        case Top::CourierJacket: return 1.085f;
        case Top::Shirt:
        case Top::Uniform: return 1.04f;
        default: return shape.legwear == Legwear::Skirt ? 1.04f : 0.975f;
    }
}

constexpr float SleeveHem(const PersonShape& shape) {
    constexpr float kHeights[] = {1.53f, 1.25f, 1.06f, 0.9f};
    return kHeights[static_cast<int>(shape.sleeves)];
}

constexpr float LegwearHem(const PersonShape& shape) {
    constexpr float kHeights[] = {0.105f, 0.6f, 0.63f, kBootTop};
    return kHeights[static_cast<int>(shape.legwear)];
}

}  // namespace content::tailoring
