/*
 * Gives the sky's colours at a time of day by blending between a short list of keys. SkyColorsAt
 * finds the two keys around the lateness and mixes their seven colours by the same share. Morning
 * and evening look alike, since lateness tells only how far the time is from noon.
 */
#include "content/city/sky/SkyColors.h"

namespace content::city {
namespace {

struct Key {
    float lateness;
    SkyColors colors;
};

constexpr SkyColors kDay{.zenith = Color::Hex(0x3485E0),
                         .low = Color::Hex(0x86C6F4),
                         .horizon = Color::Hex(0xCDE8F8),
                         .cloud = kWhite,
                         .sunlight = {1, 0.92f, 0.7f},
                         .skyLight = {0.66f, 0.71f, 0.83f},
                         .groundLight = {0.56f, 0.56f, 0.63f}};
constexpr SkyColors kGolden{.zenith = Color::Hex(0x4A82CF),
                            .low = Color::Hex(0xB4C6DE),
                            .horizon = Color::Hex(0xFCDDB0),
                            .cloud = Color::Hex(0xFFEBD0),
                            .sunlight = {1.3f, 0.95f, 0.5f},
                            .skyLight = {0.68f, 0.67f, 0.77f},
                            .groundLight = {0.54f, 0.5f, 0.58f}};
// Light colours may go above 1, as the red does here and in the golden hour; they are strengths,
// not just tints.
constexpr SkyColors kSunset{.zenith = Color::Hex(0x4A58A8),
                            .low = Color::Hex(0xE592A0),
                            .horizon = Color::Hex(0xFFB680),
                            .cloud = Color::Hex(0xFFBFA8),
                            .sunlight = {1.6f, 0.85f, 0.35f},
                            .skyLight = {0.64f, 0.56f, 0.7f},
                            .groundLight = {0.48f, 0.41f, 0.54f}};
constexpr SkyColors kTwilight{.zenith = Color::Hex(0x222C6E),
                              .low = Color::Hex(0x6E54A0),
                              .horizon = Color::Hex(0xC47C94),
                              .cloud = Color::Hex(0xA078AE),
                              .sunlight = {1, 0.6f, 0.55f},
                              .skyLight = {0.48f, 0.46f, 0.68f},
                              .groundLight = {0.36f, 0.33f, 0.5f}};
constexpr SkyColors kNight{.zenith = Color::Hex(0x0A1236),
                           .low = Color::Hex(0x1A2C66),
                           .horizon = Color::Hex(0x2F4682),
                           .cloud = Color::Hex(0x3C5090),
                           .sunlight = {0.42f, 0.52f, 0.7f},
                           .skyLight = {0.39f, 0.46f, 0.69f},
                           .groundLight = {0.3f, 0.33f, 0.5f}};

// Lateness must rise from key to key, as the search relies on it. Day and night stand twice so
// that they hold for a while: night is full from 0.85, which is 22:12, until 1:48.
constexpr Key kKeys[]{{0, kDay},          {0.28f, kDay},   {0.5f, kGolden}, {0.65f, kSunset},
                      {0.76f, kTwilight}, {0.85f, kNight}, {1, kNight}};

}  // namespace

SkyColors SkyColorsAt(float lateness) {
    // Starting at the second key leaves one before it, and the search stops at the last, so a
    // lateness out of range still finds a pair. For 0.575 the pair is golden and sunset, and the
    // share is 0.075 / 0.15, one half.
    const Key* to = &kKeys[1];
    while (to->lateness < lateness && to + 1 != std::end(kKeys)) ++to;
    const Key* from = to - 1;
    const float share = InverseLerp(from->lateness, to->lateness, lateness);
    const auto blend = [&](Color SkyColors::*color) {
        return Lerp(from->colors.*color, to->colors.*color, share);
    };
    return {blend(&SkyColors::zenith),     blend(&SkyColors::low),      blend(&SkyColors::horizon),
            blend(&SkyColors::cloud),      blend(&SkyColors::sunlight), blend(&SkyColors::skyLight),
            blend(&SkyColors::groundLight)};
}

}  // namespace content::city
