#pragma once

#include <memory>
#include <string>

#include "game/Prelude.h"
#include "platform/render/Material.h"

namespace Corvane::Shop {

/// One entry of the catalogue that both shops sell. Its `id`, not its kind, decides what a
/// purchase grants (`ItemTable.h`).
struct ItemShopSrpt {
    virtual ~ItemShopSrpt() = default;

    /// The title above the preview.
    std::string name;
    int id = 0;
    /// In game money. Charged as its whole part.
    float cost = 0;
};

struct ClothShopSrpt : ItemShopSrpt {
    /// Worn on every slot of the preview, and of the hero once put on.
    MaterialPtr cloth;
};

struct StatsShopSrpt : ItemShopSrpt {
    std::string description;
    /// Offered through a button of its own in place of the buy button.
    bool real = false;
};

struct WeaponShopSrpt : ItemShopSrpt {
    int weapID = 0;
    /// 0 light, 1 middle, 2 heavy.
    int ammoImageID = 0;
    /// From 0 to 1, for the two bars.
    float damage = 0;
    float rof = 0;
    /// Rounds that a refill gives, only shown.
    float amountAmmo = 0;
    /// The price of a refill once the weapon is owned.
    float costAmmo = 0;
    /// Has no refill: once owned there is nothing more to sell.
    bool withoutAmmo = false;
};

using ItemPtr = std::shared_ptr<const ItemShopSrpt>;

/// An entry of a shop: the item, and what the preview shows while it is selected.
struct ItemShop {
    ItemPtr item;
    Ref<Object> model;
};

/// The whole part of a price, as it is charged.
inline int Price(float cost) {
    return static_cast<int>(cost);
}

}  // namespace Corvane::Shop
