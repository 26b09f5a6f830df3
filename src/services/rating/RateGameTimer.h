#pragma once

#include "game/Prelude.h"

/// Asks the player, at most once a day, to rate the game in the store: once `timer` has run out,
/// at the next good moment that finds the game online. The game stands still while it asks.
class RateGameTimer : public Component {
public:
    static inline Ref<RateGameTimer> inst;

    /// The wait is over: the next good moment shows the panel.
    bool rateTime = false;
    /// Seconds of real time, paused or not, before the panel may show.
    float timer = 0;
    Ref<Object> ratePause;
    /// Nothing more is counted in this scene.
    bool already = false;

    /// A good moment: the end of a won mission, the pause menu closing, cash from a machine.
    void StartRatePanel();
    /// Both of the panel's buttons: takes it down and gives back the time that it stopped.
    void ClosePanel();

    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowPanel(bool online);

    SequenceHandle rate;
    /// The time scale from before the panel showed.
    float scaleBefore = 1;
};
