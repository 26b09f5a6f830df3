/*
 * Builds two pictures of gear on a bare stage, one of weapon and jetpack models and one of weapon
 * icons. Both subjects count up a cell number and share the grid and the camera, so a change to
 * either shows in both.
 */
#include "content/gear/Jetpacks.h"
#include "content/weapons/Catalogue.h"
#include "content/weapons/WeaponIcons.h"
#include "lab/Gallery.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/SpriteRenderer.h"

namespace lab {
namespace {

using namespace content;

constexpr int kColumns = 4;
constexpr Vec2 kCell{1.4f, 0.75f};

// Cells fill from the left and then downwards: index 5 is column 1 of row 1, at x = 1.4 * -0.5 =
// -0.7 and y = 0.75 * 0.5 = 0.375. Four rows lie centred on the origin.
Vec3 CellCentre(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {kCell.x * (column - 1.5f), kCell.y * (1.5f - row), 0};
}

void SetGearStage(Color background) {
    Object& sun = Object::Create("Sun");
    sun.SetRotation(Euler(42, 28, 0));
    sun.Add<Light>(Light::Kind::Sun);
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.background = background;
    // The narrow angle from 18 units away keeps the perspective nearly flat across the grid.
    camera.fieldOfView = 10;
    camera.Owner().SetPosition({0, 0, -18});
}

const Subject kModels{
    "gear-models", [](Studio& studio) {
        SetGearStage(Color::Hex(0xC5DDEE));
        Object& shelf = Object::Create("Shelf");
        int cell = 0;
        for (const Corvane::WeaponPtr& weapon : Catalogue()->all_weapons) {
            // Skipped before the count goes up, so the fists leave no gap in the grid.
            if (weapon->id == Corvane::weapon_id::kFists) continue;
            AddWeaponDisplay(shelf, weapon->id)
                .SetLocalPose({CellCentre(cell++), Euler(0, 112, -12)});
        }
        for (int id = 0; id < kJetpackCount; ++id) {
            AddJetpackDisplay(shelf, id).SetLocalPose({CellCentre(cell++), Euler(0, 25, 0)});
        }
        studio.RunFrames();
        studio.Shoot("gear-models");
    }};

const Subject kIcons{"gear-icons", [](Studio& studio) {
                         SetGearStage(Color::Hex(0x2A3350));
                         int cell = 0;
                         for (const Corvane::WeaponPtr& weapon : Catalogue()->all_weapons) {
                             Object& icon = Object::Create("Icon");
                             icon.SetPosition(CellCentre(cell++));
                             icon.Add<SpriteRenderer>(WeaponIcon(weapon->id)).size = {1.1f, 0.55f};
                         }
                         studio.RunFrames();
                         studio.Shoot("gear-icons");
                     }};

}  // namespace
}  // namespace lab
