#pragma once

#include <array>

#include "game/Prelude.h"
#include "game/profile/SaveKeys.h"
#include "platform/render/Material.h"

namespace Corvane {
class LaserColor;
}

namespace Corvane::MainMenu {

/// On a shop's preview of the hero: whenever it shows, it wears the outfit that the profile has
/// on, and the eye laser takes that outfit's colour.
class LaserColorShop : public Component {
public:
    Ref<SkinnedMeshRenderer> mesh;
    Ref<LaserColor> laser;
    /// By outfit.
    std::array<MaterialPtr, save::kSkinCount> materials;

    void OnEnable() override;
};

}  // namespace Corvane::MainMenu
