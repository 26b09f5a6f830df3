#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/render/Material.h"

namespace Corvane {

/// The skin that the profile has chosen, or null if `skins` lacks it.
MaterialPtr WornSkin(const std::vector<MaterialPtr>& skins);

/// A body that has no skins to choose from keeps its own.
void Dress(Ref<SkinnedMeshRenderer> body, const std::vector<MaterialPtr>& skins,
           const MaterialPtr& skin);

}  // namespace Corvane
