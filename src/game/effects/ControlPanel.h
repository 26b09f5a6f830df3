#pragma once

#include "game/Prelude.h"

/// Marks a panel of controls. It has no behaviour.
class ControlPanel : public Component {};
