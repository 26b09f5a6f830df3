/*
 * Makes a car's meshes for each paint of its kind, and keeps them on a shelf that is filled when
 * the kind is first asked for. Coachwork supplies the body, doors, glass and distant model, while
 * the lamp glow and the wreck are put together here. Copies of the finished meshes go to the
 * renderers with a way to make them again, and then take the place of the originals. The steps
 * match meshes by position, so they all rely on the order in MeshesIn.
 */
#include "content/vehicles/models/CarMeshes.h"

#include <array>
#include <mutex>

#include "content/vehicles/models/Coachwork.h"

namespace content {
namespace {

using namespace finish;

Color HubcapOf(const CarModel& model) {
    switch (model.livery) {
        case Livery::Army: return model.paints[0];
        case Livery::Swat: return palette::kSteel;
        case Livery::Racing: return palette::kCabYellow;
        default: return kChrome;
    }
}

MeshPtr LampGlowOf(const CarModel& model) {
    MeshBuilder half;
    const Vec3 head = HeadlampOf(model.shape) + kForward * 0.08f;
    const Vec3 tail = TailLampOf(model.shape) - kForward * 0.08f;
    AddGlow(half, head, {1.1f, 0.9f}, palette::kLampGlow.WithAlpha(0.6f));
    AddGlow(half, head, {0.5f, 0.4f}, kWhite);
    AddGlow(half, tail, {0.8f, 0.55f}, kRedLens);
    if (model.livery == Livery::Taxi) {
        AddGlow(half, RoofTopOf(model.shape) + Vec3{0.15f, 0.12f, 0.16f}, {0.9f, 0.5f},
                palette::kLampGlow.WithAlpha(0.5f));
    }
    MeshBuilder mesh;
    AddBothSides(mesh, half.Draft());
    return mesh.Finish();
}

/// It has lost its tyres, and its doors hang open.
MeshPtr WreckOf(const CarShape& shape, const CarMeshes& car) {
    constexpr float kRimShare = 0.68f;
    MeshBuilder mesh = Blank();
    mesh.Append(*car.body);
    for (int door = 0; door < std::ssize(car.doors); ++door) {
        const Doorway way = DoorwayOf(shape, door);
        // The first door hangs wide open and the others just ajar. The doorway's side sets the
        // sign, so that doors on opposite sides turn opposite ways.
        const float ajar = door == 0 ? 32 : 9;
        mesh.Push(way.hinge, Euler(-4, -way.side * ajar, 0)).Append(*car.doors[door]).Pop();
    }
    MeshBuilder rims = Blank();
    for (const float axle : {shape.frontAxle, shape.rearAxle}) {
        // The wheel is shrunk to 0.68 of its size about its hub, which stays at the axle.
        rims.Push(HubOf(shape, axle), Euler(0, 0, 9), Vec3{kRimShare});
        rims.Append(*car.rightWheel).Pop();
    }
    AddBothSides(mesh, rims.Draft());
    return Burnt(std::move(mesh.Draft()));
}

CarMeshes MakeCarMeshes(const CarModel& model, Color paint) {
    const CarShape& shape = model.shape;
    const Coachwork coachwork(model, paint);
    CarMeshes car{.body = coachwork.Body(),
                  .leftWheel = WheelMesh(shape.wheelRadius, TyreWidth(shape), HubcapOf(model), -1),
                  .rightWheel = WheelMesh(shape.wheelRadius, TyreWidth(shape), HubcapOf(model), 1),
                  .glass = coachwork.Glass(),
                  .lampGlow = LampGlowOf(model),
                  .distant = coachwork.Distant()};
    for (int door = 0; door < model.doors; ++door) car.doors.push_back(coachwork.Door(door));
    // The wreck takes in the body, the doors and the right wheel, so all of them must be there by
    // now.
    car.wreck = WreckOf(shape, car);
    return car;
}

/// All of a car's meshes, always in the same order.
std::vector<MeshPtr*> MeshesIn(CarMeshes& car) {
    // The pointers lead into the car itself, so they hold only while it stays in place and its
    // list of doors does not grow.
    std::vector<MeshPtr*> meshes{&car.body,     &car.leftWheel, &car.rightWheel, &car.glass,
                                 &car.lampGlow, &car.distant,   &car.wreck};
    for (MeshPtr& door : car.doors) meshes.push_back(&door);
    return meshes;
}

std::vector<Mesh> Copies(CarMeshes& car) {
    std::vector<Mesh> copies;
    for (const MeshPtr* mesh : MeshesIn(car)) copies.push_back(**mesh);
    return copies;
}

/// Once made, a car's meshes are only drawn; the wreck's collider reads its bounds. The wreck is
/// made from the car's other meshes, so a renderer that needs them again has them all made again.
CarMeshes BuildCarMeshes(const CarModel& model, Color paint) {
    CarMeshes car = MakeCarMeshes(model, paint);
    std::vector<Mesh> handed = Copies(car);
    // These point into the copies, which must not be resized from here on.
    std::vector<Mesh*> meshes;
    for (Mesh& mesh : handed) meshes.push_back(&mesh);
    // The model is held by reference and must outlive any later call; the paint is copied. The
    // meshes come back in the same order as those first handed over.
    HandToRenderers(meshes, [&model, paint] {
        CarMeshes again = MakeCarMeshes(model, paint);
        return Copies(again);
    });
    const std::vector<MeshPtr*> parts = MeshesIn(car);
    for (std::size_t i = 0; i < parts.size(); ++i)
        *parts[i] = std::make_shared<const Mesh>(std::move(handed[i]));
    return car;
}

}  // namespace

const CarMeshes& MeshesOf(CarKind kind, int colour) {
    struct Shelf {
        std::once_flag filled;
        std::vector<CarMeshes> byPaint;
    };
    static std::array<Shelf, kCarKindCount> shelves;
    Shelf& shelf = shelves[static_cast<int>(kind)];
    // Each kind has its own flag, so filling one does not hold up callers of another. Callers of
    // the same kind wait until its paints are done. The list never changes after that, so the
    // references returned stay good.
    std::call_once(shelf.filled, [&] {
        for (const Color paint : ModelOf(kind).paints)
            shelf.byPaint.push_back(BuildCarMeshes(ModelOf(kind), paint));
    });
    // Wraps round the kind's own number of paints, of which there must be at least one: with
    // three, colour 4 gives the second.
    return shelf.byPaint[colour % shelf.byPaint.size()];
}

}  // namespace content
