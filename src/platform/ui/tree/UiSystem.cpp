/*
 * Passes input to widgets at one stage of a frame, and at another lays the canvases out again and
 * settles mouse capture and hover. Both work on the one `tree`, which the router also reads by
 * reference, so each delivery depends on the layout made before it. Widgets that may no longer act
 * let go first; then come keys, pointers in order of arrival, the wheel, and a last call to each
 * working widget.
 */
#include "platform/ui/tree/UiSystem.h"

#include <ranges>

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/tree/BoundKeys.h"

namespace platform {

UiSystem::UiSystem() : devices(World::Use<Devices>()) {
    RunAt(Stage::UiEvents, [this] { DeliverInput(); });
    RunAt(Stage::Layout, [this] {
        LayOutScreen(tree);
        UpdateMouse();
    });
}

void UiSystem::Add(Canvas& canvas) {
    canvases.emplace_back(canvas);
}

void UiSystem::Remove(const Canvas& canvas) {
    // Empty references are swept out in the same pass, since LayOutScreen dereferences every
    // entry.
    std::erase_if(canvases, [&](const Ref<Canvas>& other) { return !other || other == &canvas; });
}

void UiSystem::LayOutScreen(UiTree& target) const {
    std::vector<const Canvas*> onScreen;
    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas->IsInWorld()) onScreen.push_back(canvas.Get());
    }
    // The last one ends up on top. The owner's id settles equal orders: (5, id 7) and (5, id 3)
    // are laid out as 3, then 7, in every frame.
    std::ranges::sort(onScreen, {}, [](const Canvas* canvas) {
        return std::pair{canvas->Order(), canvas->Owner().Id()};
    });
    target.Clear();
    for (const Canvas* canvas : onScreen) target.Append(*canvas);
}

template <class Call>
void UiSystem::ForEachWorkingWidget(const Call& call) {
    for (const UiNode& node : tree.Nodes() | std::views::reverse) {
        for (const Ref<Widget>& widget : node.widgets) {
            // Tested just before each call, because the call to an earlier widget may have
            // switched this one off.
            if (tree.Works(node, widget)) widget->Guarded([&] { call(*widget); });
        }
    }
}

void UiSystem::DeliverInput() {
    LayOutScreen(tree);
    const bool focusLost = devices.ThisFrame().focusLost;
    if (focusLost) router.CancelAll();
    if (devices.MouseIsCaptured()) router.Cancel(PointerChange::kMouse);
    LetIdleWidgetsGo(focusLost);
    DeliverKeys();
    DeliverPointers();
    ForEachWorkingWidget([](Widget& widget) { widget.OnInputDelivered(); });
}

void UiSystem::LetIdleWidgetsGo(bool focusLost) {
    for (const UiNode& node : tree.Nodes()) {
        for (const Ref<Widget>& widget : node.widgets) {
            if (widget && (focusLost || !tree.Works(node, widget))) widget->LetGo();
        }
    }
}

// The tree is not laid out again between the widgets, so a key never reaches one that it has
// itself just shown or uncovered.
void UiSystem::DeliverKeys() {
    BoundKeys keys{devices};
    // All widgets hear of releases before the first hears of presses. Both passes share one
    // `keys`.
    ForEachWorkingWidget([&](Widget& widget) { widget.OnKeysReleased(keys); });
    ForEachWorkingWidget([&](Widget& widget) { widget.OnKeys(keys); });
}

void UiSystem::DeliverPointers() {
    const Devices::Changes& changes = devices.ThisFrame();
    for (const PointerChange& change : changes.pointers) {
        // A key or another finger may have changed the screen within this frame.
        if (change.kind != PointerChange::Kind::Move) LayOutScreen(tree);
        router.Route(change);
    }
    if (changes.wheelNotches != 0 && !devices.MouseIsCaptured()) {
        router.TurnWheel(devices.PointerPosition(), changes.wheelNotches);
    }
}

void UiSystem::UpdateMouse() {
    bool wanted = false;
    ForEachWorkingWidget([&](const Widget& widget) { wanted |= widget.CapturesMouse(); });
    devices.SetMouseCaptured(wanted && !devices.MouseIsFinger() && !devices.IsHeld(Key::LeftAlt));

    // When nothing can hover, `hovered` is kNone, -1, which equals no node's index, so the loop
    // clears the flag on every widget.
    const bool hovers = devices.Mode() == InputMode::Keyboard && !devices.MouseIsCaptured();
    const int hovered = hovers ? router.TargetAt(devices.PointerPosition()) : UiNode::kNone;
    for (const UiNode& node : tree.Nodes()) {
        for (const Ref<Widget>& widget : node.widgets) widget->hovered = node.index == hovered;
    }
}

}  // namespace platform
