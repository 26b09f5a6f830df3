#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "missions/dialogue/EventSystem.h"
#include "platform/render/Texture.h"

namespace Corvane {

/// A conversation before a mission: pages read in order, then an end action.
struct Dialoge {
    struct Page {
        std::string text;
        /// Into `portraits`.
        int idSprite = 0;
        std::string nameNPS;
        /// The page opens with a phone ring.
        bool anim = false;
    };

    /// At least one.
    std::vector<Page> pages;
    std::vector<Sprite> portraits;
    std::shared_ptr<const Events::EventSystem> endDial;
};

}  // namespace Corvane
