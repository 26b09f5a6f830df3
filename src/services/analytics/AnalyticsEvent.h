/*
 * Gathers the names of the game's analytics events and passes them to the platform's analytics
 * through one static call. Callers pair the two, as GunShop does with `Send(BUYING_TANK)`, and
 * need no object, since the struct has no state of its own. The constants are views of string
 * literals, which live as long as the program, so a name can be kept or passed on without copying.
 * Renaming a constant changes only the code, while editing its string changes the name that is
 * reported.
 */
#pragma once

#include <string_view>

#include "platform/online/Analytics.h"

/// The names under which the game reports what the player does.
struct AnalyticsEvent {
    // Accepts any text, not just the constants below, so a mistyped literal compiles and is sent
    // as it stands; using a constant lets the compiler catch the slip.
    static void Send(std::string_view name) { platform::Analytics::Send(name); }

    // In this block the string is the constant's name in lower case, so `AK47` reports as "ak47".
    static constexpr std::string_view PISTOL = "pistol";
    static constexpr std::string_view REVOLVER = "revolver";
    static constexpr std::string_view UZI = "uzi";
    static constexpr std::string_view SCORP = "scorp";
    static constexpr std::string_view APC9 = "apc9";
    static constexpr std::string_view SHOTGUN = "shotgun";
    static constexpr std::string_view AK47 = "ak47";
    static constexpr std::string_view M16 = "m16";
    static constexpr std::string_view SNIPER = "sniper";
    static constexpr std::string_view GRANEDE = "granede";
    static constexpr std::string_view FLAME = "flame";
    static constexpr std::string_view MINIGUN = "minigun";
    static constexpr std::string_view RPG = "rpg";
    static constexpr std::string_view LASER = "laser";

    // The weapon's own string plus "_ammo": "uzi" becomes "uzi_ammo". LASER is the one weapon
    // above without such a partner.
    static constexpr std::string_view PISTOL_AMMO = "pistol_ammo";
    static constexpr std::string_view REVOLVER_AMMO = "revolver_ammo";
    static constexpr std::string_view UZI_AMMO = "uzi_ammo";
    static constexpr std::string_view SCORP_AMMO = "scorp_ammo";
    static constexpr std::string_view APC9_AMMO = "apc9_ammo";
    static constexpr std::string_view SHOTGUN_AMMO = "shotgun_ammo";
    static constexpr std::string_view AK47_AMMO = "ak47_ammo";
    static constexpr std::string_view M16_AMMO = "m16_ammo";
    static constexpr std::string_view SNIPER_AMMO = "sniper_ammo";
    static constexpr std::string_view GRANEDE_AMMO = "granede_ammo";
    static constexpr std::string_view FLAME_AMMO = "flame_ammo";
    static constexpr std::string_view MINIGUN_AMMO = "minigun_ammo";
    static constexpr std::string_view RPG_AMMO = "rpg_ammo";

    static constexpr std::string_view HEAL = "heal";
    static constexpr std::string_view ARMOR = "armor";
    static constexpr std::string_view HEALTH_UP = "health_up";
    static constexpr std::string_view STAMINA_UP = "stamina_up";
    static constexpr std::string_view CLOTHES_1 = "clothes_1";
    static constexpr std::string_view CLOTHES_2 = "clothes_2";
    static constexpr std::string_view CLOTHES_3 = "clothes_3";
    // GunShop::PlaceTank sends this only when its `bought` argument is true, after the tank has
    // been taken and the map redrawn; placing a tank without buying it reports nothing.
    static constexpr std::string_view BUYING_TANK = "buying_tank";
    static constexpr std::string_view JETPACK_1 = "jetpack_1";
    static constexpr std::string_view JETPACK_2 = "jetpack_2";

