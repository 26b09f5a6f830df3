/*
 * Supplies seats, steering wheels, bodies, handles, wrecks and smoke to the larger craft. The
 * Model functions draw into a mesh that the caller is still building, and the others put
 * components on objects. Wrecks and damage smoke are fully built but inactive, so that showing
 * them later takes no more than activating them.
 */
#include "content/vehicles/craft/Fittings.h"

#include "content/clips/Seats.h"
#include "content/effects/Effects.h"
#include "content/vehicles/models/Finishes.h"
#include "platform/physics/Body.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "population/spawning/DestroyGameObject.h"

namespace content::craft {

void ModelSeat(MeshBuilder& mesh, Vec3 place, Color upholstery) {
    using namespace seats;
    mesh.Push(place).Paint(upholstery);
    mesh.Box({0, kCushionHeight / 2, 0.08f}, {0.54f, kCushionHeight, 0.52f});
    // The back pivots at the top of the cushion and leans 12 degrees. Its lower edge lies at 0.26
    // - 0.29 = -0.03, so it sinks a little into the cushion and leaves no gap.
    mesh.Push({0, kCushionHeight, -0.24f}, Euler(-12, 0, 0));
    mesh.BevelledBox({0, 0.26f, 0}, {0.54f, 0.58f, 0.14f}, 0.05f).Pop().Pop();
}

void ModelWheel(MeshBuilder& mesh, Vec3 seat) {
    constexpr float kRadius = seats::kWheelRadius;
    mesh.Push(seat + seats::kWheelCentre, Euler(seats::kWheelTiltDegrees - 90, 0, 0));
    mesh.Paint(finish::kRubber);
    // The last point repeats the first, which closes the outline into a solid rim.
    mesh.Lathe(
        {{kRadius - 0.03f, 0}, {kRadius + 0.02f, -0.02f}, {kRadius, 0.03f}, {kRadius - 0.03f, 0}},
        8);
    // A bar across the rim, then a column that runs from the centre to -0.34. The Pop matches the
    // Push above and gives the caller its own frame back.
    mesh.Box(Vec3{0}, {2 * kRadius, 0.02f, 0.05f}).Box({0, -0.17f, 0}, {0.05f, 0.34f, 0.05f}).Pop();
}

// Sets the mass alone. Inertia and centre of mass are left for the caller.
Body& AddHullBody(Object& root, float massKg) {
    root.SetTag(tags::kVehicle);
    root.SetLayer(layers::kVehicles);
    auto& body = root.Add<Body>();
    body.SetMass(massKg);
    return body;
}

Object& ShowPainted(Object& part, MeshPtr mesh) {
    part.Add<MeshRenderer>(std::move(mesh), finish::Paintwork());
    return part;
}

Object& AddGlazed(Object& parent, std::string name, MeshPtr mesh) {
    return parent.AddChild(std::move(name))
        .Add<MeshRenderer>(std::move(mesh), finish::Glazing())
        .Owner();
}

void AddHandle(Object& root, std::string_view tag, Vec3 centre, float reach) {
    Object& handle = root.AddChild("Handle", centre);
    handle.SetLayer(layers::kZones);
    handle.SetTag(tag);
    // As a trigger, the sphere reports who enters it and blocks nobody.
    handle.Add<SphereCollider>(reach).SetTrigger(true);
}

void MakeWreck(Object& root, MeshPtr mesh, Vec3 fire) {
    root.SetLayer(layers::kVehicles);
    ShowPainted(root, std::move(mesh));
    AddFire(root, fire, 1.6f);
    auto& despawner = root.Add<Corvane::DestroyGameObject>();
    despawner.wreckage = true;
    despawner.clearDistance = 90;
    // Comes last, when the wreck is complete.
    root.SetActive(false);
}

Object& AddDamageSmoke(Object& root, Vec3 place, float size) {
    // Switched off through the object that owns the particles. That object is returned, because
    // the caller needs it to switch the smoke on.
    Object& smoke = AddSmoke(root, place, palette::kAsphalt, size).Owner();
    smoke.SetActive(false);
    return smoke;
}

}  // namespace content::craft
