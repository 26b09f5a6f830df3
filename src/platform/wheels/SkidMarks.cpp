/*
 * Draws a strip behind a slipping wheel, one quad at a time. On a physics step SkidMarks compares
 * the wheel's slip with its threshold and remembers the last edge of the strip. Once the contact
 * has moved far enough, the old and the new edge go to the MarkSheet that World::Use shares among
 * the wheels, and it writes them into a ring of quads.
 */
#include "platform/wheels/SkidMarks.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/wheels/WheelCollider.h"

namespace platform {
namespace {

constexpr int kMostPieces = 500;
constexpr float kShortestPiece = 0.4f;  ///< In metres, as are the next two.
constexpr float kLongestPiece = 2.5f;
constexpr float kLift = 0.015f;
/// How far past the threshold the slip is where the mark is darkest.
constexpr float kFullSlip = 0.4f;
constexpr Color kRubber{0.05f, 0.05f, 0.06f, 0.55f};

/// The mesh of all marks. It goes with the scene in which it was begun.
class MarkSheet : public System {
public:
    int Count() const { return holder ? std::min(laid, kMostPieces) : 0; }

    void Lay(const SkidMarks::Edge& from, const SkidMarks::Edge& to) {
        if (!holder) Begin();
        // The slot wraps round: piece 503 goes to quad 3, whose vertices start at 12. Its indices
        // are there already, so the mesh grows during the first 500 pieces and is overwritten
        // after that.
        const auto first = static_cast<std::uint32_t>(laid++ % kMostPieces * 4);
        if (first == mesh->vertices.size()) {
            mesh->vertices.resize(first + 4);
            for (const std::uint32_t corner : {0, 2, 1, 1, 2, 3}) {
                mesh->indices.push_back(first + corner);
            }
        }
        Vertex* vertex = &mesh->vertices[first];
        for (const SkidMarks::Edge& edge : {from, to}) {
            const Rgba8 color = ToBytes(kRubber.WithAlpha(kRubber.a * edge.strength));
            *vertex++ = {.position = edge.centre - edge.halfWidth, .color = color};
            *vertex++ = {.position = edge.centre + edge.halfWidth, .color = color};
        }
        mesh->Commit();
    }

private:
    void Begin() {
        // The new mesh is empty, so the count must restart with it, or Lay would write past its
        // vertices.
        laid = 0;
        mesh = std::make_shared<Mesh>();
        holder = Object::Create("Skid marks");
        holder->Add<MeshRenderer>(
            mesh, MakeMaterial({.blend = Material::Blend::Alpha, .decal = true, .order = -1}));
    }

    Ref<Object> holder;
    std::shared_ptr<Mesh> mesh;
    int laid = 0;
};

}  // namespace

int SkidMarks::Count() {
    return World::Use<MarkSheet>().Count();
}

void SkidMarks::OnCreate() {
    wheel = Owner().Get<WheelCollider>();
}

void SkidMarks::OnPhysicsStep() {
    const std::optional<GroundHit>& hit = wheel->Ground();
    const float slip = hit ? std::hypot(hit->forwardSlip, hit->sidewaysSlip) : 0;
    // A wheel off the ground has slip 0 and leaves here, so with a threshold of 0 or more the hit
    // below is present.
    if (slip <= threshold) return end.reset();

    Edge edge{.centre = hit->point + hit->normal * kLift};
    if (end) {
        const Vec3 stretch = edge.centre - end->centre;
        // The old edge stays, so short steps add up until they make a piece.
        if (Length(stretch) < kShortestPiece) return;
        if (Length(stretch) <= kLongestPiece) {
            edge.halfWidth = Normalize(Cross(hit->normal, stretch)) * (width / 2);
            edge.strength = Clamp01((slip - threshold) / kFullSlip);
            // The first edge had no direction yet and borrows this one. Its strength stays 0, so
            // the strip fades in.
            if (end->halfWidth == Vec3{0}) end->halfWidth = edge.halfWidth;
            World::Use<MarkSheet>().Lay(*end, edge);
        }
    }
    end = edge;
}

}  // namespace platform
