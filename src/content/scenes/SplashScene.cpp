#include "content/scenes/FrontScenes.h"
#include "content/screens/front/Logo.h"
#include "content/screens/front/PrivacyPanel.h"
#include "content/screens/front/Skyline.h"
#include "game/flow/ScreenFader.h"
#include "services/ads/AdsManager.h"
#include "services/social/SocialInstance.h"

namespace content {
namespace {

void BuildSplashScene(Scene& scene) {
    UiRect& canvas = AddSkylineScreen(scene);
    Image& logo = AddLogo(canvas, anchor::kCentre, {0, 120}, 760);
    logo.SetAlpha(0);
    auto& fader = logo.Owner().Add<ScreenFader>();
    fader.nextLevelName = "Main menu";
    Object& services = scene.Add("Adverts");
    fader.adsm = services.Add<AdsManager>();
    services.Add<SocialInstance>();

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
