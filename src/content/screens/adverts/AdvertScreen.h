#pragma once

#include "game/Prelude.h"

class AdsManager;

namespace content {

/// The card on which adverts are shown, over every screen, as a child of the advert service's
/// object. It fills in the service's card.
void AddAdvertScreen(AdsManager& service);

}  // namespace content
