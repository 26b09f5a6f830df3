#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Corvane {

/// Offers one gift on each calendar day, in a round of five.
class DailyGifts : public Component {
public:
    struct DayGift {
        int day = 0;  ///< From 1.
        int money = 0;
        Ref<Object> imageReceived;
        Ref<Object> btnTake;
        Ref<Object> receivedText;
        Ref<Button> btnBig;
    };

    std::vector<DayGift> dayGifts;
    Ref<Object> panelGifts;

    /// Shows the panel if a gift is due, and hides it otherwise.
    void Init();
    void GiftBtn();

private:
    int lastDay = 1;
};

}  // namespace Corvane
