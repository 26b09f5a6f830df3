/*
 * Paints the canvases through one tree and one overlay that are reused between calls. Each canvas
 * in the world is painted by itself at scale 1 and handed its result. The screen comes last
 * because the returned reference is to the same overlay, which world canvases would otherwise
 * overwrite or add to.
 */
#include "platform/ui/Ui.h"

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/draw/Font.h"
#include "platform/ui/draw/UiPainter.h"
#include "platform/ui/tree/UiSystem.h"

namespace platform {

namespace {

/// Kept from frame to frame, with the memory that they have grown to.
struct Buffers final : System {
    UiTree tree;
    Overlay overlay;
};

}  // namespace

void Ui::RequireFont() {
    Font::Require();
}

const Overlay& Ui::BuildOverlay() {
    const auto& system = World::Use<UiSystem>();
    auto& buffers = World::Use<Buffers>();
    for (const Ref<Canvas>& canvas : system.Canvases()) {
        if (!canvas->IsInWorld()) continue;
        buffers.tree.Clear();
        buffers.tree.Append(*canvas);
        UiPainter::Paint(buffers.tree, 1, buffers.overlay);
        canvas->ShowInWorld(buffers.overlay);
    }
    system.LayOutScreen(buffers.tree);
    UiPainter::Paint(buffers.tree, Canvas::ScreenScale(), buffers.overlay);
    return buffers.overlay;
}

}  // namespace platform
