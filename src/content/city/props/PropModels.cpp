/*
 * Builds each kind of prop in each of its variants once, and hands out references into that one
 * table. A caller may pass a running number as the variant, such as a prop's index in the plan.
 */
#include "content/city/props/PropModels.h"

namespace content::city {
namespace {

// The count rests on Barrel being the last kind. A kind added after it would have no models, and
// at() would throw.
constexpr int kKinds = static_cast<int>(PropKind::Barrel) + 1;

PropModel Make(PropKind kind, int variant) {
    switch (kind) {
        case PropKind::RoundTree: return RoundTreeModel(variant);
        case PropKind::Poplar: return PoplarModel(variant);
        case PropKind::Pine: return PineModel(variant);
        case PropKind::BlossomTree: return BlossomTreeModel(variant);
        case PropKind::Palm: return PalmModel(variant);
        case PropKind::Bush: return BushModel(variant);
        case PropKind::StreetLamp: return StreetLampModel();
        case PropKind::Lantern: return LanternModel();
        case PropKind::TrafficLight: return TrafficLightModel();
        case PropKind::Hydrant: return HydrantModel();
        case PropKind::Bin: return BinModel(variant);
        case PropKind::Bench: return BenchModel();
        case PropKind::NewsBox: return NewsBoxModel(variant);
        case PropKind::Parasol: return ParasolModel(variant);
        case PropKind::Barrel: break;
    }
    return BarrelModel(variant);
}

}  // namespace

const PropModel& ModelOf(PropKind kind, int variant) {
    static const std::vector<PropModel> models = [] {
        std::vector<PropModel> all;
        for (int i = 0; i < kKinds * kPropVariants; ++i) {
            all.push_back(Make(static_cast<PropKind>(i / kPropVariants), i % kPropVariants));
        }
        return all;
    }();
    // The table runs kind by kind, so with three variants, kind 2 and variant 7 give 2 * 3 + 7 % 3
    // = 7.
    return models.at(static_cast<int>(kind) * kPropVariants + variant % kPropVariants);
}

}  // namespace content::city
