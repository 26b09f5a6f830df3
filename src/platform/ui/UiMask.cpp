/*
 * Makes the node its own mask, replacing any mask already in its state.
 */
#include "platform/ui/UiMask.h"

#include "platform/ui/tree/UiTree.h"

namespace platform {

void UiMask::Describe(UiNode& node) {
    node.state.mask = node.index;
    node.maskRadius = cornerRadius;
}

}  // namespace platform
