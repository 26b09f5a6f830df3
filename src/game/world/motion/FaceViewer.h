#pragma once

#include "game/Prelude.h"
#include "platform/render/Camera.h"

/// Turns its object about the vertical so that its front is read from where the camera stands.
class FaceViewer : public Component {
public:
    void OnLateFrame() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        Vec3 away = Owner().Position() - camera->Owner().Position();
        away.y = 0;
        if (glm::dot(away, away) > 1e-4f) Owner().SetRotation(LookRotation(glm::normalize(away)));
    }
};
