#pragma once

#include <vector>

#include "platform/render/Overlay.h"
#include "platform/scene/System.h"
#include "platform/ui/tree/PointerRouter.h"

namespace platform {

/// The live canvases of a world, and each frame's passing of input to their widgets.
class UiSystem final : public System {
public:
    UiSystem();

    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);
    /// In the order in which they were made live.
    const std::vector<Ref<Canvas>>& Canvases() const { return canvases; }
    /// Fills `target` with the canvases on screen as they stand now.
    void LayOutScreen(UiTree& target) const;

private:
    void DeliverInput();
    void LetIdleWidgetsGo(bool focusLost);
    void DeliverKeys();
    void DeliverPointers();
    void UpdateMouse();

    /// Topmost first. A widget that stops being live meanwhile is left out.
    template <class Call>
    void ForEachWorkingWidget(const Call& call);

    Devices& devices;
    std::vector<Ref<Canvas>> canvases;
    UiTree tree;
    PointerRouter router{tree};
};

}  // namespace platform
