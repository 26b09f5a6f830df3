/*
 * Turns the cells of props into scene objects in two ways. What is drawn is one merged mesh for
 * each cell and layer, while each prop also gets an object of its own with its colliders and
 * behaviour but no merged geometry. The two are tied by batch and slot, which BatchedProp is
 * given. Pools and glares hang below one parent that starts inactive and is listed in the night
 * lights. The road graph has to be laid first, because traffic lights look up their waypoints in
 * it.
 */
#include "content/city/props/Props.h"

#include "content/art/MeshBuilder.h"
#include "content/art/Palette.h"
#include "content/art/SoftDot.h"
#include "content/city/props/BatchedProp.h"
#include "game/world/areas/CollidersOnMap.h"
#include "game/world/areas/OptimColHelper.h"
#include "game/world/props/DestrObj.h"
#include "game/world/props/Trees.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Flare.h"
#include "platform/render/MeshRenderer.h"
#include "population/roads/TrafficLight.h"

namespace content {
namespace {

using namespace city;

// Metres from the camera to the middle of a cell.
constexpr float kNearRange = 110;
constexpr float kLightRange = 260;
constexpr float kSignalRange = 90;
/// The trigger reaches this far beyond the solid post: more than a fast car covers in one step.
constexpr float kTriggerMargin = 0.8f;
constexpr Color kLampLight = Color::Hex(0xFFB85C);
/// Added to blue moonlight, it comes out golden.
constexpr Color kPoolLight = Color::Hex(0xFFA828, 0.5f);

/// One on each face of a signal.
MeshPtr SignalLenses() {
    constexpr Vec3 kRadii{0.16f, 0.16f, 0.07f};
    // The second lens lies 2 * 0.2 = 0.4 m behind the first. The signal stands 0.2 m in front of
    // the post's axis, so the lenses end up at z = 0.2 and z = -0.2, one on either side. All lamps
    // share this mesh and differ by material.
    static const MeshPtr mesh = MeshBuilder{}
                                    .Ellipsoid(Vec3{0}, kRadii, 6, 5)
                                    .Ellipsoid(kForward * (-2 * kSignalCentre.z), kRadii, 6, 5)
                                    .Finish();
    return mesh;
}

// Holds the parents and materials that the cells share while BuildProps runs. It keeps references
// only, so the road graph must outlive it.
class PropBuilder {
public:
    PropBuilder(Scene& scene, const RoadGraph& roads)
        : props(scene.Add("Props")),
          lights(scene.Add("Street lights")),
          batches(scene.Add("Prop batches")),
          roads(roads) {
        props.SetLayer(layers::kProps);
        lights.SetActive(false);
    }

    void AddCell(const PropCell& cell) {
        auto& batch = AddBatch(cell);
        // The slot is the prop's place in its cell, not its index in the plan. The layers' starts
        // are in the same order, so PropBatch::Remove can find the prop's indices by it.
        for (int slot = 0; slot < std::ssize(cell.props); ++slot) {
            AddProp(cell.props[slot], batch, slot);
        }
    }

    Object& props;
    Object& lights;
    const MaterialPtr solid = MakeMaterial({.emissionColor = Color::Hex(0xFFF2C4)});

private:
    // The batch keeps a reference to the cell, which holds because PropCells() returns a static
    // vector that does not change.
    PropBatch& AddBatch(const PropCell& cell) {
        auto& batch = batches.AddChild("Batch").Add<PropBatch>(cell);
        const auto show = [&](PropLayer layer, Object& parent, const MaterialPtr& material,
                              const Renderer::DrawRange& range) {
            const MeshPtr& mesh = cell.layers[static_cast<int>(layer)].mesh;
            // The batch's reference stays empty here. PropBatch::Remove does not reach for it,
            // since the starts of an empty layer are all 0 and it skips a prop without indices.
            if (mesh->indices.empty()) return;
            auto& renderer = parent.AddChild("Layer").Add<MeshRenderer>(mesh, material);
            renderer.drawRange = range;
            // The vertices are in world space, so the object's own position does not tell how far
            // away the cell is.
            renderer.drawRange.anchor = cell.centre;
            batch.renderers[static_cast<int>(layer)] = renderer;
        };
        // Near and Far meet at 110 m, so the full pieces give way there to the few triangles.
        // Shadows end at the same distance.
        show(PropLayer::Near, batch.Owner(), solid, {.to = kNearRange});
        show(PropLayer::Far, batch.Owner(), solid, {.from = kNearRange});
        show(PropLayer::Shade, batch.Owner(), shade, {.to = kNearRange});
        // The pools hang below `lights`, so they go on and off with the glares. The batch still
        // lists their renderer, so a removed prop loses its pool too.
        show(PropLayer::LightPools, lights, pool, {.to = kLightRange});
        return batch;
    }

