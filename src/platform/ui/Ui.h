#pragma once

#include "platform/render/Overlay.h"

namespace platform {

/// The interface as the host sees it.
class Ui {
public:
    /// Throws StartupError if no installed font has Chinese glyphs.
    static void RequireFont();
    /// The canvases on screen, as the last frame left them. Valid until the next call.
    static const Overlay& BuildOverlay();
};

}  // namespace platform
