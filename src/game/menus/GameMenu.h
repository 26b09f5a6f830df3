#pragma once

#include "game/Prelude.h"

namespace Corvane {

class PinchOfZoom;

/// The city's pause menu with the big map, and the panels that offer adverts and the way out. Its
/// object must stay active.
class GameMenu : public Component {
public:
    Ref<Object> menu_UI;
    Ref<PinchOfZoom> pinchOfZoom;
    /// Inactive, with a Camera that draws into the big map's texture.
    Ref<Object> bigCam;
    Ref<Object> refuseButton;
    Ref<Object> shopButton;
    Ref<Object> shopIcon;
    Ref<Text> textCubes;

    Ref<Object> panelADFree;
    Ref<Text> textAD;
    Ref<Object> watchBtn;

    Ref<Object> exitPanel;
    Ref<Text> textExit;
    Ref<Object> exitBtn;
    Ref<Object> menuBtn;

    /// Pauses the game, and saves it unless a mission runs or the player is wanted.
    void MenuUp();
    void MenuDown();
    /// Draws the big map once.
    void ScreenForMap();

    /// Opens the free-money offer after a connectivity check.
    void CheckVideo();
    void FreeMoney();
    void CloseFreePanel();
    // The buttons of the offer to double a mission's reward.
    void WatchAD();
    void CloseAD();

    /// Asks whether to quit, or without `exit` whether to leave for the main menu.
    void OpenExitMenu(bool exit);
    void Exit();
    void MainMenu();
    void OpenAchiv();
    void OpenLeadBoard();

    void OnFrame() override;

private:
    void OpenOffer(bool online);

    SequenceHandle check;
};

}  // namespace Corvane
