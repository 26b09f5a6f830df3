/*
 * Keeps every offered placement in stock: `Initialize` asks for the first loads, and each `Show`
 * that takes an advert asks for the next. An empty name stands for the first placement throughout.
 */
#include "platform/online/LocalPlacementAds.h"

#include <algorithm>

namespace platform {

void LocalPlacementAds::SetMetaData(const std::string& category, const std::string& key,
                                    const std::string& value) {
    // Category and key share one map, joined by a dot: "privacy" and "consent" become
    // "privacy.consent".
    metaData[category + '.' + key] = value;
}

std::string LocalPlacementAds::MetaData(const std::string& category, const std::string& key) const {
    const auto found = metaData.find(category + '.' + key);
    return found == metaData.end() ? std::string{} : found->second;
}

void LocalPlacementAds::Initialize(const std::string& /*gameId*/, std::vector<Placement> offered) {
    placements = std::move(offered);
    for (const Placement& placement : placements) Load(placement.name, placement.kind);
}

bool LocalPlacementAds::IsReady(const std::string& placement) const {
    return IsInitialized() && Has(NameOf(placement));
}

void LocalPlacementAds::Show(const std::string& placement, std::function<void(AdEnd)> result) {
    const std::string& name = NameOf(placement);
    if (!IsInitialized() || !Take(name)) {
        // Put off to the next tick, as `Present` does, so `result` never runs inside this call.
        if (result) Later([result] { result(AdEnd::Failed); });
        return;
    }
    const AdKind kind = KindOf(name);
    // After `Take`, since a slot still in stock ignores the request, and before `Present`, so the
    // slot refills even if this advert fails.
    Load(name, kind);
    Present(kind, result);
}

const std::string& LocalPlacementAds::NameOf(const std::string& placement) const {
    // With nothing offered there is no first placement to refer to, so the empty name comes back.
    if (!placement.empty() || placements.empty()) return placement;
    return placements.front().name;
}

}  // namespace platform
