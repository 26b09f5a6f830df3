#pragma once

#include "game/Prelude.h"

/// On a panel that blocks the screen while an advert plays: whatever the advert does, the panel
/// goes and game time runs again `time` real seconds after it appeared, or at once when offline.
class StopPanelDis : public Component {
public:
    static constexpr float kLongestSeconds = 6;

    /// Real seconds that the panel has been up.
    float timer = 0;
    float time = kLongestSeconds;
    SequenceHandle ie;

    void OnEnable() override;
    void OnFrame() override;
};
