#include "playthroughs/Playthrough.h"

#include <cstdlib>

#include "content/scenes/Scenes.h"
#include "game/flow/SceneIndex.h"
#include "game/profile/PlayerManager.h"
#include "platform/render/Painter.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"

namespace {

using namespace Corvane;

const char* PictureFolder() {
    return std::getenv("CORVANE_PICTURES");
}

}  // namespace

Playthrough::Playthrough() {
    using namespace std::chrono;
    options.video = PictureFolder() ? Host::Video::Offscreen : Host::Video::None;
    options.dataFolder = dataFolder.Path();
    options.calendar = local_days{2027y / June / 15} + 10h;
    Relaunch();
}

void Playthrough::StartGame() {
    content::StartGame();
    RunFrames();
}

void Playthrough::EnterCity() {
    save::kPrivacyAnswered.Set(true);
    save::kFirstPlay.Set(true);
    save::kLastGiftDate.Set(Calendar::LongText(Calendar::Today()));
    // The streets are empty, unless the test has stored caps of its own.
    for (const save::IntKey& cap : {save::kTrafficPeople, save::kTrafficVehicles}) {
        cap.Set(Prefs::GetInt(cap.name, 0));
    }
    content::StartGame(scene_index::kCity);
    RunSeconds(1);
}

void Playthrough::Relaunch() {
    host.reset();
    host.emplace(options);
}

void Playthrough::RunFrames(int count) {
    for (int i = 0; i < count; ++i) host->RunFrame();
}

bool Playthrough::RunUntil(const std::function<bool()>& done, float seconds) {
    for (const float end = Clock::RealNow() + seconds; !done(); RunFrames()) {
        if (Clock::RealNow() >= end) return false;
    }
    return true;
}

void Playthrough::Photograph(std::string_view name) {
    if (!PictureFolder()) return;
    std::filesystem::create_directories(PictureFolder());
    EXPECT_TRUE(WritePng(host->TakePicture(), fmt::format("{}/{}.png", PictureFolder(), name)));
}

int Playthrough::Money() {
    return PlayerManager::inst->money;
}

std::string Playthrough::MessageOnScreen() {
    const Object& box = *PlayerManager::inst->message;
    return box.IsActive() ? box.GetInChildren<Text>()->GetText() : "";
}

void Playthrough::Own(int weaponId, int rounds) {
    save::WeaponOwned(weaponId).Set(true);
    save::Ammo(weaponId).Set(rounds);
}
