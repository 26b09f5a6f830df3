#pragma once

#include "game/Prelude.h"

class MissionController;

namespace content::missions {

/// The taxi and cargo jobs: their zones along the kerbs and in the yards, the stop zone, the loads
/// and the route ribbon. The screens add the job's buttons.
MissionController& PlaceJobs(Scene& scene);

/// A load for the cargo job.
Recipe Crate();
Recipe Parcels();

}  // namespace content::missions
