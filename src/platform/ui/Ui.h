#pragma once

#include "platform/render/Overlay.h"

namespace platform {

/// The interface as the host sees it.
class Ui {
public:
    /// Throws StartupError if no installed font has Chinese glyphs.
    static void RequireFont();
    /// The canvases on screen, as the last frame left them. Valid until the next call.
    /// It also brings the meshes of the canvases in the world up to date.
    static const Overlay& BuildOverlay();
};

}  // namespace platform
