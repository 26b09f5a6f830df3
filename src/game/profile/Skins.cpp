/*
 * Looks up the chosen skin's material and puts it on a body, which stays as it is when there is
 * none.
 */
#include "game/profile/Skins.h"

#include "game/profile/SaveKeys.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Corvane {

MaterialPtr WornSkin(const std::vector<MaterialPtr>& skins) {
    const int worn = save::kCloth.Get();
    // kCloth never reads below 0, so only the upper end needs a test.
    return worn < std::ssize(skins) ? skins[worn] : nullptr;
}

void Dress(Ref<SkinnedMeshRenderer> body, const std::vector<MaterialPtr>& skins,
           const MaterialPtr& skin) {
    if (!skins.empty() && skin) body->SetMaterial(skin);
}

}  // namespace Corvane
