#include "platform/render/gl/GpuMesh.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace platform {
namespace {

/// As the shaders number them.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kBones, kSecondShare };

/// GL takes the place of an attribute in the bound buffer as a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// What the graphics card keeps of a vertex. A normal in bytes is finer than lighting can show,
/// and takes a third of the room of one in floats.
struct PackedVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    Vec2 uv;
    Rgba8 color;
};

std::int8_t Packed(float component) {
    return static_cast<std::int8_t>(std::lround(Clamp(component, -1.0f, 1.0f) * 127));
}

std::vector<PackedVertex> Packed(const std::vector<Vertex>& vertices) {
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        const Vec3 normal = vertex.normal;
        packed.push_back({vertex.position,
                          {Packed(normal.x), Packed(normal.y), Packed(normal.z), 0},
                          vertex.uv,
                          vertex.color});
    }
    return packed;
}

/// Always into fresh storage, so that a frame still being drawn is not waited for.
template <class Element>
void Fill(GLenum target, GLuint buffer, const std::vector<Element>& elements, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)),
                 elements.data(), usage);
}

template <class Element>
void Describe(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, attribute == kColor || attribute == kNormal,
                          sizeof(Element), Offset(offset));
}

}  // namespace

void GpuMesh::Upload(const Mesh& mesh) {
    const Mesh::Handed handed = mesh.handOver ? mesh.handOver() : Mesh::Handed{};
    const std::vector<Vertex>& corners = mesh.handOver ? handed.vertices : mesh.vertices;
    const std::vector<std::uint32_t>& order =
        handed.indices.empty() ? mesh.indices : handed.indices;
    glBindVertexArray(layout);
    // Most meshes have few enough vertices for indices of half the size.
    if (corners.size() <= std::numeric_limits<std::uint16_t>::max()) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices,
             std::vector<std::uint16_t>(order.begin(), order.end()), usage);
        indexType = GL_UNSIGNED_SHORT;
    } else {
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices, order, usage);
        indexType = GL_UNSIGNED_INT;
    }
    Fill(GL_ARRAY_BUFFER, vertices, Packed(corners), usage);
    Describe<PackedVertex>(kPosition, 3, GL_FLOAT, offsetof(PackedVertex, position));
    Describe<PackedVertex>(kNormal, 3, GL_BYTE, offsetof(PackedVertex, normal));
    Describe<PackedVertex>(kUv, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    Describe<PackedVertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    if (!mesh.skin.empty()) {
        Fill(GL_ARRAY_BUFFER, skin, mesh.skin, usage);
        Describe<SkinWeights>(kBones, 2, GL_UNSIGNED_BYTE, offsetof(SkinWeights, bones));
        Describe<SkinWeights>(kSecondShare, 1, GL_FLOAT, offsetof(SkinWeights, secondShare));
    }
    // What changes once is likely to change again.
    usage = GL_STREAM_DRAW;
}

void GpuMesh::Upload(const Overlay& overlay) {
    using Corner = Overlay::Corner;
    glBindVertexArray(layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, overlay.indices, GL_STREAM_DRAW);
    indexType = GL_UNSIGNED_INT;
    Fill(GL_ARRAY_BUFFER, vertices, overlay.corners, GL_STREAM_DRAW);
    Describe<Corner>(kPosition, 2, GL_FLOAT, offsetof(Corner, position));
    Describe<Corner>(kUv, 2, GL_FLOAT, offsetof(Corner, uv));
    Describe<Corner>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
}

void GpuMesh::Draw(int firstIndex, int indexCount) const {
    glBindVertexArray(layout);
    const std::size_t indexBytes =
        indexType == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, indexCount, indexType, Offset(firstIndex * indexBytes));
}

}  // namespace platform