    // The mission's part keeps its capitals inside the string, as in "mis_BattleHelic_start", so a
    // name built by putting the constant in lower case would not match. Each mission here has a
    // start and an end.
    static constexpr std::string_view MIS_Snipers_START = "mis_Snipers_start";
    static constexpr std::string_view MIS_Snipers_END = "mis_Snipers_end";
    static constexpr std::string_view MIS_BattleHelic_START = "mis_BattleHelic_start";
    static constexpr std::string_view MIS_BattleHelic_END = "mis_BattleHelic_end";
    static constexpr std::string_view MIS_Tanks_START = "mis_Tanks_start";
    static constexpr std::string_view MIS_Tanks_END = "mis_Tanks_end";
    static constexpr std::string_view MIS_ItemsOnRoof_START = "mis_ItemsOnRoof_start";
    static constexpr std::string_view MIS_ItemsOnRoof_END = "mis_ItemsOnRoof_end";
    static constexpr std::string_view MIS_Platforming_START = "mis_Platforming_start";
    static constexpr std::string_view MIS_Platforming_END = "mis_Platforming_end";
    static constexpr std::string_view MIS_Jetpack_START = "mis_Jetpack_start";
    static constexpr std::string_view MIS_Jetpack_END = "mis_Jetpack_end";

    // These two jobs pair START with COMPLETE, where the missions above pair it with END.
    static constexpr std::string_view TAXI_START = "taxi_start";
    static constexpr std::string_view TAXI_COMPLETE = "taxi_complete";
    static constexpr std::string_view CARGO_START = "cargo_start";
    static constexpr std::string_view CARGO_COMPLETE = "cargo_complete";
    // Two names for free money, so that reports can tell the game from the menu.
    static constexpr std::string_view FREE_MONEY_GAME = "free_money_game";
    static constexpr std::string_view FREE_MONEY_MENU = "free_money_menu";
    static constexpr std::string_view DOUBLE_MONEY = "double_money";

    // Only three of the six missions above have a death name of their own; ItemsOnRoof,
    // Platforming and Jetpack have none.
    static constexpr std::string_view MIS_Snipers_DEATH = "mis_Sniper_death";
    static constexpr std::string_view MIS_BattleHelic_DEATH = "mis_BattleHelic_death";
    static constexpr std::string_view MIS_Tanks_DEATH = "mis_Tanks_death";
    // From here "death" comes first and the circumstance follows. The order carries meaning:
    // DEATH_FROM_PEOPLE and PEOPLE_DEATH, further down, are separate events with separate strings.
    static constexpr std::string_view DEATH_FROM_WATER = "death_from_water";
    static constexpr std::string_view DEATH_IN_CAR = "death_in_car";
    static constexpr std::string_view DEATH_IN_HELICOPTER = "death_in_helicopter";
    static constexpr std::string_view DEATH_WITHOUT_MIS = "death_without_mis";
    static constexpr std::string_view DEATH_FROM_POLICE = "death_from_police";
    static constexpr std::string_view DEATH_FROM_PEOPLE = "death_from_people";
    static constexpr std::string_view DEATH_FROM_EXPLOSION = "death_from_explosion";

    static constexpr std::string_view WEAPON_BUTTON = "weapon_button";
    static constexpr std::string_view MAP_BUTTON = "map_button";
    static constexpr std::string_view PEOPLE_DEATH = "people_death";
    static constexpr std::string_view POLICE_DEATH = "police_death";
    static constexpr std::string_view BANDITS_DEATH = "bandits_death";
    // The five names from here on end in "_btn", while WEAPON_BUTTON and MAP_BUTTON spell the word
    // out, in the constant and the string alike.
    static constexpr std::string_view SETTINGS_BTN = "settings_btn";
    static constexpr std::string_view FACEBOOK_BTN = "facebook_btn";
    static constexpr std::string_view VKONTAKTE_BTN = "vkontakte_btn";
    static constexpr std::string_view RATEGAME_BTN = "rategame_btn";
    static constexpr std::string_view MOREGAME_BTN = "moregame_btn";
};
