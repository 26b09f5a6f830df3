#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// The player's ears. Of several that are live, the one enabled last hears. With none, sounds that
/// have a place are silent.
class SoundListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
