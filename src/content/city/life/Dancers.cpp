/*
 * Sets four dancers in a ring round the middle of the dance floor, men and women by turns, a
 * quarter turn apart.
 */
#include "content/city/life/Dancers.h"

#include "content/art/people/Looks.h"
#include "content/city/Places.h"
#include "content/templates/People.h"

namespace content {
namespace {

constexpr int kCouples = 2;
/// From the middle of the dance floor, in metres.
constexpr float kRingRadius = 1.6f;

}  // namespace

void PlaceDancers(Scene& scene) {
    const Place& floor = places::kDanceFloor;
    constexpr int kDancers = 2 * kCouples;
    for (int i = 0; i < kDancers; ++i) {
        const bool man = i % 2 == 0;
        const auto looks = man ? looks::Men() : looks::Women();
        // Dancers 0 and 1 take the first look of their lists, 2 and 3 the second. The remainder
        // lets short lists repeat, but an empty one would divide by zero.
        const PersonLook& look = looks[static_cast<std::size_t>(i / 2) % looks.size()];
        // Each faces the middle.
        const float yaw = floor.yaw + 360.0f * static_cast<float>(i) / kDancers;
        const Quat facing = Euler(0, yaw, 0);
        Object& dancer = scene.Add(people::Dancer(look, man));
        dancer.SetWorldPose({floor.position - facing * kForward * kRingRadius, facing});
    }
}

}  // namespace content
