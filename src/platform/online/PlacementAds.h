#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/online/AdScreen.h"

namespace platform {

/// An advert network addressed by placement names, which loads its adverts by itself.
class PlacementAds {
public:
    struct Placement {
        std::string name;
        AdKind kind;
    };

    virtual ~PlacementAds() = default;

    /// A record of the player's choices, such as consent, by category and key.
    virtual void SetMetaData(const std::string& category, const std::string& key,
                             const std::string& value) = 0;
    /// The first placement is the default one.
    virtual void Initialize(const std::string& gameId, std::vector<Placement> placements) = 0;
    virtual bool IsInitialized() const = 0;
    /// An empty name asks for the default placement.
    virtual bool IsReady(const std::string& placement = {}) const = 0;
    /// `result`, if any, hears how it ended; an advert that is not ready fails.
    virtual void Show(const std::string& placement, std::function<void(AdEnd)> result = {}) = 0;
    virtual bool IsShowing() const = 0;
};

}  // namespace platform
