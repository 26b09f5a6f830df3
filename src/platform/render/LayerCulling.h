#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

/// Keeps the layer distances of the camera on its object as its entries say.
class LayerCulling : public Component {
public:
    struct Entry {
        std::string name;
        int layer = 0;
        float distance = 0;
    };

    std::vector<Entry> entries;

    void OnEnable() override { Apply(); }
    void OnLateFrame() override { Apply(); }

private:
    void Apply();
};

}  // namespace platform
