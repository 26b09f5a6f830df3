/*
 * Writes the entries into the camera's table in order, so the last one for a layer wins.
 */
#include "platform/render/LayerCulling.h"

#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace platform {

void LayerCulling::Apply() {
    const Ref<Camera> camera = Owner().Get<Camera>();
    if (!camera) return;
    for (const Entry& entry : entries) camera->layerDistances.at(entry.layer) = entry.distance;
}

}  // namespace platform
