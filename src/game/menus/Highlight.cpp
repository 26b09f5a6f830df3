/*
 * Makes the frame a child of the entry, then resets its offsets and scale so that it fits the new
 * parent.
 */
#include "game/menus/Highlight.h"

#include "platform/ui/UiRect.h"

namespace Corvane {

void Highlight(UiRect& frame, Ref<Object> entry) {
    frame.Owner().SetParent(entry, Object::Keep::LocalPose);
    frame.SetOffsets({0, 0}, {0, 0});
    frame.Owner().SetLocalScale(Vec3{1});
}

}  // namespace Corvane
