#include "content/city/props/PropCells.h"

#include <map>

#include "content/art/MeshBuilder.h"
#include "platform/core/Parallel.h"

namespace content::city {
namespace {

constexpr float kCellMetres = 64;
/// A pool's radius is this much, and as much again as its lamp is high.
constexpr float kPoolMargin = 3.5f;

void AddGroundSquare(MeshBuilder& builder, Vec3 centre, float half) {
    builder.Push(centre + kUp * 0.03f)
        .Quad({-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half})
        .Pop();
}

void AddToLayer(MeshBuilder& builder, PropLayer layer, const PropModel& model) {
    switch (layer) {
        case PropLayer::Near:
            for (const MeshPtr& piece : model.pieces) builder.Append(*piece);
            break;
        case PropLayer::Far:
            if (model.far) builder.Append(*model.far);
            break;
        case PropLayer::Shade:
            if (model.shadeRadius > 0) AddGroundSquare(builder, Vec3{0}, model.shadeRadius);
            break;
        case PropLayer::LightPools:
            if (model.lamp)
                AddGroundSquare(builder, Level(*model.lamp), kPoolMargin + model.lamp->y);
            break;
    }
}

/// Each prop's first index goes into `starts`, where given.
Mesh Merged(const std::vector<int>& props, PropLayer layer, std::vector<int>* starts) {
    MeshBuilder builder;
    for (int index : props) {
        const Prop& prop = CityPlan().props[index];
        builder.Push(prop.position, Euler(0, prop.yaw, 0), Vec3{prop.size});
        AddToLayer(builder, layer, ModelOf(prop.kind, index));
        builder.Pop();
        if (starts) starts->push_back(static_cast<int>(builder.Draft().indices.size()));
    }
    Mesh& mesh = builder.Draft();
    mesh.Commit();
    return std::move(mesh);
}

/// Only renderers look at the vertices, so they are made again as a cell comes into view: a prop
/// that breaks changes the indices alone, and what the props collide with are shapes of their
/// own.
PropCell::Layer Merge(const std::vector<int>& props, PropLayer layer) {
    PropCell::Layer merged{.starts = {0}};
    // Made at once, which fills the starts, and again for each renderer, which needs the
    // vertices alone.
    merged.mesh = VerticesMadeForRenderer([props, layer, starts = &merged.starts]() mutable {
        return Merged(props, layer, std::exchange(starts, nullptr));
    });
    return merged;
}

std::vector<PropCell> MakeCells() {
    const std::vector<Prop>& props = CityPlan().props;
    std::map<std::pair<int, int>, std::vector<int>> squares;
    for (int index = 0; index < std::ssize(props); ++index) {
        const Vec2 square = FromAbove(props[index].position) / kCellMetres;
        squares[{RoundToInt(square.x), RoundToInt(square.y)}].push_back(index);
    }
    std::vector<PropCell> cells;
    for (auto& [square, members] : squares) {
        cells.push_back(
            {Vec3{square.first, 0, square.second} * kCellMetres, std::move(members), {}});
    }
    ParallelFor(static_cast<int>(cells.size()), [&](int index) {
        for (int layer = 0; layer < kPropLayers; ++layer) {
            cells[index].layers[layer] = Merge(cells[index].props, static_cast<PropLayer>(layer));
        }
    });
    return cells;
}

}  // namespace

const std::vector<PropCell>& PropCells() {
    static const std::vector<PropCell> cells = MakeCells();
    return cells;
}

}  // namespace content::city
