#pragma once

#include "game/Prelude.h"

/// Marks an on-screen control. It has no behaviour.
class CommonOnScreenControl : public Component {};
