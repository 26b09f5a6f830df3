#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/screens/icons/Icons.h"
#include "services/shop/ShopItems.h"

namespace content::shop {

/// What the preview of an item shows.
enum class Look {
    Weapon,
    Hero,
    LaserHero,
    MedicalKit,
    Vest,
    Heart,
    Stamina,
    Cash,
    NoAds,
    Bundle,
    Tank,
    Jetpack
};

/// An item of the catalogue as both shops offer it.
struct Offer {
    Corvane::Shop::ItemPtr item;
    Look look;
    /// The weapon, outfit, jetpack or number of banknote bundles that the preview shows.
    int variant = 0;
    /// For entries that are not weapons.
    Icon icon = Icon::Star;
    /// A short line under the entry's name.
    std::string tagline;
    /// An outfit's icon is painted in its own colours: the disc in the jacket's, the icon in the
    /// trim's. Others keep the theme's.
    std::optional<std::pair<Color, Color>> colours;
};

struct Page {
    std::string name;
    Icon icon;
    std::vector<Offer> offers;
};

/// Pistols, rifles, heavy weapons, gear, outfits and, last, the money packs and bundles.
/// `outfits` are the hero's four materials.
std::vector<Page> ShopPages(const std::vector<MaterialPtr>& outfits);

/// The page where the shop opens when money packs are offered.
inline constexpr int kSpecialsPage = 5;

}  // namespace content::shop
