/*
 * Builds what floats and turns over the ground to be picked up, as recipes that fill a root object
 * when they are run. `AddStand` lays down the trigger, the light and the turning token, a model is
 * hung on that token, and `Finish` limits the draw range and adds the Item with its rule. The
 * model has to come before `Finish`, since the limit reaches only renderers that exist by then.
 * `AddDisplay` takes the same path but adds no Item.
 */
#include "content/templates/Pickups.h"

#include "content/art/PickupShapes.h"
#include "content/art/SoftDot.h"
#include "content/sound/Sounds.h"
#include "content/weapons/Catalogue.h"
#include "content/weapons/WeaponShapes.h"
#include "game/map/MapObject.h"
#include "game/map/Minimap.h"
#include "game/pickups/Item.h"
#include "game/world/motion/Rotate.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace content::pickups {
namespace {

using Corvane::Item;

constexpr float kDrawRange = 110;
constexpr float kDegreesPerSecond = 110;
/// Small guns are shown larger than life.
constexpr float kShortestWeapon = 0.8f;
constexpr int kPocketMoney = 15;

/// The light that a token floats in.
struct Aura {
    Color color;
    float radius = 0.55f;
    float height = 0.45f;
    float tokenHeight = 0.95f;
};

/// Adds the trigger and the light. Returns the turning place of the token.
Object& AddStand(Object& root, const Aura& aura) {
    root.SetLayer(layers::kZones);
    // Reaches 0.3 m beyond the light. The usual aura of 0.55 gives a sphere of 0.85 around a point
    // 0.8 m up, which just touches the ground.
    root.Add<SphereCollider>(aura.radius + 0.3f, kUp * 0.8f).SetTrigger(true);

    Object& ring = root.AddChild("Aura");
    // One shared mesh serves every aura, and the scale gives it its size. The token hangs from the
    // root and not from this ring, so it is not stretched along.
    ring.SetLocalScale({aura.radius, aura.height, aura.radius});
    const MaterialPtr light = MakeMaterial(
        {.color = aura.color, .blend = Material::Blend::Alpha, .lit = false, .twoSided = true});
    ring.Add<MeshRenderer>(SharedPickupShapes().aura, light);

    Object& token = root.AddChild("Token", kUp * aura.tokenHeight);
    auto& halo = token.Add<SpriteRenderer>(Sprite{SoftDot()});
    halo.color = aura.color.WithAlpha(0.55f);
    halo.size = Vec2{1.7f};
    halo.billboard = true;
    auto& turning = token.Add<Corvane::Rotate>();
    turning.rotateAxe = Corvane::RotateAxe::Y;
    // Rotate takes a tenth of the rate: 110 degrees a second are passed as 11.
    turning.speed = kDegreesPerSecond / 10;
    return token;
}

void ShowToken(Object& token, MeshPtr mesh) {
    token.AddChild("Model").Add<MeshRenderer>(std::move(mesh), MakeMaterial({.lit = false}));
}

void LimitDrawRange(Object& root) {
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) {
        renderer->drawRange.to = kDrawRange;
    }
}

/// The last step of every recipe.
Item& Finish(Object& root, Items kind, int value, Life life) {
    LimitDrawRange(root);
    auto& item = root.Add<Item>();
    item.item = kind;
    item.valueEffect = value;
    // `Life` becomes two flags: Dropped sets the first, Unique the second, and Placed leaves both
    // false.
    item.destroy = life == Life::Dropped;
    item.onlyOneTake = life == Life::Unique;
    return item;
}

// What tells one plain pickup from another. `shape` points to a member instead of holding a mesh,
// so the tokens can be compile-time constants; the mesh is looked up when the recipe runs.
struct Token {
    const char* name;
    Items kind;
    MeshPtr PickupShapes::*shape;
    Color glow;
    Sound sound;
};

constexpr Token kHealth{"Health", Items::health, &PickupShapes::medicalKit, Color::Hex(0x5CF08C),
                        Sound::PickupHealth};
