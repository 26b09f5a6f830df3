/*
 * Reads the worn outfit again on each enable; the stored number indexes `materials`, so it must
 * stay below `save::kSkinCount`.
 */
#include "services/shop/LaserColorShop.h"

#include "character/special/LaserColor.h"
#include "game/profile/SaveKeys.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Corvane::MainMenu {

void LaserColorShop::OnEnable() {
    const int set = save::kCloth.Get();
    if (mesh && materials[set]) mesh->SetMaterial(materials[set]);
    if (laser) laser->InitColor(set);
}

}  // namespace Corvane::MainMenu
