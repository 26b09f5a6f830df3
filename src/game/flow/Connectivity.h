#pragma once

#include <functional>

#include "game/Prelude.h"

/// Asks for the probe page, and tells `answer` whether it came.
Sequence CheckInternetConnection(std::function<void(bool online)> answer);
