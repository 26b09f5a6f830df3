#pragma once

#include "game/Prelude.h"
#include "game/effects/Pulse.h"

/// Pulses a button, and sweeps a highlight across it every so often.
class ButtonScale : public Component {
public:
    /// What pulses; without it, this object.
    Ref<UiRect> rt;
    Ref<UiRect> spark;  ///< Optional.
    float speedScale = 0;
    float speedSpark = 0;
    /// The spark runs from this far below and left of the centre until it is as far to the right.
    float point = 50;
    Vec3 loc{1, 1, 0};

    void OnStart() override;
    void OnFrame() override;

private:
    Sequence BeginLate();
    void MoveSpark();
    void ResetSpark();

    Pulse pulse;
    bool init = false;
    float t = 0;  ///< Seconds that the spark has rested.
};
