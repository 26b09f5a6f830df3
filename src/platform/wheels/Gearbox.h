#pragma once

namespace platform {

/// An automatic gearbox, whose gears share out the speeds up to the car's top speed.
class Gearbox {
public:
    /// One physics step, at this share of the top speed.
    void Step(float speedShare, int gears);

    int Gear() const { return gear; }
    bool IsChanging() const { return changeSeconds > 0; }
    /// From 0 at rest to 1 where the gear ends.
    float Revs() const { return revs; }

private:
    int gear = 1;
    float changeSeconds = 0;
    float revs = 0;
};

}  // namespace platform
