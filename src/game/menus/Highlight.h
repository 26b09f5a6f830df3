#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// Moves a highlight frame onto an entry of a list.
void Highlight(UiRect& frame, Ref<Object> entry);

}  // namespace Corvane
