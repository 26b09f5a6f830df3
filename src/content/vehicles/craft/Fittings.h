#pragma once

#include <string_view>

#include "content/art/MeshBuilder.h"

/// What the helicopter, the tanks and the boats share.
namespace content::craft {

// Both are given the origin of the seat.
void ModelSeat(MeshBuilder& mesh, Vec3 place, Color upholstery);
void ModelWheel(MeshBuilder& mesh, Vec3 seat);

/// Gives the root of a vehicle its tag, its layer and its body.
Body& AddHullBody(Object& root, float massKg);
Object& ShowPainted(Object& part, MeshPtr mesh);
/// For glass and shadows, on a new child.
Object& AddGlazed(Object& parent, std::string name, MeshPtr mesh);
/// The volume in which the player is offered the ride.
void AddHandle(Object& root, std::string_view tag, Vec3 centre, float reach);
/// Makes `root` a burning wreck, switched off, that is cleared away once the player has left it.
void MakeWreck(Object& root, MeshPtr mesh, Vec3 fire);
/// The smoke of a damaged engine, switched off.
Object& AddDamageSmoke(Object& root, Vec3 place, float size);

}  // namespace content::craft
