/*
 * Carries each pointer from press to lift and tells the widgets that hold it. Begin finds the
 * target and records a Press, Move passes movement on or hands the press to a drag taker, and End
 * removes the press and releases its holders. A widget's `hold` must equal the press's number for
 * it to hear more, so a widget that has let go is skipped although it is still listed.
 */
#include "platform/ui/tree/PointerRouter.h"

#include <utility>

#include "platform/ui/Canvas.h"

namespace platform {

namespace {

/// Canvas units that a finger may wander and still be tapping.
constexpr float kTapSlack = 10;

}  // namespace

void PointerRouter::Route(const PointerChange& change) {
    switch (change.kind) {
        case PointerChange::Kind::Down: Begin(change.pointer, change.position); break;
        case PointerChange::Kind::Up: End(change.pointer, false); break;
        case PointerChange::Kind::Move:
            for (Press& press : presses) {
                if (press.pointer == change.pointer) Move(press, change.position);
            }
            break;
    }
}

void PointerRouter::Cancel(int pointer) {
    End(pointer, true);
}

// End takes a press off the list before it calls any handler, so the list shrinks on every turn.
void PointerRouter::CancelAll() {
    while (!presses.empty()) Cancel(presses.front().pointer);
}

// Climbs from what was hit to the nearest node with widgets, whether or not they work. A widget
// that does not work therefore still keeps the press from those above it.
int PointerRouter::TargetAt(Vec2 position) const {
    int index = tree.Hit(position);
    while (index != UiNode::kNone && tree.Nodes()[index].widgets.empty()) {
        index = tree.Nodes()[index].parent;
    }
    return index;
}

void PointerRouter::TurnWheel(Vec2 position, float notches) const {
    bool used = false;
    for (int i = tree.Hit(position); i != UiNode::kNone && !used; i = tree.Nodes()[i].parent) {
        const UiNode& node = tree.Nodes()[i];
        // All working widgets of the node are asked, even after one has used the wheel; just the
        // climb to the parents stops.
        for (const Ref<Widget>& widget : node.widgets) {
            if (tree.Works(node, widget))
                widget->Guarded([&] { used |= widget->OnWheel(notches); });
        }
    }
}

void PointerRouter::Begin(int pointer, Vec2 position) {
    const int target = TargetAt(position);
    // No press is recorded, so this pointer's later moves and its lift find nothing to do.
    if (target == UiNode::kNone) return;
    const UiNode& node = tree.Nodes()[target];
    Press press{.pointer = pointer,
                .number = ++pressCount,
                .event = {.position = position, .pressPosition = position},
                .dragTaker = DragTakerFrom(target)};
    for (const Ref<Widget>& widget : node.widgets) {
        // A taker on the target itself needs no handover, as it is offered the pointer at once.
        if (widget == press.dragTaker) press.dragTaker = nullptr;
        if (tree.Works(node, widget) && !widget->HasPointer()) Grab(press, *widget);
    }
    presses.push_back(std::move(press));
}

Ref<Widget> PointerRouter::DragTakerFrom(int index) const {
    for (; index != UiNode::kNone; index = tree.Nodes()[index].parent) {
        const UiNode& node = tree.Nodes()[index];
        for (const Ref<Widget>& widget : node.widgets) {
            if (tree.Works(node, widget) && widget->UsesDrags()) return widget;
        }
    }
    return {};
}

void PointerRouter::Grab(Press& press, Widget& widget) {
    press.holders.emplace_back(widget);
    // Set before the handler, which may already call ForgetPointer.
    widget.hold = press.number;
    widget.Guarded([&] { widget.OnPointerDown(press.event); });
}

void PointerRouter::Move(Press& press, Vec2 position) {
    if (position == press.event.position) return;
    // Measured from where the press began, not from the last event. At a screen scale of 2 the
    // pointer must be more than 20 pixels away.
    const bool isDrag =
        Distance(position, press.event.pressPosition) > kTapSlack * Canvas::ScreenScale();
    if (isDrag && press.dragTaker) {
        // The handover is tried once: the present holders are cancelled, then the taker gets the
        // press if it still works and is free. It hears OnPointerDown with the position before
        // this move, and the move itself follows below.
        const Ref<Widget> taker = std::exchange(press.dragTaker, nullptr);
        Release(press, true);
        const int index = tree.NodeOf(taker);
        if (index != UiNode::kNone && tree.Works(tree.Nodes()[index], taker) &&
            !taker->HasPointer()) {
            Grab(press, *taker);
        }
    }
    press.event.movement = position - press.event.position;
    press.event.position = position;
    for (const Ref<Widget>& widget : press.holders) {
        if (!widget || widget->hold != press.number) continue;
        widget->Guarded([&] { widget->OnPointerMove(press.event); });
    }
}

void PointerRouter::End(int pointer, bool cancelled) {
    const auto found = std::ranges::find(presses, pointer, &Press::pointer);
    if (found == presses.end()) return;
    // Moved out and erased first, so a handler that cancels the same pointer finds no press, and
    // the event stays valid during the calls.
    Press press = std::move(*found);
    presses.erase(found);
    press.event.movement = {};
    Release(press, cancelled);
}

void PointerRouter::Release(Press& press, bool cancelled) const {
    using Lift = Widget::Lift;
    // Emptied before the handlers run, so that Move can grab the drag taker into a fresh list.
    for (const Ref<Widget>& widget : std::exchange(press.holders, {})) {
        if (!widget || widget->hold != press.number) continue;
        const int index = tree.NodeOf(widget);
        // Stays so even for a real lift if the widget has left the tree or no longer works.
        Lift lift = Lift::Cancelled;
        if (!cancelled && index != UiNode::kNone && tree.Works(tree.Nodes()[index], widget)) {
            // Either test is enough. The first also accepts a lift over a child that has no
            // widgets of its own, since TargetAt climbs to the parent.
            const bool inside = TargetAt(press.event.position) == index ||
                                tree.Contains(tree.Nodes()[index], press.event.position);
            lift = inside ? Lift::Inside : Lift::Outside;
        }
        widget->EndHold(press.event, lift);
    }
}

}  // namespace platform
