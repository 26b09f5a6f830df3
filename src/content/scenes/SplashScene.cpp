#include <tuple>

#include "content/scenes/FrontScenes.h"
#include "content/screens/adverts/AdvertScreen.h"
#include "content/screens/front/Logo.h"
#include "content/screens/front/PrivacyPanel.h"
#include "content/screens/front/Skyline.h"
#include "game/flow/ScreenFader.h"
#include "services/ads/AdsManager.h"
#include "services/social/SocialInstance.h"

namespace content {
namespace {

/// The service's settings for this build. Adverts are rare: one between play at most every five
/// minutes of play, and only after a death, at the end of a job or from the timers of the main
/// menu and the city. (`Loading` is asked for only by `Utils::LoadScene`, which no control uses.)
AdsManager& AddAdvertService(Scene& scene) {
    Object& services = scene.Add("Adverts");
    auto& service = services.Add<AdsManager>();
    services.Add<SocialInstance>();
    service.market = Market::GooglePlay;
    for (auto [app, zone, rewardZone, market] :
         {std::tuple{&service.networkBAppId_GP, &service.networkBZone_GP,
                     &service.networkBRewardZone_GP, "gp"},
          std::tuple{&service.networkBAppId_Amazon, &service.networkBZone_Amazon,
                     &service.networkBRewardZone_Amazon, "amazon"},
          std::tuple{&service.networkBAppId_AppStore, &service.networkBZone_AppStore,
                     &service.networkBRewardZone_AppStore, "appstore"}}) {
        *app = fmt::format("corvane-{}", market);
        *zone = fmt::format("corvane-{}-between-play", market);
        *rewardZone = fmt::format("corvane-{}-rewarded", market);
    }
    service.networkAGameId = "corvane";
    service.networkADefaultZone = "between-play";
    service.networkARewardZone = "rewarded-video";
    service.adsInMainMenu = true;
    service.adsInGarage = true;
    service.adsInLoading = true;
    service.adsAtMissionEnd = true;
    // These two show network C's card over a running game.
    service.adsAtPause = false;
    service.adsInGame = false;
    service.delayBetweenAds = 300;
    AddAdvertScreen(service);
    return service;
}

void BuildSplashScene(Scene& scene) {
    UiRect& canvas = AddSkylineScreen(scene);
    Image& logo = AddLogo(canvas, anchor::kCentre, {0, 120}, 760);
    logo.SetAlpha(0);
    auto& fader = logo.Owner().Add<ScreenFader>();
    fader.nextLevelName = "Main menu";
    fader.adsm = AddAdvertService(scene);

    const PrivacyPanel privacy = AddPrivacyPanel(canvas);
    privacy.accept.onClick.Add(fader, &ScreenFader::Accept);
    privacy.decline.onClick.Add(fader, &ScreenFader::Renouncement);
    fader.panelPrivacy = privacy.root;
}

}  // namespace

SceneDefinition SplashScene() {
    return {"Splash", BuildSplashScene, {SkylinePicture, [] { IconSprite(Icon::Disc); }}};
}

}  // namespace content
