/*
 * Turns the path between two objects into a flat mesh that is rebuilt each frame while both
 * `target` and `point` are set. The query result goes two ways: its corners feed `LineRender`, and
 * its failure is handed to `point`, which then puts its agent back on the vehicle. `Clear` ends
 * the cycle by dropping `target`.
 */
#include "missions/route/CarLine.h"

#include "missions/route/CarNavMesh.h"
#include "platform/render/MeshRenderer.h"

namespace Corvane {
namespace {

constexpr Vec3 kLeft{-1, 0, 0};

/// To the left of travel along `way`.
Vec3 LeftOf(Vec3 way) {
    return LookRotation(way) * kLeft;
}

/// The part of `v` square to `chord`, level, as a unit vector; zero when there is none.
Vec3 SquareTo(Vec3 v, Vec3 chord) {
    // Takes away the share of `v` that runs along `chord`. For corners (0,0,0), (0,0,4), (4,0,4),
    // `v` is (4,0,0) and `chord` (4,0,4): the share is 16/32, leaving (2,0,-2), which points
    // across the bend. The check avoids dividing by zero when the path doubles back to the same
    // spot.
    const float chordSquared = SqrLength(chord);
    const Vec3 along = chordSquared > 0 ? chord * (Dot(v, chord) / chordSquared) : Vec3{0};
    return Normalize(Level(v - along));
}

}  // namespace

void CarLine::OnCreate() {
    _mesh = std::make_shared<Mesh>();
    if (const Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>()) renderer->SetMesh(_mesh);
}

void CarLine::OnFrame() {
    if (!target || !point) return;
    const bool found =
        NavMesh::FindPath(point->Owner().Position(), target->Position(), kRoadMask, path);
    point->setDest = !found;
    LineRender();
}

void CarLine::Clear() {
    if (_mesh) {
        _mesh->vertices.clear();
        _mesh->indices.clear();
        _mesh->Commit();
    }
    target = nullptr;
    if (point) point->car = nullptr;
}

void CarLine::LineRender() {
    const std::vector<Vec3>& c = path.corners;
    const std::size_t n = c.size();
    if (n < 2) return;
    const std::size_t vertexCount = 2 * n;
    // The buffers are resized only when the number of corners changes; otherwise the old entries
    // are overwritten in place.
    if (_positions.size() != vertexCount) {
        _positions.assign(vertexCount, Vec3{0});
        _colors.assign(vertexCount, kWhite);
        _uv.assign(vertexCount, Vec2{0});
    }
    const float half = width * 0.5f;

    const Vec3 firstLeft = LeftOf(c[1] - c[0]);
    _positions[0] = c[0] + firstLeft * half;
    _positions[1] = c[0] - firstLeft * half;
    _uv[0] = {0, 0};
    _uv[1] = {1, 0};

    const Vec3 lastLeft = LeftOf(c[n - 1] - c[n - 2]);
    _positions[2 * n - 2] = c[n - 1] + lastLeft * half;
    _positions[2 * n - 1] = c[n - 1] - lastLeft * half;
    _uv[2 * n - 2] = {0, 1};
    _uv[2 * n - 1] = {1, 1};

    // Only inner corners: the ends were laid above from their single stretch. `k` is the left
    // vertex of the pair before, so corner 1 reads vertices 0 and 1 and writes 2 and 3.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const std::size_t k = 2 * i - 2;
        const Vec3 v = c[i + 1] - c[i];
        const Vec3 u = SquareTo(v, c[i + 1] - c[i - 1]);
        // Each pair keeps the left-right order of the pair before, whichever way the corner turns.
        const bool sameWay = Dot(u, _positions[k + 1] - _positions[k]) > 0;
        const float side = sameWay ? 1 : -1;
        _positions[k + 2] = c[i] - u * (half * side);
        _positions[k + 3] = c[i] + u * (half * side);
        // Measured by corner count, not by distance: with five corners the inner ones get 0.25,
        // 0.5 and 0.75.
        const float along = static_cast<float>(i) / static_cast<float>(n - 1);
        _uv[k + 2] = {0, along};
        _uv[k + 3] = {1, along};
    }
    for (Color& color : _colors) color = kWhite;

    const std::size_t indexCount = 6 * n - 6;
    // The indices depend only on the number of corners, so they are kept until it changes. Four
    // corners make three stretches of two triangles, 18 indices.
    if (_indices.size() != indexCount) {
        _indices.clear();
        _indices.reserve(indexCount);
        for (std::uint32_t s = 0; s + 1 < n; ++s) {
            _indices.insert(_indices.end(),
                            {2 * s, 2 * s + 1, 2 * s + 3, 2 * s + 3, 2 * s + 2, 2 * s});
        }
    }

    _mesh->vertices.clear();
    for (std::size_t i = 0; i < vertexCount; ++i) {
        _mesh->vertices.push_back(
            {.position = _positions[i], .uv = _uv[i], .color = ToBytes(_colors[i])});
    }
    _mesh->indices = _indices;
    _mesh->Commit();
}

}  // namespace Corvane
