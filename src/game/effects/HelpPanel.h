#pragma once

#include "game/Prelude.h"
#include "game/effects/Pulse.h"

/// Pulses, and switches its parent off at a tap. It listens to the Button or PointerListener on its
/// object.
class HelpPanel : public Component {
public:
    /// What pulses; without it, this object.
    Ref<UiRect> rt;

    /// Ignored just after the panel has appeared.
    void Tap();

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Pulse pulse;
    bool touch = false;
};
