/*
 * Multiplies alpha and combines flags with AND, so a group only tightens the state.
 */
#include "platform/ui/UiGroup.h"

#include "platform/ui/tree/UiTree.h"

namespace platform {

void UiGroup::Describe(UiNode& node) {
    node.state.alpha *= alpha;
    node.state.interactable &= interactable;
    node.state.takesPointer &= blocksPointer;
}

}  // namespace platform
