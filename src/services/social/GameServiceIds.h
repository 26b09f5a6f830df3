/*
 * Names the text ids under which scores and achievements are sent to the game-services client.
 * Each constant is a view of a string literal, so it lasts as long as the program and can be
 * handed on without a copy; SocialInstance makes a std::string of an id only for what its
 * callbacks log. The rows of GameServicesScreens hold their ids as strings of their own, so a text
 * changed here has to be changed there too if both are to name the same entry.
 */
#pragma once

#include <string_view>

/// The leaderboards and achievements of the game's store listing.
struct GameServiceIds {
    // Counts whole kilometres. DriveVehicle sends a float, which SocialInstance cuts towards zero,
    // so 1950 m leaves as 1.95 and is reported as 1.
    static constexpr std::string_view leaderboard_total_mileage = "board.total_mileage";
    static constexpr std::string_view leaderboard_ruthless = "board.ruthless";
    static constexpr std::string_view leaderboard_auto_theft_account = "board.auto_theft_account";

    static constexpr std::string_view achievement_no_police = "achievement.no_police";
    static constexpr std::string_view achievement_auto_theft = "achievement.auto_theft";
    static constexpr std::string_view achievement_secret_15_objects =
        "achievement.secret_15_objects";
    static constexpr std::string_view achievement_transporter = "achievement.transporter";
    static constexpr std::string_view achievement_taxi_driver = "achievement.taxi_driver";

    // Listed in the store, but nothing in the game earns them.
    static constexpr std::string_view achievement_mission_auto_theft_1 =
        "achievement.mission_auto_theft_1";
    static constexpr std::string_view achievement_mission_auto_theft_2 =
        "achievement.mission_auto_theft_2";
    static constexpr std::string_view achievement_mission_rocket = "achievement.mission_rocket";
    static constexpr std::string_view achievement_mission_sniper = "achievement.mission_sniper";
    static constexpr std::string_view achievement_mission_shooter = "achievement.mission_shooter";
    static constexpr std::string_view achievement_mission_rembo = "achievement.mission_rembo";
    static constexpr std::string_view achievement_mission_tank_gunship =
        "achievement.mission_tank_gunship";
    static constexpr std::string_view achievement_mission_helicopter_gunship =
        "achievement.mission_helicopter_gunship";
    static constexpr std::string_view achievement_karmageddon = "achievement.karmageddon";
    static constexpr std::string_view achievement_transporter_truck =
        "achievement.transporter_truck";
    static constexpr std::string_view achievement_bloody_party = "achievement.bloody_party";
    static constexpr std::string_view achievement_wasted = "achievement.wasted";
    static constexpr std::string_view achievement_best_driver = "achievement.best_driver";
};