constexpr Token kArmour{"Armour", Items::armor, &PickupShapes::shield, Color::Hex(0x5CB4FF),
                        Sound::PickupArmour};
constexpr Token kMoney{"Money", Items::money, &PickupShapes::banknotes, Color::Hex(0xD8F060),
                       Sound::Coins};
constexpr Token kStar{"Star", Items::star, &PickupShapes::star, Color::Hex(0xFFE070),
                      Sound::SecretDing};

Recipe Plain(const Token& token, int value, Life life) {
    // Captures copies, the token included, so the recipe can be kept and run after this call has
    // returned.
    return {token.name, [=](Object& root) {
                ShowToken(AddStand(root, {token.glow}), SharedPickupShapes().*token.shape);
                Finish(root, token.kind, value, life).clip = Clip(token.sound);
            }};
}

}  // namespace

Recipe Health(int points, Life life) {
    return Plain(kHealth, points, life);
}

Recipe Armour(int points, Life life) {
    return Plain(kArmour, points, life);
}

Recipe Money(int amount, Life life) {
    return Plain(kMoney, amount, life);
}

Recipe Star(Life life) {
    return Plain(kStar, 1, life);
}

Recipe Ammo(int weaponId, Life life) {
    return {"Ammunition", [=](Object& root) {
                Object& weapon = AddWeaponDisplay(AddStand(root, {Color::Hex(0xFFB040)}), weaponId);
                // The length is the diagonal of the weapon's bounding box. One of 0.4 m is scaled
                // by 0.8 / 0.4 = 2, while from about 0.7 m upwards the factor stays at 1.15.
                const float length = Length(ShapeOfWeapon(weaponId).whole->bounds.Size());
                weapon.SetLocalScale(Vec3{std::max(1.15f, kShortestWeapon / length)});
                weapon.SetLocalEuler({-15, 0, 0});
                Item& item = Finish(root, Items::ammo, 0, life);
                item.weapon = WeaponById(weaponId);
                item.clip = Clip(Sound::PickupAmmo);
            }};
}

Recipe SavePoint(int number) {
    constexpr Aura kColumn{
        .color = Color::Hex(0x3CE6D8), .radius = 0.9f, .height = 1.1f, .tokenHeight = 1.6f};
    return {"Save point", [=](Object& root) {
                ShowToken(AddStand(root, kColumn), SharedPickupShapes().house);
                // The number of the save point travels as the item's value.
                Finish(root, Items::save, number, Life::Placed);
                root.Add<MapObject>(Corvane::icon::kSave);
            }};
}

void AddDisplay(Object& root, MeshPtr token, Color glow, float size) {
    Aura aura{glow};
    // The light widens with the square of the size but rises in proportion. Size 2 gives a radius
    // of 2.2, a height of 0.9, a token at 1.9 m and a trigger of 2.5.
    aura.radius *= size * size;
    aura.height *= size;
    aura.tokenHeight *= size;
    Object& stand = AddStand(root, aura);
    // Scales only the token and what hangs on it, as trigger and ring are its siblings or parent.
    stand.SetLocalScale(Vec3{size * 1.2f});
    ShowToken(stand, std::move(token));
    LimitDrawRange(root);
}

// The pointers must not be null. A weapon listed twice is entered twice, and since money is added
// regardless, the result is never empty.
std::vector<Corvane::Loot> Loot(const std::vector<Corvane::WeaponPtr>& weapons) {
    std::vector<Corvane::Loot> loot;
    for (const Corvane::WeaponPtr& weapon : weapons) {
        if (!weapon->infinityAmmo)
            loot.push_back({Items::ammo, weapon->id, Ammo(weapon->id, Life::Dropped)});
    }
    loot.push_back({.item = Items::money, .recipe = Money(kPocketMoney, Life::Dropped)});
    return loot;
}

}  // namespace content::pickups