    void AddProp(int index, PropBatch& batch, int slot) {
        const Prop& prop = CityPlan().props[index];
        // The index serves as the variant, just as it does when the cells are merged. With another
        // number the colliders and the lamp could belong to a different model from the one drawn.
        const PropModel& model = ModelOf(prop.kind, index);
        Object& object =
            props.AddChild(model.tree ? "Tree" : "Prop", prop.position, Euler(0, prop.yaw, 0));
        object.SetLocalScale(Vec3{prop.size});
        // Raised by half its height, so that the capsule's foot is on the ground.
        object.Add<CapsuleCollider>(model.radius, model.height, kUp * (model.height / 2));
        object.Add<SphereCollider>(model.radius + kTriggerMargin, kUp * 0.6f).SetTrigger(true);

        auto& batched = object.Add<BatchedProp>(model, batch, slot, solid);
        // The glare is not a child of the prop, so it needs a world position. That is worked out
        // after the scale is set, or the lamp of a resized prop would be missed.
        if (model.lamp) batched.light = AddGlare(object.ToWorldPoint(*model.lamp));
        if (prop.kind == PropKind::TrafficLight) batched.light = AddSignal(object, prop);
        if (model.tree) {
            // Trees get a behaviour of their own and leave here, so they have neither DestrObj nor
            // an effect set.
            object.Add<Trees>();
            return;
        }
        auto& breakable = object.Add<DestrObj>();
        breakable.obj = model.effect;
        breakable.up = true;
    }

    Object& AddGlare(Vec3 position) {
        auto& flare = lights.AddChild("Glare", position).Add<Flare>();
        flare.color = kLampLight.WithAlpha(0.75f);
        flare.size = 3.6f;
        flare.drawRange.to = kLightRange;
        return flare.Owner();
    }

    // The signal is a child of the post rather than of `lights`, so it does not go out by day with
    // the street lamps.
    Object& AddSignal(Object& post, const Prop& prop) {
        Object& signal = post.AddChild("Signal", kSignalCentre);
        const auto addLamp = [&](const char* name, float step, const MaterialPtr& material) {
            Object& lamp = signal.AddChild(name, kUp * (step * kSignalStep));
            lamp.Add<MeshRenderer>(SignalLenses(), material).drawRange.to = kSignalRange;
            lamp.SetActive(false);
            return Ref<Object>{lamp};
        };
        auto& light = signal.Add<TrafficLight>();
        light.currentNode = roads.EndOf(prop.road, prop.junction);
        light.redLight = addLamp("Red", 1, red);
        light.yellowLight = addLamp("Yellow", 0, yellow);
        light.greenLight = addLamp("Green", -1, green);
        return signal;
    }

    Object& batches;
    const RoadGraph& roads;
    const MaterialPtr shade = MakeMaterial({.color = palette::kNavy.Shaded(0.6f).WithAlpha(0.3f),
                                            .texture = SoftDot(),
                                            .blend = Material::Blend::Alpha,
                                            .decal = true});
    const MaterialPtr pool = MakeMaterial({.color = kPoolLight,
                                           .texture = SoftDot(),
                                           .blend = Material::Blend::Additive,
                                           .lit = false,
                                           .decal = true});
    const MaterialPtr red = MakeMaterial({.color = Color::Hex(0xFF4438), .lit = false});
    const MaterialPtr yellow = MakeMaterial({.color = Color::Hex(0xFFD23C), .lit = false});
    const MaterialPtr green = MakeMaterial({.color = Color::Hex(0x46F58A), .lit = false});
};

/// Each area has a junction in its middle, so that their borders cross roads and never follow one.
void AddColliderAreas(Scene& scene, const Object& props) {
    constexpr int kReach = 5;
    Object& areas = scene.Add("Collider areas");
    for (int z = -kReach; z <= kReach; ++z) {
        for (int x = -kReach; x <= kReach; ++x) {
            areas.AddChild("Area", Vec3{x, 0, z} * kGridPitch).SetLocalScale(Vec3{kGridPitch});
        }
    }
    areas.Add<CollidersOnMap>();
    areas.Add<OptimColHelper>().Fill(props);
}

}  // namespace

// Asks for the cells only to have them made early. Without this call BuildProps would make them
// itself, and take that much longer.
void PrepareProps() {
    PropCells();
}

Object& BuildProps(Scene& scene, const RoadGraph& roads, NightLights& nightLights) {
    PropBuilder builder{scene, roads};
    for (const PropCell& cell : PropCells()) builder.AddCell(cell);
    // Comes after the loop, so that the parent handed over already has the props below it.
    AddColliderAreas(scene, builder.props);
    nightLights.materials.push_back(builder.solid);
    nightLights.objects.push_back(builder.lights);
    return builder.props;
}

}  // namespace content
