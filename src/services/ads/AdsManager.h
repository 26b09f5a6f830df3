#pragma once

#include <optional>

#include "game/Prelude.h"

/// The store that the build is made for.
enum class Market { GooglePlay, Amazon, AppStore };

/// The advert service. Its object outlives scene changes, and a second one removes itself.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Instance;

    Market market = Market::GooglePlay;
    /// Some network has a rewarded video loaded.
    bool videoReady = false;

    /// Starts the service, with or without the player's consent to personalised adverts. On the
    /// market that has game services, it also signs the player in to them.
    void Init(bool g);
    /// Empty until the service has been started.
    std::optional<bool> Consent() const { return consent; }
    bool CheckVideo() const { return videoReady; }

    void OnCreate() override;

private:
    std::optional<bool> consent;
};
