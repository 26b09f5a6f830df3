#pragma once

#include "game/Prelude.h"

/// Marks the panel that lists the achievements.
class SocialAchievements : public Component {};
