#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Corvane {

class BandObject;

/// The parent of all gang spots. It tells them where the player is, once it has been enabled.
class BandManager : public Component {
public:
    std::vector<Ref<BandObject>> bands;

    /// Empty in a scene without gangs.
    static Ref<BandManager> Instance();

    void Enable();
    /// Takes every gang off the streets, as for a mission.
    void Disable();
    /// Takes the spots among its children as `bands`.
    void RefreshBandList();
    /// Forgets which gangs have been wiped out for good.
    void RefreshKilledBand();

    void OnFrame() override;

private:
    static inline Ref<BandManager> _instance;

    bool check = false;
};

}  // namespace Corvane
