#pragma once

#include <map>

#include "platform/online/LocalAds.h"
#include "platform/online/PlacementAds.h"

namespace platform {

/// Placements on this machine. Each loads again as soon as its advert is shown.
class LocalPlacementAds final : public PlacementAds, public LocalAds {
public:
    void SetMetaData(const std::string& category, const std::string& key,
                     const std::string& value) override;
    /// Empty when it was never set.
    std::string MetaData(const std::string& category, const std::string& key) const;

    void Initialize(const std::string& gameId, std::vector<Placement> offered) override;
    bool IsInitialized() const override { return !placements.empty(); }
    bool IsReady(const std::string& placement = {}) const override;
    void Show(const std::string& placement, std::function<void(AdEnd)> result = {}) override;
    bool IsShowing() const override { return LocalAds::IsShowing(); }

private:
    const std::string& NameOf(const std::string& placement) const;

    std::map<std::string, std::string> metaData;
    std::vector<Placement> placements;
};

}  // namespace platform
