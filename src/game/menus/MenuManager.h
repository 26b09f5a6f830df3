#pragma once

#include <memory>
#include <vector>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"
#include "platform/render/Material.h"

namespace Corvane {
struct ResourcesManager;
}

namespace Corvane::MainMenu {

/// Runs the main menu.
class MenuManager : public Component {
public:
    static inline Ref<MenuManager> inst;

    Ref<SoundSource> click;
    SoundClipPtr coins;
    Ref<Text> buttonText;
    Ref<Object> newGame;
    std::shared_ptr<const ResourcesManager> rm;
    Ref<Text> money;
    Ref<Object> panelADFree;
    Ref<Text> textAD;
    Ref<Object> watchBtn;
    Ref<SkinnedMeshRenderer> smr;
    std::vector<MaterialPtr> skines;
    /// The no-ads button, with a UiGroup.
    Ref<Object> noAD;
    Ref<Object> stopPanel;
    Ref<Object> privacyPanel;
    Ref<UiRect> tipsTarget;
    Ref<UiRect> itemsTarget;

    void Continue();
    void NewGame();
    void Exit();

    /// Opens the free-money offer after a connectivity check.
    void CheckVideo();
    void FreeMoneyButton();
    /// The reward for the offer's video.
    void FreeMoney();
    /// The money grant.
    void TakeMoney();
    /// The no-ads grant.
    void NoAD();

    // The two buttons of the privacy panel.
    void Accept() { AnswerPrivacy(true); }
    void Renouncement() { AnswerPrivacy(false); }
    void OpenAchiv();
    void OpenLeadBoard();

    void Click();
    void ChangeMaterial(const MaterialPtr& mat);
    void CurrentIcon(bool tips, Ref<Object> tr);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OpenOffer(bool online);
    void AnswerPrivacy(bool consent);
    void ShowMoney();

    SequenceHandle check;
};

}  // namespace Corvane::MainMenu
