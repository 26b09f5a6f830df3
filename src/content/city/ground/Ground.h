#pragma once

#include <initializer_list>
#include <span>

#include "content/city/CityGeometry.h"
#include "platform/render/Texture.h"

namespace content::city {

/// Roads, kerbs, pavements, the land inside and outside them, and its patches.
void LayGround(const Plan& plan, CityGeometry& geometry);
/// Beaches, rocks and quay walls, down to the sea bed.
void LayShore(const Plan& plan, CityGeometry& geometry);
void PaintRoadMarkings(const Plan& plan, CityGeometry& geometry);

/// Painted on first use; it repeats every kCoverMetres.
TexturePtr TextureOf(Cover cover);
inline constexpr float kCoverMetres = 8;

/// The colour that a surface is tinted with, which is near to how it looks from afar.
Color ColorOf(Surface surface);

struct GroundPoint {
    Vec3 position{0};
    Color color = kWhite;
};

/// Adds a convex face, anticlockwise from above, whose texture follows the world's x and z.
void AddGroundFace(Mesh& mesh, std::span<const GroundPoint> corners);
inline void AddGroundFace(Mesh& mesh, std::initializer_list<GroundPoint> corners) {
    AddGroundFace(mesh, std::span{corners.begin(), corners.size()});
}

}  // namespace content::city
