/*
 * Turns constant tables of guns, gear, outfits and specials into the pages of the shop. Each row
 * passes through a function that fills a new shared record, which describes the item for sale, and
 * wraps it in an `Offer` with what the preview and the list entry need. `ShopPages` puts the pages
 * together in a fixed order, then adds the eye laser and the outfits, which do not come through
 * the table helper. Every call makes new records, so two results share none.
 */
#include "content/shop/ShopCatalogue.h"

#include "content/art/people/Looks.h"
#include "content/weapons/Catalogue.h"
#include "services/shop/ItemTable.h"

namespace content::shop {
namespace {

using namespace Corvane::Shop;
namespace wid = Corvane::weapon_id;

// Joins two numberings: `item` is the shop's id and `weapon` the id in the weapon catalogue. Both
// must be known to their lookups, as `WeaponOffer` dereferences the results unchecked. `damage`
// and `rof` lie between 0 and 1 in these tables and are only copied into the shop's record here.
struct Gun {
    int item;
    int weapon;
    const char* name;
    float cost;
    float refill;
    float damage;
    float rof;
};

// A first pistol takes a few minutes of jobs; the heavy guns an evening.
// clang-format off
constexpr Gun kPistols[]{
    {0, wid::kPistol,   "Pistol",          300,  40, 0.2f, 0.35f},
    {1, wid::kRevolver, "Revolver",        700,  60, 0.5f, 0.15f},
    {2, wid::kUzi,      "Micro SMG",       900,  90, 0.15f, 0.85f},
    {3, wid::kScorp,    "Machine pistol", 1100, 100, 0.18f, 0.95f},
};
// Item numbers run on from table to table, 0 to 12, so no two guns share one. The order of the
// rows is the order on the page.
constexpr Gun kRifles[]{
    {4, wid::kApc9,     "SMG",            1500, 120, 0.25f, 0.8f},
    {5, wid::kShotgun,  "Shotgun",        1800, 110, 0.75f, 0.12f},
    {6, wid::kAk47,     "Assault rifle",  2600, 180, 0.45f, 0.65f},
    {7, wid::kM16,      "Carbine",        2400, 170, 0.35f, 0.72f},
    {8, wid::kSniper,   "Sniper rifle",   3500, 200, 0.95f, 0.1f},
};
constexpr Gun kHeavy[]{
    {9,  wid::kGrenade, "Grenade",        1200, 250, 0.8f, 0.1f},
    {10, wid::kFlame,   "Flamethrower",   5000, 400, 0.6f, 1.0f},
    {11, wid::kMinigun, "Minigun",        9000, 600, 0.5f, 1.0f},
    {12, wid::kRpg,     "Rocket launcher",7000, 800, 1.0f, 0.05f},
};
// clang-format on

Offer WeaponOffer(const Gun& gun) {
    // A new record for each gun. The offer shares ownership of it, so copies of the offer refer to
    // the same record.
    auto record = std::make_shared<WeaponShopSrpt>();
    record->name = gun.name;
    record->id = gun.item;
    record->cost = gun.cost;
    record->weapID = gun.weapon;
    const WeaponRow row = *WeaponRowOf(gun.item);
    record->ammoImageID = row.picture;
    record->damage = gun.damage;
    record->rof = gun.rof;
    const int magazine = WeaponById(gun.weapon)->magazineAmmo;
    // `count` means magazines or single rounds, as the row says. With a count of 3 and a magazine
    // of 30, a refill is 90 rounds if it counts magazines and 3 if not.
    const int rounds = row.magazines ? row.count * magazine : row.count;
    record->amountAmmo = static_cast<float>(rounds);
    record->costAmmo = gun.refill;
    return {record, Look::Weapon, gun.weapon, Icon::Fire,
            fmt::format("{} rounds a refill", rounds)};
}

// Made by hand because it has no refill: nothing is looked up for it, and the ammunition's amount
// and cost stay at the record's defaults.
Offer EyeLaser() {
    auto record = std::make_shared<WeaponShopSrpt>();
    record->name = "Eye laser";
    record->id = item_id::kEyeLaser;
    record->cost = 15'000;
    record->weapID = wid::kLaser;
    record->ammoImageID = 2;
    record->damage = 0.7f;
    record->rof = 1;
    // Marks the weapon as one that needs no ammunition, in place of a refill's size and price.
    record->withoutAmmo = true;
    return {record, Look::LaserHero, wid::kLaser, Icon::Eye, "Never runs dry"};
}

// The rows are filled by position, so the two fields with defaults come last and most rows leave
// them out. A row that needs `variant` must write `real` as well, as the jetpacks do.
struct Stats {
    int item;
    const char* name;
    float cost;
    const char* description;
    Look look;
    Icon icon;
    const char* tagline;
    bool real = false;
    int variant = 0;
};

// clang-format off
constexpr Stats kGear[]{
    {item_id::kHeal, "First aid", 150,
     "Patches you up to full health at once.", Look::MedicalKit, Icon::Plus, "Full health"},
    {item_id::kArmor, "Body armour", 250,
     "A full vest. It takes the hits before your health does.", Look::Vest, Icon::Shield,
     "Full armour"},
    {item_id::kHealthUp, "Tougher", 1200,
     "Ten more points of health for good, up to 200.", Look::Heart, Icon::Heart, "+10 health"},
    {item_id::kStaminaUp, "Stamina", 900,
     "Sprint for longer: a tenth more stamina for good, up to twice the first.", Look::Stamina,
     Icon::Bolt, "+10% stamina"},
    {item_id::kFirstJetpack, "Rocket pack", 6000,
     "Twin rockets on your back. It waits at home; walk up to it to strap it on.", Look::Jetpack,
     Icon::Jetpack, "Fly over the roofs", false, 0},
    {item_id::kLastJetpack, "Jet wing", 9000,
     "A swept wing with a turbine under each half. It waits at home.", Look::Jetpack,
     Icon::Jetpack, "Faster, steadier", false, 1},
    {item_id::kTank, "Tank", 40'000,
     "Your own battle tank, parked by your home for good.", Look::Tank, Icon::Tank,
     "Parked at home"},
};
// In these rows the cost is 0 and `real` is set. The last number of a cash row is how many bundles
// of notes the preview shows, not a measure of the sum: 100,000 shows 5. The sums stand only in
// the names; the record gets the item's id and no amount.
constexpr Stats kSpecials[]{
    {item_id::kUnlockAll, "Everything", 0,
     "Every weapon with ammunition, the tank, both jetpacks, every outfit, full health and "
     "armour, no harm from anyone, no adverts and a million.", Look::Bundle, Icon::Chest,
     "The whole shop", true},
    {item_id::kNoAds, "No adverts", 0, "Turns the adverts off for good.", Look::NoAds,
     Icon::Video, "For good", true},
    {item_id::kMoney2K, "2,000", 0, "A gift from the city bank. It turns the adverts off too.",
     Look::Cash, Icon::Coins, "Cash gift", true, 1},
    {item_id::kMoney5K, "5,000", 0, "A gift from the city bank. It turns the adverts off too.",
     Look::Cash, Icon::Coins, "Cash gift", true, 2},
    {item_id::kMoney10K, "10,000", 0, "A gift from the city bank. It turns the adverts off too.",
     Look::Cash, Icon::Coins, "Cash gift", true, 3},
    {item_id::kMoney100K, "100,000", 0,
     "A gift from the city bank. It turns the adverts off too.", Look::Cash, Icon::Coins,
     "Cash gift", true, 5},
};
// clang-format on

Offer StatsOffer(const Stats& stats) {
    // Serves gear and specials alike. The offer's colours are left unset, so the icon keeps the
    // theme's.
    auto record = std::make_shared<StatsShopSrpt>();
    record->name = stats.name;
    record->id = stats.item;
    record->cost = stats.cost;
    record->description = stats.description;
    record->real = stats.real;
    return {record, stats.look, stats.variant, stats.icon, stats.tagline};
}

struct Outfit {
    const char* name;
    float cost;
    const char* tagline;
};

// A row's place is the outfit's number. It gives the item id, the look of the hero and the place
// in the caller's list of materials, so moving a row changes all three.
constexpr Outfit kOutfits[]{{"Sunset", 0, "Blue laser"},
                            {"Night runner", 1500, "Red laser"},
                            {"Ranger", 3000, "Green laser"},
                            {"Racer", 5000, "Keeps the laser"}};

// `set` must be a valid row of `kOutfits`, as it is not checked here. `cloth` may be null and is
// stored as it is.
Offer OutfitOffer(int set, const MaterialPtr& cloth) {
    auto record = std::make_shared<ClothShopSrpt>();
    record->name = kOutfits[set].name;
    // The ids of the outfits must be consecutive: set 2 is `kFirstOutfit` + 2.
    record->id = item_id::kFirstOutfit + set;
    record->cost = kOutfits[set].cost;
    record->cloth = cloth;
    // The entry's colours come from the same look as the hero in the preview, so the two agree:
    // first the top for the disc, then the trim for the icon.
    const PersonPaint paint = looks::Hero(set).paint;
    return {record,
            Look::Hero,
            set,
            Icon::Shirt,
            kOutfits[set].tagline,
            std::pair{paint.top, paint.trim}};
}

// The row type is deduced from both the table and the function, so a table paired with a maker for
// other rows does not compile. The offers keep the table's order.
template <class Row, std::size_t N>
std::vector<Offer> Offers(const Row (&rows)[N], Offer (*make)(const Row&)) {
    std::vector<Offer> offers;
    for (const Row& row : rows) offers.push_back(make(row));
    return offers;
}

}  // namespace

std::vector<Page> ShopPages(const std::vector<MaterialPtr>& outfits) {
    // The places matter: the code below reaches into pages 2 and 4 by number, and `kSpecialsPage`
    // in the header names page 5. A page put in or moved means changing those numbers too.
    std::vector<Page> pages{{"Pistols", Icon::Fire, Offers(kPistols, WeaponOffer)},
                            {"Rifles", Icon::Aim, Offers(kRifles, WeaponOffer)},
                            {"Heavy", Icon::Skull, Offers(kHeavy, WeaponOffer)},
                            {"Gear", Icon::Shield, Offers(kGear, StatsOffer)},
                            {"Outfits", Icon::Shirt, {}},
                            {"Specials", Icon::Gift, Offers(kSpecials, StatsOffer)}};
    // The laser goes to the end of the heavy weapons.
    pages[2].offers.push_back(EyeLaser());
    // All four outfits are offered even if fewer materials come in. With two materials, sets 2 and
    // 3 get a null cloth instead of a read past the end.
    for (int set = 0; set < std::ssize(kOutfits); ++set) {
        pages[4].offers.push_back(
            OutfitOffer(set, set < std::ssize(outfits) ? outfits[set] : nullptr));
    }
    return pages;
}

}  // namespace content::shop
