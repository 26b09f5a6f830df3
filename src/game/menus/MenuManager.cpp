/*
 * Runs the main menu, from OnCreate, which fills it in from the save, to the loading of the city.
 * Money lives in the save, and the label does not follow it by itself, so the methods that add
 * money call ShowMoney afterwards. The free-money offer goes from CheckVideo through OpenOffer to
 * FreeMoneyButton, which asks for the video, and FreeMoney pays the reward.
 */
#include "game/menus/MenuManager.h"

#include "character/weapons/ResourcesManager.h"
#include "character/weapons/Weapon.h"
#include "game/Show.h"
#include "game/flow/Connectivity.h"
#include "game/flow/LoadingManager.h"
#include "game/menus/Highlight.h"
#include "game/menus/VideoOffer.h"
#include "game/profile/NewGame.h"
#include "game/profile/SaveKeys.h"
#include "game/profile/Skins.h"
#include "platform/audio/SoundSource.h"
#include "platform/host/Application.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsPeriodically.h"
#include "services/shop/GunShopMenu.h"
#include "services/social/SocialInstance.h"

namespace Corvane::MainMenu {
namespace {

constexpr int kVideoReward = 200;
constexpr int kMoneyGrant = 100'000;

bool OffersNoAds() {
    // Without an AdsManager the button stays hidden, and that test must come before the market is
    // read.
    return !save::kNoAds.Get() && AdsManager::Instance &&
           AdsManager::Instance->market != Market::AppStore;
}

}  // namespace

void MenuManager::Continue() {
    Click();
    LoadingManager::LoadScene(scene_index::kCity);
}

void MenuManager::NewGame() {
    std::vector<int> weaponIds;
    for (const auto& weapon : rm->all_weapons) weaponIds.push_back(weapon->id);
    // The reset comes before the load, so that the city starts from the cleared save. It is given
    // the id of every weapon in the resources.
    save::ResetForNewGame(weaponIds);
    LoadingManager::LoadScene(scene_index::kCity);
}

void MenuManager::Exit() {
    Click();
    Application::Quit();
}

void MenuManager::CheckVideo() {
    // A press while a check is running does nothing, so checks do not pile up.
    if (check.IsRunning()) return;
    check = Start(CheckInternetConnection([this](bool online) { OpenOffer(online); }));
}

void MenuManager::FreeMoneyButton() {
    Click();
    Show(stopPanel);
    if (AdsManager::Instance) AdsManager::Instance->ShowAdsReward();
}

void MenuManager::FreeMoney() {
    click->PlayOnce(coins);
    save::kMoney.Add(kVideoReward);
    ShowMoney();
    // The shop is found even while it is inactive. It is handed the new total, not the 200 that
    // were added.
    if (const auto shop = FindByType<GunShopMenu>(Inactive::Include))
        shop->SetMoney(save::kMoney.Get());
    Hide(panelADFree);
}

void MenuManager::TakeMoney() {
    save::kMoney.Add(kMoneyGrant);
    ShowMoney();
}

void MenuManager::NoAD() {
    save::kNoAds.Set(true);
    // The object stays active and is hidden through its group. Alpha alone would leave an unseen
    // button that still takes clicks.
    UiGroup& button = *noAD->Get<UiGroup>();
    button.SetAlpha(0);
    button.SetInteractable(false);
    button.SetBlocksPointer(false);
    // The saved flag is not enough for the adverts component on this object, which has a flag of
    // its own.
    if (const Ref<AdsPeriodically> adverts = Owner().Get<AdsPeriodically>()) adverts->noad = true;
}

void MenuManager::OpenAchiv() {
    Click();
    if (SocialInstance::Instance) SocialInstance::Instance->ShowAchievements();
}

void MenuManager::OpenLeadBoard() {
    Click();
    if (SocialInstance::Instance) SocialInstance::Instance->ShowLeaderboards();
}

void MenuManager::Click() {
    click->Play();
}

void MenuManager::ChangeMaterial(const MaterialPtr& mat) {
    Dress(smr, skines, mat);
}

void MenuManager::CurrentIcon(bool tips, Ref<Object> tr) {
    // A frame that is not set is skipped, so a menu may lack either of them.
    if (const Ref<UiRect> frame = tips ? tipsTarget : itemsTarget) Highlight(*frame, tr);
}

void MenuManager::OnCreate() {
    inst = this;
    Show(noAD, OffersNoAds());
    ChangeMaterial(WornSkin(skines));
    ShowMoney();
    // One button serves both cases: it is labelled as a new game until the player has played, and
    // as continuing after that. The separate new-game button appears only when there is something
    // to start over from.
    const bool hasPlayed = save::kFirstPlay.Get();
    buttonText->SetText(hasPlayed ? "继续" : "新游戏");
    Show(newGame, hasPlayed);
}

void MenuManager::OnDestroy() {
    // Another menu may already have put itself here, and the old one must not clear that.
    if (inst == this) inst = nullptr;
}

void MenuManager::OpenOffer(bool online) {
    Click();
    ShowVideoOffer(online, *textAD, *watchBtn);
    Show(panelADFree);
}

void MenuManager::AnswerPrivacy(bool consent) {
    // A refusal is stored as well, as false.
    save::kConsent.Set(consent);
    Hide(privacyPanel);
    Click();
}

void MenuManager::ShowMoney() {
    money->SetText(std::to_string(save::kMoney.Get()));
}

}  // namespace Corvane::MainMenu
