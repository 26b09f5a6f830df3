#pragma once

#include <cstdint>
#include <string>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

namespace Corvane {

/// A cash machine. It pays the player once, then refuses until its wait is over; shot to pieces,
/// it drops its loot, calls the police and stays broken for its repair time. Both waits run on
/// the calendar, so they go on while the game is closed.
class ATM : public Component {
public:
    Ref<Object> atm;
    Ref<Object> brokenATM;
    /// Where the loot lands.
    Ref<Object> pos_1;
    Ref<Object> pos_2;
    SoundClipPtr crash;
    SoundClipPtr electro;
    Recipe item;
    /// Its number in the store.
    int ID = 0;
    float hp = 100;
    float waitCash = 600;   ///< Seconds.
    float waitDest = 3600;  ///< Seconds.
    int cashMoney = 300;

    float curHP = 0;
    /// Calendar ticks of the last payout and the last breaking; 0 for never.
    std::uint64_t lastCashTime = 0;
    std::uint64_t destroyTime = 0;
    bool cashes = false;
    bool destroy = false;
    float secCash = 0;  ///< Seconds of refusal left.
    float secDest = 0;  ///< Seconds of repair left.

    /// Rebuilds the state from the store and the calendar, and marks the machine on the map.
    void Init();
    void HitATM(float damage);
    /// The player has walked up to it.
    void ATMMessage();
    /// The wait that is left, as minutes and seconds: 0 the repair, 1 the refusal.
    std::string CheckTime(int id) const;

    void OnFrame() override;

private:
    void GiveMoney();
    void ShowBroken(bool broken);
    /// Seconds left of `wait` since `since`; a calendar set back makes it longer.
    static float Remaining(float wait, std::uint64_t since);
};

}  // namespace Corvane
