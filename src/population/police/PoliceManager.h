#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Corvane {

/// The wanted level. It shares its object with the GameManager, which sets it up.
class PoliceManager : public Component {
public:
    /// Each officer appends whether he sees the player. Without a list the chase is over.
    using InSight = Event<std::vector<bool>*>;

    static inline Ref<PoliceManager> inst;

    /// The HUD's stars in order, with the states "PlusStar" and "MinusStar". Their number is the
    /// top level.
    std::vector<Ref<Animator>> UIStars;

    int stars = 0;
    int maxPolice = 0;
    int curPolice = 0;
    int maxPoliceCars = 0;
    int curPoliceCars = 0;
    int hashWeapon = 1;    ///< The id of the weapon that new police carry.
    int plusShootDis = 0;  ///< Metres added to their shooting distance.
    bool canStars = true;
    InSight inSightEvent;

    /// False in a scene without police.
    static bool IsWanted() { return inst && inst->stars > 0; }

    /// To be called once the settings have set the caps of people and traffic.
    void Init();
    void PlusStar(int count);
    void MinusStar(int count, bool talk);
    void Killing(int value);

    void OnFrame() override;

private:
    void ApplyRise();
    void ApplyFall(bool talk);
    void ArmPolice();
    void PollAndDecay();
    void RiseByKills();

    int startMaxHum = 0;
    int startMaxVeh = 0;
    int curKill = 0;
    bool vision = false;
    bool killing = false;
    float t = 0;  ///< Seconds unseen until a star goes out.
    std::vector<bool> allVis;
};

}  // namespace Corvane
