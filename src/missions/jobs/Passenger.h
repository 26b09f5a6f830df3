#pragma once

#include "game/Prelude.h"

namespace Corvane {
class AIManager;
enum class Fraction;
}  // namespace Corvane

/// Put on a taxi passenger for the ride: if he dies or flees, the job fails. It removes itself
/// then, and when it is switched off.
class Passenger : public Component {
public:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void OnDeath(Corvane::Fraction fraction);
    void FailJob();
    void Leave();

    Ref<Corvane::AIManager> aim;
};
