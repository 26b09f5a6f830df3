/*
 * Hangs each bunting line of the plan as a sagging row of triangular pennants, placed in the area
 * that holds the line's start.
 */
#include "content/city/buildings/Buildings.h"

namespace content::city {
namespace {

constexpr int kPennants = 18;
constexpr float kSag = 0.9f;
constexpr float kPennantDrop = 0.75f;

void Hang(const Mason& mason, const Bunting& line) {
    const auto point = [&](float pennant) {
        const float t = pennant / kPennants;
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the line drops 0.9 m in the
        // middle.
        return Lerp(line.from, line.to, t) - kUp * (4 * kSag * t * (1 - t));
    };
    for (int i = 0; i < kPennants; ++i) {
        const Vec3 tip = point(i + 0.5f) - kUp * kPennantDrop;
        const Color color = Lerp(colors::kAccents[i * 5 % colors::kAccents.size()], kWhite, 0.2f);
        mason.Face({point(i), tip, point(i + 1)}, color);
        // The same triangle in reverse order, so that the pennant shows from behind too.
        mason.Face({point(i + 1), tip, point(i)}, color);
    }
}

}  // namespace

void HangBunting(const Plan& plan, CityGeometry& geometry) {
    for (const Bunting& line : plan.bunting) {
        Hang(Mason{geometry.AreaAt(FromAbove(line.from))}.Near(), line);
    }
}

}  // namespace content::city
