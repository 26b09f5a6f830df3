#include "platform/render/gl/GpuMesh.h"

#include <cstddef>

namespace platform {
namespace {

/// As the shaders number them.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kBones, kSecondShare };

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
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
    glVertexAttribPointer(attribute, count, type, attribute == kColor, sizeof(Element),
                          Offset(offset));
}

}  // namespace

void GpuMesh::Upload(const Mesh& mesh) {
    glBindVertexArray(layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, usage);
    Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, usage);
    Describe<Vertex>(kPosition, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe<Vertex>(kNormal, 3, GL_FLOAT, offsetof(Vertex, normal));
    Describe<Vertex>(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe<Vertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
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
    Fill(GL_ARRAY_BUFFER, vertices, overlay.corners, GL_STREAM_DRAW);
    Describe<Corner>(kPosition, 2, GL_FLOAT, offsetof(Corner, position));
    Describe<Corner>(kUv, 2, GL_FLOAT, offsetof(Corner, uv));
    Describe<Corner>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
}

void GpuMesh::Draw(int firstIndex, int indexCount) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   Offset(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace platform
