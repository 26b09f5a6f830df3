/*
 * Swaps a prop drawn in a batch for separate pieces when a vehicle first hits it, throws them
 * about and later destroys the whole object. The trigger makes the swap at once, then starts a
 * sequence that does the throwing and the clearing up.
 */
#include "content/city/props/BatchedProp.h"

#include "game/world/props/Trees.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

constexpr float kPieceKg = 12;
/// Radians a second. Even a nudge topples a post.
constexpr float kToppleSpin = 1.5f;
constexpr float kSpeedShare = 0.6f;
constexpr float kFoliageDrag = 1.2f;
constexpr float kLyingSeconds = 10;

}  // namespace

void BatchedProp::OnTriggerEnter(Collider& other) {
    if (hit || !other.Owner().HasTag(tags::kVehicle)) return;
    hit = true;
    batch->Remove(slot);
    if (light) light->DestroyNow();
    AddPieces();
    const Ref<Body> vehicle = other.AttachedBody();
    Start(Scatter(vehicle ? vehicle->Velocity() : Vec3{0}));
}

void BatchedProp::AddPieces() {
    for (const MeshPtr& mesh : model.pieces) {
        Object& piece = Owner().AddChild("Piece");
        piece.SetLayer(layers::kLooseBodies);
        piece.Add<MeshRenderer>(mesh, material);
        // A tree's foliage must be the last of its pieces.
        if (model.tree && mesh == model.pieces.back()) {
            // With no collider the foliage has sunk out of sight by the time it is removed.
            Body& foliage = piece.Add<Body>();
            foliage.SetKinematic(true);
            foliage.SetDrag(kFoliageDrag);
            Owner().Get<Trees>()->rbGreen = foliage;
            continue;
        }
        Vec3 size = mesh->bounds.Size();
        // The wood includes the boughs, so the box is cut to the trunk: a radius of 0.28 gives
        // 0.56 each way.
        if (model.tree) size.x = size.z = 2 * model.radius;
        piece.Add<BoxCollider>(size, mesh->bounds.Centre());
    }
}

Sequence BatchedProp::Scatter(Vec3 velocity) {
    // Gives the Trees or DestrObj time to set the pieces loose. AddPieces gives a box piece no
    // Body, so the search below would miss it.
    co_await NextFrame();
    // The random part gives a direction even when the vehicle stands still.
    const Vec3 axis = Cross(kUp, Normalize(Level(velocity) + Random().InUnitSphere()));
    for (const Ref<Body>& body : Owner().GetAllInChildren<Body>()) {
        const Vec3 spray = (kUp + Random().InUnitSphere()) * (Length(velocity) * 0.12f);
        body->SetMass(kPieceKg);
        body->SetVelocity(velocity * kSpeedShare + spray);
        body->SetAngularVelocity(axis * kToppleSpin);
    }
    co_await Seconds(kLyingSeconds);
    while (IsSeen()) {
        co_await Seconds(1);
    }
    Owner().Destroy();
}

bool BatchedProp::IsSeen() const {
    return std::ranges::any_of(Owner().GetAllInChildren<Renderer>(),
                               [](const Ref<Renderer>& piece) { return piece->IsVisible(); });
}

}  // namespace content
