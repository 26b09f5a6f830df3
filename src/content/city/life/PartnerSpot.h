#pragma once

#include "population/partner/PartnerManager.h"

namespace content {

/// The partner's booth, marker and preview camera. The city's screens add his panel.
Corvane::PartnerManager& PlacePartner(Scene& scene);

}  // namespace content
