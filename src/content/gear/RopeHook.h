#pragma once

#include "game/Prelude.h"

namespace Corvane {
class Harpoon;
}

namespace content {

/// The hero's rope hook, on a child of `hero`, thrown from `hand`.
Corvane::Harpoon& AddRopeHook(Object& hero, Object& hand);

}  // namespace content
