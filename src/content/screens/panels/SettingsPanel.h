#pragma once

#include "content/screens/theme/Dialog.h"
#include "game/menus/settings/SettingsControls.h"

namespace content {

/// The settings' dialog, with `controls` pointing at its rows. The caller binds those, and adds the
/// buttons.
Dialog AddSettingsPanel(UiRect& canvas, Corvane::SettingsControls& controls);

}  // namespace content
