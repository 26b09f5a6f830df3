#pragma once

#include "game/Prelude.h"
#include "platform/physics/MeshCollider.h"

/// Switches off the mesh colliders of a decoration.
class MeshInTrash : public Component {
public:
    void OnCreate() override {
        for (const auto& collider : Owner().GetAllInChildren<MeshCollider>()) {
            collider->SetEnabled(false);
        }
    }
};
