/*
 * Hides the node in other input modes, without undoing an earlier hide.
 */
#include "platform/ui/ShownFor.h"

#include "platform/ui/tree/UiTree.h"

namespace platform {

void ShownFor::Describe(UiNode& node) {
    node.state.hidden |= Input::Mode() != mode;
}

}  // namespace platform
