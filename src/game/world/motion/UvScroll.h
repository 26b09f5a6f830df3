#pragma once

#include "game/Prelude.h"
#include "platform/render/Renderer.h"

/// Scrolls the texture of the Renderer on its object, and of no other.
class UvScroll : public Component {
public:
    float scrollSpeed = 0.5f;  ///< Texture widths a second.

    void OnStart() override { rend = Owner().Get<Renderer>(); }
    void OnFrame() override {
        rend->OwnMaterial().SetTextureOffset("_MainTex", {-Clock::Now() * scrollSpeed, 0});
    }

private:
    Ref<Renderer> rend;
};
