#pragma once

#include <vector>

#include "platform/input/Devices.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tree/UiTree.h"

namespace platform {

/// Follows each pointer from the widgets that it came down on until it is lifted.
class PointerRouter {
public:
    explicit PointerRouter(const UiTree& tree) : tree(tree) {}

    void Route(const PointerChange& change);
    void Cancel(int pointer);
    void CancelAll();
    void TurnWheel(Vec2 position, float notches) const;
    /// The node whose widgets a pointer at `position` would work, or none.
    int TargetAt(Vec2 position) const;

private:
    struct Press {
        int pointer = 0;
        int number = 0;
        PointerEvent event;
        std::vector<Ref<Widget>> holders;
        /// Takes the pointer over if it turns into a drag.
        Ref<Widget> dragTaker;
    };

    void Begin(int pointer, Vec2 position);
    void Move(Press& press, Vec2 position);
    void End(int pointer, bool cancelled);
    void Grab(Press& press, Widget& widget);
    void Release(Press& press, bool cancelled) const;
    Ref<Widget> DragTakerFrom(int index) const;

    const UiTree& tree;
    std::vector<Press> presses;
    int pressCount = 0;
};

}  // namespace platform
