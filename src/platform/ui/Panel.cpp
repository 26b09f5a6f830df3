/*
 * Marks its node as a panel, for the tree to act on.
 */
#include "platform/ui/Panel.h"

#include "platform/ui/tree/UiTree.h"

namespace platform {

void Panel::Describe(UiNode& node) {
    node.isPanel = true;
}

}  // namespace platform
