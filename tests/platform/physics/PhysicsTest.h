/*
 * Builds the small scenes that the physics tests share and records the notices that an object
 * receives. The helpers rest on one another: a crate is a block with a body, and a block is a
 * placed object with a box. They return references to the part a test is likeliest to change, from
 * which Owner leads to the object.
 */
#pragma once

#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "support/WorldTest.h"

namespace platform {

inline Object& At(Vec3 position, std::string name = "Thing") {
    Object& object = Object::Create(std::move(name));
    object.SetPosition(position);
    return object;
}

inline BoxCollider& Block(Vec3 centre, Vec3 size, std::string name = "Block") {
    return At(centre, std::move(name)).Add<BoxCollider>(size);
}

/// Its top is at height 0.
inline BoxCollider& Ground() {
    return Block({0, -1, 0}, {2000, 2, 2000}, "Ground");
}

inline Body& Crate(Vec3 centre, std::string name = "Crate") {
    return Block(centre, Vec3{1}, std::move(name)).Owner().Add<Body>();
}

/// A level sheet of one-metre squares at height 0, from -`half` to `half`.
inline MeshPtr Sheet(int half) {
    auto mesh = std::make_shared<Mesh>();
    for (int x = -half; x < half; ++x) {
        for (int z = -half; z < half; ++z) {
            // Two triangles for each square, wound so that they face up. Corners are not shared
            // between squares, so the sheet has a seam along every edge.
            for (const IVec2& corner : {IVec2{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
                // Taken before the vertex is added, so it is that vertex's own index.
                mesh->indices.push_back(static_cast<std::uint32_t>(mesh->vertices.size()));
                mesh->vertices.push_back({Vec3{x + corner.x, 0, z + corner.y}});
            }
        }
    }
    mesh->Commit();
    return mesh;
}

/// Writes down the notices that its object gets.
class Witness final : public Component {
public:
    // Empties the list, so each call gives only what came since the last.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    void OnTriggerEnter(Collider& other) override {
        seen.push_back("enter " + other.Owner().Name());
        // Comes last, since the callback may destroy this very component, as a pickup does.
        if (onEnter) onEnter(other);
    }
    // Counted and not listed, or a notice each frame would swamp the others.
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.Owner().Name()); }
    void OnContactEnter(const Contact& contact) override {
        seen.push_back("hit " + contact.otherObject->Name());
        lastHit = contact;
    }
    void OnContactExit(const Contact&) override { seen.push_back("part"); }

    std::function<void(Collider&)> onEnter;
    Contact lastHit;
    int stays = 0;

private:
    std::vector<std::string> seen;
};

}  // namespace platform
