#pragma once

#include <string>

#include "game/Prelude.h"

class AdsManager;

/// The splash scene: the privacy question, then the logo, which is the Image on this object.
class ScreenFader : public Component {
public:
    float fadeSpeed = 1.5f;
    float showLogoDelay = 5;  ///< Seconds until the logo fades out.
    /// While it is empty the scene never leaves for the main menu.
    std::string nextLevelName;
    Ref<Object> panelPrivacy;
    Ref<AdsManager> adsm;

    // The two buttons of the privacy panel.
    void Accept() { Answer(true); }
    void Renouncement() { Answer(false); }
    /// Starts to fade the logo out.
    void ShowLogo() { up = false; }

    void OnStart() override;
    void OnFrame() override;

private:
    void Answer(bool consent);
    Ref<AdsManager> AdService() const;
    void BeginLogo();

    Ref<Image> image;
    bool up = true;
    bool go = false;
};
