/*
 * Pictures the city from fixed viewpoints through one day and night and into the next morning. The
 * clock only moves forward between groups of pictures, so the order of the calls decides the light
 * in each. The time in a picture's name is a mere label, and must be kept in step with the last
 * PassTimeUntil by hand.
 */
#include "game/profile/SaveKeys.h"
#include "lab/CitySet.h"
#include "platform/render/Environment.h"

namespace lab {
namespace {

using namespace content;

constexpr float kFieldOfView = 58;
constexpr float kAerialHazeMetres = 2200;

constexpr places::Viewpoint kCloseUps[]{
    {"house", {-172, 3, 4}, {-156, 4, 30}},
    {"shops", {-126, 2, -4}, {-118, 4, 12}},
    {"police", {250, 3, -6}, {236, 5, 24}},
    {"garage", {190, 3, -156}, {214, 3, -144}},
    {"repair-shop", {-104, 3, -100}, {-120, 3, -72}},
    {"old-street", {-100, 2.2f, 300}, {-92, 7, 380}},
    {"church", {-186, 3, 214}, {-236, 14, 240}},
    {"hotels", {-20, 3, -398}, {60, 12, -366}},
    {"harbour", {520, 22, -40}, {440, 6, -130}},
    {"rooftops", {-78, 32, 9}, {30, 45, 20}},
    {"gardens", {-400, 40, -120}, {-290, 0, -60}},
    {"tiled-roofs", {-110, 22, 300}, {-150, 8, 350}},
    {"flat-roofs", {190, 38, 100}, {240, 10, 150}},
    {"pier", {2, 2.4f, -380}, {0, 12, -500}},
    {"windmill", {-300, 5, -236}, {-372, 8, -244}},
    {"square", {-8, 4, -22}, {-50, 6, 14}},
    {"old-harbour", {-20, 30, 500}, {-80, 0, 360}},
};

// Looks along -x and about 5 degrees upwards: 31 metres of rise over some 340 of distance. The
// sunrise view looks the other way, along +x.
constexpr places::Viewpoint kSunset{"sunset", {-60, 5, -438}, {-400, 36, -470}};
constexpr places::Viewpoint kSunrise{"sunrise", {-330, 30, 10}, {0, 50, -70}};
constexpr places::Viewpoint kMoon{"moon", {-300, 3, 380}, {-372, 44, 340}};

// Does not set the clock: `time` goes into the file name alone. The saved render distance is
// passed on, so these views reach as far as the player's setting.
void Shoot(Studio& studio, std::string_view time, const places::Viewpoint& view) {
    studio.ShootFrom(fmt::format("city-{}-{}", time, view.name), view.eye, view.target,
                     kFieldOfView, Corvane::save::kRenderDistance.Get());
}

void ShootFromTheAir(Studio& studio, std::string_view time) {
    // A reference into the live environment, so the change takes effect at once and has to be
    // undone after the picture. Otherwise the views that follow would get the aerial haze too.
    float& haze = Environment::Current().hazeDistance;
    const float usual = std::exchange(haze, kAerialHazeMetres);
    studio.ShootFrom(fmt::format("city-{}-air", time), places::kFromTheAir.eye,
                     places::kFromTheAir.target);
    haze = usual;
}

void ShootDistricts(Studio& studio, std::string_view time) {
    for (const places::Viewpoint& view : places::kViewpoints) Shoot(studio, time, view);
    ShootFromTheAir(studio, time);
}

// The day group comes first, at the hour at which EnterCity leaves the clock. The close-ups are
// taken by day only.
void ShootCity(Studio& studio) {
    EnterCity(studio);
    ShootDistricts(studio, "day");
    for (const places::Viewpoint& view : kCloseUps) Shoot(studio, "day", view);

    PassTimeUntil(studio, 18);
    Shoot(studio, "evening", places::kViewpoints[0]);
    // Hours are decimal: 19.2 is 19:12, and 20.2 is 20:12.
    PassTimeUntil(studio, 19.2f);
    Shoot(studio, "dusk", places::kViewpoints[0]);
    Shoot(studio, "dusk", kSunset);
    ShootFromTheAir(studio, "dusk");
    PassTimeUntil(studio, 20.2f);
    Shoot(studio, "twilight", places::kViewpoints[0]);

    PassTimeUntil(studio, 23);
    ShootDistricts(studio, "night");
    // Hours past midnight go on counting from 24, so that the target stays ahead of the 23 before
    // it: 24 + 4.1 is 04:06 on the next day. The last two stops are 05:24 and 06:48.
    PassTimeUntil(studio, 24 + 4.1f);
    Shoot(studio, "night", kMoon);
    PassTimeUntil(studio, 24 + 5.4f);
    Shoot(studio, "dawn", kMoon);
    PassTimeUntil(studio, 24 + 6.8f);
    Shoot(studio, "dawn", kSunrise);
}

const Subject kCity{"city", ShootCity};

}  // namespace
}  // namespace lab
