/*
 * Runs a cash machine on two waits, payout and repair, each kept as a stored calendar time plus a
 * length. `Init` restores both; `GiveMoney` and `HitATM` store a new time and raise the matching
 * flag, and `OnFrame` lowers it once the wait has run out. Being broken goes before being empty,
 * in the messages as in the countdown.
 */
#include "missions/cash/ATM.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "game/Show.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Calendar.h"
#include "population/police/PoliceManager.h"
#include "population/pools/ObjectPooler.h"
#include "services/rating/RateGameTimer.h"

namespace Corvane {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr float kMessageSeconds = 4;
/// Above the machine's foot.
constexpr float kSparksHeight = 1.5f;

/// A stored time that is not an unsigned decimal number reads as never.
std::uint64_t ParseTicks(const std::string& text) {
    std::uint64_t ticks = 0;
    const char* end = text.data() + text.size();
    // The number must fill the whole text: "12a" stops early and an empty text fails, so both give
    // 0.
    const auto [at, error] = std::from_chars(text.data(), end, ticks);
    return error == std::errc{} && at == end ? ticks : 0;
}

std::uint64_t NowTicks() {
    // A negative count would turn into a huge unsigned one, hence the floor at 0.
    return static_cast<std::uint64_t>(std::max<std::int64_t>(Calendar::Ticks(), 0));
}

/// Whole seconds from `since` to now, truncated toward zero; negative when `since` is ahead.
std::int64_t ElapsedSeconds(std::uint64_t since) {
    const std::uint64_t now = NowTicks();
    // The larger value is compared first because an unsigned difference below zero would wrap.
    // 25,000,000 ticks make 2 seconds.
    if (now >= since) return static_cast<std::int64_t>((now - since) / kTicksPerSecond);
    return -static_cast<std::int64_t>((since - now) / kTicksPerSecond);
}

}  // namespace

void ATM::Init() {
    if (const auto minimap = Minimap::Inst()) minimap->AddObject(Owner(), icon::kCashMachine);
    curHP = hp;
    lastCashTime = ParseTicks(save::LastCash(ID).Get());
    destroyTime = ParseTicks(save::CashMachineBroken(ID).Get());
    // A payout 100 seconds ago leaves 500 of a 600-second wait. A time of 0 lies so far back that
    // nothing is left.
    secCash = Remaining(waitCash, lastCashTime);
    cashes = secCash > 0;
    secDest = Remaining(waitDest, destroyTime);
    destroy = secDest > 0;
    // With no health left, `HitATM` ignores further hits until the repair refills it.
    if (destroy) curHP = 0;
    ShowBroken(destroy);
}

void ATM::HitATM(float damage) {
    // Lets the breaking below happen once; it also ignores hits before `Init`, while `curHP` is
    // still 0.
    if (curHP <= 0) return;
    curHP -= damage;
    if (curHP > 0) return;

    if (const auto source = Owner().Get<SoundSource>()) {
        source->PlayOnce(crash);
        source->PlayOnce(electro);
    }
    if (item) {
        for (const Ref<Object>& drop : {pos_1, pos_2}) {
            if (drop) Object::Spawn(item, drop->Position());
        }
    }
    if (ObjectPooler::instance) {
        ObjectPooler::instance->SpawnFromPool("Light", Owner().Position() + kUp * kSparksHeight);
    }
    ShowBroken(true);
    destroyTime = NowTicks();
    save::CashMachineBroken(ID).Set(std::to_string(destroyTime));
    destroy = true;
    // Set here as well as in `OnFrame`, so that a message before the next frame already shows the
    // full wait.
    secDest = waitDest;
    if (PoliceManager::inst) PoliceManager::inst->PlusStar(1);
}

void ATM::ATMMessage() {
    PlayerManager& profile = *PlayerManager::inst;
    if (destroy) {
        profile.TextMessage(kMessageSeconds, "自动取款机坏了，等一下" + CheckTime(0), true);
    } else if (cashes) {
        profile.TextMessage(kMessageSeconds, "账户上没钱了，等等" + CheckTime(1), true);
    } else {
        if (RateGameTimer::inst) RateGameTimer::inst->StartRatePanel();
        profile.TextMessage(kMessageSeconds, "收到的现金 +" + std::to_string(cashMoney), true);
        GiveMoney();
    }
}

std::string ATM::CheckTime(int id) const {
    if (id != 0 && id != 1) return {};
    // A wait that ran out since the last frame reads as nothing left.
    const int s = std::max(static_cast<int>(id == 0 ? secDest : secCash), 0);
    // 125 seconds read as 02 and 05, and a full hour as 60 and 00.
    return fmt::format("{:02}分 {:02}秒", s / 60, s % 60);
}

void ATM::OnFrame() {
    if (destroy) {
        secDest = Remaining(waitDest, destroyTime);
        // Elapsed time comes in whole seconds, so a wait of 3600 first falls below zero at 3601.
        if (secDest < 0) {
            destroy = false;
            ShowBroken(false);
            curHP = hp;
        }
    } else if (cashes) {
        // Not reached while the machine is broken. Nothing is lost by that, since the rest is
        // worked out from the stored time and not counted down.
        secCash = Remaining(waitCash, lastCashTime);
        if (secCash < 0) cashes = false;
    }
}

void ATM::GiveMoney() {
    PlayerManager::inst->TakeMoney(cashMoney);
    lastCashTime = NowTicks();
    save::LastCash(ID).Set(std::to_string(lastCashTime));
    cashes = true;
    secCash = waitCash;
}

void ATM::ShowBroken(bool broken) {
    Show(brokenATM, broken);
    Show(atm, !broken);
}

float ATM::Remaining(float wait, std::uint64_t since) {
    return wait - static_cast<float>(ElapsedSeconds(since));
}

}  // namespace Corvane
