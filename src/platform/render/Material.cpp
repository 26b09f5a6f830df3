/*
 * Sets material values by property name. The name must match exactly; any other is logged as an
 * error and leaves the material as it was.
 */
#include "platform/render/Material.h"

#include "platform/core/Log.h"

namespace platform {

void Material::SetFloat(std::string_view property, float value) {
    if (property == "_Emission") {
        emission = value;
    } else {
        Log::Error("A material has no number called {}", property);
    }
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    if (property == "_MainTex") {
        textureOffset = offset;
    } else {
        Log::Error("A material has no texture called {}", property);
    }
}

}  // namespace platform
