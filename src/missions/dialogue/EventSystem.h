#pragma once

#include "missions/repeat/MissionRecords.h"

/// What a dialogue does once its last page is dismissed. Each is a piece of scene data, shared by
/// whatever refers to it.
namespace Corvane::Events {

class EventSystem {
public:
    virtual ~EventSystem() = default;
    /// The base does nothing.
    virtual void Something() const {}
};

/// Starts a repeat mission, or with `warning` first asks for it on the mission panel's warning
/// page.
class EndDialoge_2 : public EventSystem {
public:
    RepeatMissions mis = RepeatMissions::None;
    int ID = -1;
    bool warning = false;

    void Something() const override;
};

/// Opens the mission panel on its shooting-range page.
class ShootRange : public EventSystem {
public:
    void Something() const override;
};

/// The same as `ShootRange`.
class WarningMis : public EventSystem {
public:
    void Something() const override;
};

}  // namespace Corvane::Events
