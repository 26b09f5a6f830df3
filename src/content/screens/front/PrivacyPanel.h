#pragma once

#include "content/screens/theme/Dialog.h"

namespace content {

/// What the game does with the player's data, and the question of consent.
struct PrivacyPanel {
    Object& root;
    Button& accept;
    Button& decline;
};

PrivacyPanel AddPrivacyPanel(UiRect& canvas);

}  // namespace content
