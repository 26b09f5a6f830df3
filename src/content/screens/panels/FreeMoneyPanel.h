#pragma once

#include "content/screens/theme/Dialog.h"

namespace content {

/// The offer of money for watching a video, which the city and the main menu share.
struct FreeMoneyPanel {
    Object& root;
    Text& text;
    Button& watch;
    Button& close;
};

FreeMoneyPanel AddFreeMoneyPanel(UiRect& canvas);
/// Covers every control while an advert plays. It starts hidden.
Object& AddAdvertBlocker(UiRect& canvas);

}  // namespace content
