#pragma once

#include <map>
#include <vector>

#include "content/shop/Showroom.h"
#include "game/Prelude.h"

namespace Corvane::Shop {
class ShopPanel;
}

namespace content {

/// What a shop screen offers to the screens around it.
struct ShopScreen {
    Object& root;
    /// The frames that mark the chosen tab and the chosen entry.
    UiRect& tipsTarget;
    UiRect& itemsTarget;
    /// By weapon id: the tab of its page, and its entry.
    std::map<int, std::pair<Ref<Button>, Ref<Button>>> weaponButtons;
    /// The entries of the unlock-all bundle and of the no-ads item, each with a UiGroup.
    UiRect& unlockEntry;
    UiRect& noAdEntry;
};

/// Builds the shop's sheet on `canvas` with every page of the catalogue, puts each item's preview
/// in `room`, and sets every field of `shop` but those that only one shop has.
ShopScreen AddShopScreen(UiRect& canvas, Corvane::Shop::ShopPanel& shop, shop::Showroom& room,
                         const std::vector<MaterialPtr>& outfits);

}  // namespace content
