#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// A theft garage: buys the car or bike that the player drives in behind a fade, then stays shut
/// for a cooldown that its sign counts down.
class TheftTimer : public Component {
public:
    /// Has the bool "up".
    Ref<Animator> door;
    /// Stops vehicles while the door is down.
    Ref<Object> boxGate;
    /// The gate trigger, which opens the door. Hidden during the cooldown.
    Ref<Object> triggerGate;
    /// The countdown sign, and its text.
    Ref<Object> canvas;
    Ref<Text> textTimer;
    /// Where the player stands after a sale.
    Ref<Object> playerPos;
    /// Seconds of game time for which the garage stays shut after a sale.
    float time = 180;
    /// Seconds of the cooldown left.
    float timer = 0;
    /// The reward for each vehicle.
    int money = 1500;
    bool timerOn = false;
    /// A sale is under way: a second vehicle is not bought meanwhile.
    bool sell = false;

    /// `car` is 1 for a car and 0 for a bike; `carObj` is the vehicle's root.
    void SellCar(int car, Ref<Object> carObj);
    void DoorUp();
    void DoorDown();
    /// Pays for the vehicle behind a fade, then closes the garage for its cooldown.
    Sequence SellCarIE(Ref<Object> vehicle);
    /// Counts the cooldown down on the sign, then opens the gate again.
    Sequence Timer();

    void OnFrame() override;

private:
    /// Counts the sale on the auto-theft board, where there are game services.
    static void ReportSale();
    void BeginHandOver();
    void HandOver(Ref<Object> vehicle);
    void EndHandOver();
    static void TakeAway(Object& vehicle);

    SequenceHandle cooldown;
};

}  // namespace Corvane
