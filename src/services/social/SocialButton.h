#pragma once

#include "game/Prelude.h"

/// Marks a button that opens a game-services screen.
class SocialButton : public Component {};
