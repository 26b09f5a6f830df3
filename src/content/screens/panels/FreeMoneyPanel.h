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
/// The offer to double a mission's reward for watching a video.
struct DoubleRewardPanel {
    Object& root;
    Button& watch;
    Button& close;
};

DoubleRewardPanel AddDoubleRewardPanel(UiRect& canvas);
/// Covers every control while an advert plays, for six seconds at most. It starts hidden.
Object& AddAdvertBlocker(UiRect& canvas);

}  // namespace content
