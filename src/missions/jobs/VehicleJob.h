#pragma once

#include <vector>

#include "game/Prelude.h"

class MissionController;

namespace Corvane {

/// What the taxi and the cargo job share: a drive from a pick-up zone to a drop-off zone, each a
/// child with a box collider under a container, and the controller that they report to.
class VehicleJob : public Component {
public:
    /// The horn was sounded in the stop zone.
    virtual void OnBtnAction() = 0;
    /// The job is over: whatever it placed is let go.
    virtual void Deactivate() = 0;

    /// A uniform point inside the zone's box, level with the zone itself.
    static Vec3 PointIn(const Object& zone);
    /// The zone children of a container; empty without one.
    static std::vector<Ref<Object>> ZonesUnder(const Ref<Object>& container);
    /// One of `zones` chosen at random, among those further than `leastMetres` from `from` when
    /// any is; empty when there are none.
    static Ref<Object> FarZone(const std::vector<Ref<Object>>& zones, Vec3 from, float leastMetres);

protected:
    /// Puts the stop zone at `pos`, with the zone's heading, and points the route and the arrow
    /// at it.
    static void MoveStopPlace(Object& stopPlace, Vec3 pos, const Object& zone);
    /// Found in the parents on first use.
    MissionController* Controller();

private:
    Ref<MissionController> mc;
};

}  // namespace Corvane
