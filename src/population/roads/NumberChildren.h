#pragma once

#include <string_view>

#include "game/Prelude.h"

/// Names each child for its place, counted from 1.
inline void NumberChildren(Object& parent, std::string_view prefix = {}) {
    int number = 0;
    for (Object* child : parent.Children()) child->SetName(fmt::format("{}{}", prefix, ++number));
}
