#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "platform/online/AdScreen.h"
#include "platform/render/Texture.h"

/// One made-up business of the city, as its advert shows it.
struct AdvertFace {
    std::string business;
    std::string slogan;
    Color colour;
    Sprite emblem;
};

/// The card on which the advert networks show their adverts, over everything else and on real
/// time. An advert between play can be closed after a moment and closes itself; a rewarded video
/// can be skipped, which forfeits the reward, or watched to its end.
class AdvertCard : public Component, public AdScreen {
public:
    static constexpr float kInterstitialSeconds = 3.5f;
    static constexpr float kRewardedSeconds = 4;
    /// An advert between play cannot be closed sooner, in real seconds.
    static constexpr float kCloseAfterSeconds = 1.5f;

    /// Starts hidden.
    Ref<Object> panel;
    Ref<Image> backdrop;
    Ref<Image> emblem;
    Ref<Text> business;
    Ref<Text> slogan;
    Ref<Text> note;
    Ref<Slider> progress;
    Ref<Object> skipButton;
    Ref<Object> closeButton;
    std::vector<AdvertFace> faces;

    void Open(AdKind shownKind, std::function<void(AdEnd)> onEnd) override;
    bool IsOpen() const { return bool{ended}; }
    /// The rewarded video's button: it ends unwatched.
    void Skip();
    /// The button of an advert between play.
    void Close();

    void OnFrame() override;

private:
    void ShowFace(const AdvertFace& face);
    void ShowTime();
    void End(AdEnd end);

    std::function<void(AdEnd)> ended;
    AdKind kind = AdKind::Interstitial;
    float shownSeconds = 0;
    int nextFace = 0;
};
