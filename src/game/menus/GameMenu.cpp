/*
 * Runs the city's pause menu and the panels for adverts and for leaving. MenuUp stops the clock,
 * draws the big map and shows the menu, and MenuDown starts the clock again. CheckVideo waits for
 * the connectivity check, whose answer arrives in OpenOffer. The offer can open over the menu or
 * over the running game, so PlayerManager's freeMoneyFromMenu notes which it was, and
 * CloseFreePanel uses it to decide whether the clock may run.
 */
#include "game/menus/GameMenu.h"

#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "game/flow/Connectivity.h"
#include "game/flow/LoadingManager.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/map/PinchOfZoom.h"
#include "game/menus/VideoOffer.h"
#include "game/menus/settings/Settings.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/audio/Mixer.h"
#include "platform/host/Application.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "population/police/PoliceManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/rating/RateGameTimer.h"
#include "services/social/SocialInstance.h"

namespace Corvane {
namespace {

/// Only then may the player save or shop.
bool IsAtPeace() {
    return !RepeatMissionManager::IsMissionOn() && !PoliceManager::IsWanted();
}

void Click() {
    AudioManager::inst->Click();
}

void ReportFirstOpening() {
    // The flag is kept in the save, so the event goes out for the first opening only.
    if (save::kMapButtonUsed.Get()) return;
    save::kMapButtonUsed.Set(true);
    AnalyticsEvent::Send(AnalyticsEvent::MAP_BUTTON);
}

}  // namespace

void GameMenu::MenuUp() {
    ReportFirstOpening();
    textCubes->SetText(
        fmt::format("{} / {}", save::kSecretTargetsFound.Get(), save::kSecretTargetCount));
    AudioManager::inst->PlayMenuMusic();
    Click();
    Mixer::SetDecibels(mixer::kEffects, Mixer::kSilentDecibels);

    PlayerManager::inst->UpdateAmmo();
    if (IsAtPeace()) PlayerManager::inst->Save(true);
    Show(shopButton, IsAtPeace());
    Show(refuseButton, RepeatMissionManager::IsMissionOn());

    Clock::SetScale(0);
    ScreenForMap();
    pinchOfZoom->DefaultPivot(*bigCam->Get<Camera>());
    // Shown last, when the picture is drawn and the zoom and pivot are set.
    Show(menu_UI);
}

void GameMenu::MenuDown() {
    Click();
    AudioManager::inst->ExitMenu();
    Clock::SetScale(1);
    GameManager::instance->Owner().Get<Settings>()->SFXVolumeInGame();
    if (RateGameTimer::inst) RateGameTimer::inst->StartRatePanel();
    Hide(menu_UI);
}

void GameMenu::ScreenForMap() {
    // The icons take their big-map scale and places for this one picture. The camera's object is
    // active only while it draws, and the small map's scale returns straight afterwards.
    Minimap::Inst()->ForBigMap(true);
    Show(bigCam);
    bigCam->Get<Camera>()->RenderNow();
    Hide(bigCam);
    Minimap::Inst()->ForBigMap(false);
}

void GameMenu::CheckVideo() {
    // Further presses during a check are ignored, so one check leads to one offer.
    if (check.IsRunning()) return;
    check = Start(CheckInternetConnection([this](bool online) { OpenOffer(online); }));
}

void GameMenu::FreeMoney() {
    Click();
    // Set here and not in WatchAD, though both go on to ask for the same kind of advert.
    PlayerManager::inst->freeMoney = true;
    // Up before the video starts, so that a video that does not start takes it down again.
    Show(GameManager::instance->stopPanel);
    Hide(panelADFree);
    if (AdsManager::Instance) AdsManager::Instance->ShowAdsReward();
}

void GameMenu::CloseFreePanel() {
    Click();
    // An offer opened over the pause menu leaves the clock at 0, and MenuDown starts it later. One
    // opened during play restarts it here.
    if (!PlayerManager::inst->freeMoneyFromMenu) Clock::SetScale(1);
    Hide(panelADFree);
}

void GameMenu::WatchAD() {
    Show(GameManager::instance->stopPanel);
    Hide(PlayerManager::inst->panelAD);
    if (AdsManager::Instance) AdsManager::Instance->ShowAdsReward();
}

void GameMenu::CloseAD() {
    Click();
    Hide(PlayerManager::inst->panelAD);
    Clock::SetScale(1);
}

void GameMenu::OpenExitMenu(bool exit) {
    Click();
    // One panel serves both questions; the flag picks its text and which of the two buttons is
    // visible.
    textExit->SetText(exit ? "Exit" : "主菜单");
    Show(exitBtn, exit);
    Show(menuBtn, !exit);
    Show(exitPanel);
}

void GameMenu::Exit() {
    Application::Quit();
}

void GameMenu::MainMenu() {
    // The pause menu may have left the scale at 0, and the change of scene should not begin with a
    // stopped clock.
    Clock::SetScale(1);
    LoadingManager::LoadScene(scene_index::kMainMenu);
}

void GameMenu::OpenAchiv() {
    Click();
    if (SocialInstance::Instance) SocialInstance::Instance->ShowAchievements();
}

void GameMenu::OpenLeadBoard() {
    Click();
    if (SocialInstance::Instance) SocialInstance::Instance->ShowLeaderboards();
}

void GameMenu::OnFrame() {
    // Tested in each frame, because a mission or a chase can begin or end while the HUD is
    // showing.
    Show(shopIcon, IsAtPeace());
}

void GameMenu::OpenOffer(bool online) {
    // A second opening would take the panel's own pause for the menu's, and never end it.
    if (panelADFree->IsActiveSelf()) return;
    // Has to be read before the next line stops the clock; after it, the answer would be true
    // every time.
    PlayerManager::inst->freeMoneyFromMenu = Clock::Scale() == 0;
    Clock::SetScale(0);
    Click();
    ShowVideoOffer(online, *textAD, *watchBtn);
    Show(panelADFree);
}

}  // namespace Corvane
