#include "platform/render/Mesh.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {

MeshPtr VerticesMadeForRenderer(std::function<Mesh()> make) {
    Mesh mesh = make();
    mesh.vertices = std::vector<Vertex>{};
    mesh.handOver = [make = std::move(make)] { return Mesh::Handed{.vertices = make().vertices}; };
    return std::make_shared<const Mesh>(std::move(mesh));
}

namespace {

/// The vertices and indices of several meshes of a set, kept in one block until the renderers
/// have taken them all. A block this large goes back to the system as soon as it is freed, where
/// the many smaller ones of the meshes themselves would stay with the process, most of all those
/// made on another thread than the renderer's.
struct HeldBlock {
    static constexpr std::size_t kBytes = 1 << 20;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Where one mesh's share of a block lies.
struct HeldShare {
    std::shared_ptr<const HeldBlock> block;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

class MeshHanding {
public:
    MeshHanding(std::function<std::vector<Mesh>()> again, std::size_t count)
        : again(std::move(again)), shares(count) {}

    /// Keeps the vertices and indices of those meshes that have any and whose slots are empty, and
    /// takes them off the meshes.
    void Keep(std::span<Mesh* const> meshes) {
        std::size_t slot = 0;
        while (slot < meshes.size()) {
            // The next slots, up to the size of a block.
            std::size_t end = slot;
            std::size_t vertexCount = 0;
            std::size_t indexCount = 0;
            while (end < meshes.size() &&
                   vertexCount * sizeof(Vertex) + indexCount * sizeof(std::uint32_t) <
                       HeldBlock::kBytes) {
                if (IsWanted(end, *meshes[end])) {
                    vertexCount += meshes[end]->vertices.size();
                    indexCount += meshes[end]->indices.size();
                }
                ++end;
            }
            auto block = std::make_shared<HeldBlock>();
            block->vertices.reserve(vertexCount);
            block->indices.reserve(indexCount);
            for (; slot < end; ++slot) {
                Mesh& mesh = *meshes[slot];
                if (!IsWanted(slot, mesh)) continue;
                shares[slot] = {block, block->vertices.size(), mesh.vertices.size(),
                                block->indices.size(), mesh.indices.size()};
                block->vertices.insert(block->vertices.end(), mesh.vertices.begin(),
                                       mesh.vertices.end());
                block->indices.insert(block->indices.end(), mesh.indices.begin(),
                                      mesh.indices.end());
                mesh.vertices = std::vector<Vertex>{};
                mesh.indices = std::vector<std::uint32_t>{};
            }
        }
    }

    Mesh::Handed Take(std::size_t slot) {
        const std::scoped_lock lock{mutex};
        if (!shares[slot].block) {
            std::vector<Mesh> made = again();
            made.resize(shares.size());
            std::vector<Mesh*> remade;
            for (Mesh& mesh : made) remade.push_back(&mesh);
            Keep(remade);
            // Made again with no triangles, it has nothing to give.
            if (!shares[slot].block) return {};
        }
        const HeldShare share = std::exchange(shares[slot], {});
        const auto vertices = share.block->vertices.begin() + share.firstVertex;
        const auto indices = share.block->indices.begin() + share.firstIndex;
        return {{vertices, vertices + share.vertexCount}, {indices, indices + share.indexCount}};
    }

private:
    /// A mesh with no triangles is never drawn, and would keep its block for good.
    bool IsWanted(std::size_t slot, const Mesh& mesh) const {
        return !shares[slot].block && !mesh.indices.empty();
    }

    std::function<std::vector<Mesh>()> again;
    std::mutex mutex;
    std::vector<HeldShare> shares;
};

}  // namespace

void HandToRenderers(std::span<Mesh* const> meshes, std::function<std::vector<Mesh>()> again) {
    auto handing = std::make_shared<MeshHanding>(std::move(again), meshes.size());
    for (std::size_t slot = 0; slot < meshes.size(); ++slot) {
        Mesh& mesh = *meshes[slot];
        if (mesh.indices.empty()) continue;
        mesh.handedIndexCount = mesh.IndexCount();
        mesh.handOver = [handing, slot] { return handing->Take(slot); };
    }
    handing->Keep(meshes);
}

}  // namespace platform
