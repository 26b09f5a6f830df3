/*
 * Keeps the route's start with `car`: warped onto it the first time and while `setDest` is raised,
 * otherwise moved in x and z only.
 */
#include "missions/route/CarNavMesh.h"

#include "platform/navigation/NavAgent.h"

namespace Corvane {

void CarNavMesh::OnStart() {
    agent = Owner().Get<NavAgent>();
}

void CarNavMesh::OnFrame() {
    if (!car) return;
    if (!first) {
        if (agent) agent->Warp(car->Position());
        first = true;
    }
    if (setDest) {
        if (agent) agent->Warp(car->Position());
        return;
    }
    const Vec3 followed = car->Position();
    Owner().SetPosition({followed.x, Owner().Position().y, followed.z});
}

}  // namespace Corvane
