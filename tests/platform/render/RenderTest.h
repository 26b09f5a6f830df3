/*
 * Gives rendering tests a ready camera and short ways to place objects, squares and flat materials
 * in the world. Objects come back by reference, so a test can go on to move or change them.
 */
#pragma once

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/WorldTest.h"

/// A world with a camera at the origin that looks along +z and sees 45 degrees up and down.
class RenderTest : public WorldTest {
protected:
    RenderTest() { camera->fieldOfView = 90; }

    static platform::Object& At(platform::Vec3 position,
                                platform::Quat rotation = platform::kNoRotation) {
        platform::Object& object = platform::Object::Create("Thing");
        object.SetWorldPose({position, rotation});
        return object;
    }

    /// In the x-y plane, facing -z.
    static std::shared_ptr<platform::Mesh> Square(float side) {
        auto mesh = std::make_shared<platform::Mesh>();
        // Centres the square on its origin: with side 1 the corners run from -0.5 to 0.5. The
        // order of the corners is what the indices below rely on for two triangles sharing the
        // diagonal 0-2.
        for (const platform::Vec2 uv : {platform::Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
            mesh->vertices.push_back({{(uv - 0.5f) * side, 0}, -platform::kForward, uv});
        }
        mesh->indices = {0, 1, 2, 0, 2, 3};
        mesh->Commit();
        return mesh;
    }

    static platform::MaterialPtr Flat(platform::Color color) {
        return platform::MakeMaterial({.color = color, .lit = false, .fogged = false});
    }

    static platform::MeshRenderer& AddSquare(platform::Vec3 position, float side,
                                             platform::Color color = platform::kWhite) {
        return At(position).Add<platform::MeshRenderer>(Square(side), Flat(color));
    }

    // Initialised before the constructor's body runs, which is why the body can already set the
    // field of view.
    platform::Ref<platform::Camera> camera = At({}).Add<platform::Camera>();
};
