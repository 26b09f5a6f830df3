#pragma once

#include "content/screens/theme/Dialog.h"

namespace content {

/// The list of controls, for the keyboard or for touch as the player plays. It has no button yet.
Dialog AddControlsPanel(UiRect& canvas);
/// The same as a greeting, which any tap closes. It starts hidden.
Object& AddWelcomePanel(UiRect& canvas);

}  // namespace content
