/*
 * Puts a jetpack on the player, fits its flames and sound to the power, and takes it off again.
 * TakeJetPack sets getIt and currentPack together and TakeOff clears both, so currentPack is null
 * while no pack is worn. The pack comes off by a call, or in the first frame that finds
 * GameManager::jetpack false.
 */
#include "character/jetpack/JetPackPlayer.h"

#include "character/body/StatesManager.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/ParticleSystem.h"

namespace Corvane {
namespace {

constexpr float kFlameGrowthPerPower = 0.35f;
constexpr float kPowerPerPitch = 20;
constexpr float kRestingPitch = 1.05f;
constexpr float kHighestPitch = 1.1f;

void ShowJetpackHud(bool show) {
    GameManager::instance->TPS_UI->SetActive(!show);
    GameManager::instance->Jet_UI->SetActive(show);
}

}  // namespace

bool JetPackPlayer::TakeJetPack(int id) {
    if (id < 0 || id >= std::ssize(packs)) {
        Log::Warning("Invalid Jetpack ID");
        return false;
    }
    getIt = true;
    ShowJetpackHud(true);
    currentPack = &packs[id];
    currentPack->jetpack->SetActive(true);
    return true;
}

void JetPackPlayer::GetOutJetPack(Ref<Object> pos) {
    if (!getIt) return;
    // Taken before TakeOff, which clears currentPack; the entry itself stays in packs.
    const JetPackObject& pack = *currentPack;
    TakeOff();
    const Pose place =
        pos ? pos->WorldPose()
            : Pose{Owner().Position() - Owner().Forward() + kUp, YawOnly(Owner().Rotation())};
    Object& dropped = Object::Spawn(pack.prefabJetObject, place.position, place.rotation);
    // The entry's index plus one, so the first pack drops Jet_1.
    dropped.SetName(fmt::format("Jet_{}", &pack - packs.data() + 1));
    PlayerManager::inst->curJet = dropped;
}

void JetPackPlayer::GetOutMisJet() {
    if (!getIt) return;
    TakeOff();
    GameManager::instance->outJet->SetActive(true);
}

void JetPackPlayer::TakeOff() {
    GameManager::jetpack = false;
    getIt = false;
    Owner().Get<StatesManager>()->JetOut();
    ShowJetpackHud(false);
    StopJetSound();
    std::exchange(currentPack, nullptr)->jetpack->SetActive(false);
}

// Needs a worn pack. Power 2 makes a flame 1.7 times its stored size, while -4 would give a
// negative one and is held at 0. Powers of 1 and 1 give a pitch of 1.15, cut to 1.1.
void JetPackPlayer::ParticleScale(float power_1, float power_2) {
    const auto sizeAt = [this](float power) {
        return currentPack->size * std::max(1 + kFlameGrowthPerPower * power, 0.0f);
    };
    currentPack->fires[0]->settings.size = sizeAt(power_1);
    currentPack->fires[1]->settings.size = sizeAt(power_2);
    PlayJetSound(Clamp((power_1 + power_2) / kPowerPerPitch + kRestingPitch, 0, kHighestPitch));
}

void JetPackPlayer::PlayJetSound(float pitch) {
    source->pitch = pitch;
    if (!source->IsPlaying()) source->Play();
}

void JetPackPlayer::StopJetSound() {
    source->Stop();
}

void JetPackPlayer::OnStart() {
    // Recorded at the start, so ParticleScale multiplies a fixed size and not its own last result.
    for (JetPackObject& pack : packs) pack.size = pack.fires[0]->settings.size;
}

void JetPackPlayer::OnFrame() {
    // TakeJetPack leaves the flag alone, so it has to be set elsewhere before this runs.
    if (getIt && !GameManager::jetpack) GetOutJetPack({});
}

}  // namespace Corvane
