/*
 * Lays a flat band along a list of corners and checks its vertices, texture coordinates and
 * triangles. Lay replaces the path and rebuilds the band, two vertices to a corner with the left
 * one first, and hands back the line's own mesh, so a result should be read before the next call.
 */
#include "missions/route/CarLine.h"
#include "platform/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace {

using Corvane::CarLine;

class RouteRibbon : public WorldTest {
protected:
    // Built with its renderer in place, since the band is shown through the MeshRenderer on the
    // same object.
    CarLine& line = *Build([](Object& root) {
                         root.Add<MeshRenderer>();
                         root.Add<CarLine>().width = 2;
                     }).Get<CarLine>();

    const Mesh& Lay(std::vector<Vec3> corners) {
        line.path.corners = std::move(corners);
        line.LineRender();
        return line.Band();
    }

    static Vec3 At(const Mesh& band, int vertex) { return band.vertices[vertex].position; }
};

TEST_F(RouteRibbon, TwoCornersGiveOneQuadWithTheLeftEdgeFirst) {
    const Mesh& band = Lay({{0, 0, 0}, {0, 0, 10}});
    ASSERT_EQ(band.vertices.size(), 4u);
    // A width of 2 puts the edges one unit to either side of the path.
    EXPECT_THAT(At(band, 0), IsNear(Vec3{-1, 0, 0}, 1e-5f));
    EXPECT_THAT(At(band, 1), IsNear(Vec3{1, 0, 0}, 1e-5f));
    EXPECT_THAT(At(band, 2), IsNear(Vec3{-1, 0, 10}, 1e-5f));
    EXPECT_THAT(At(band, 3), IsNear(Vec3{1, 0, 10}, 1e-5f));
    // Two triangles that share the diagonal from vertex 0 to vertex 3.
    EXPECT_EQ(band.indices, (std::vector<std::uint32_t>{0, 1, 3, 3, 2, 0}));
    EXPECT_EQ(band.vertices[0].uv, (Vec2{0, 0}));
    EXPECT_EQ(band.vertices[3].uv, (Vec2{1, 1}));
    EXPECT_EQ(line.Owner().Get<MeshRenderer>()->SharedMesh().get(), &band);
}

TEST_F(RouteRibbon, ATurnKeepsItsSidesAndAStraightCornerPinches) {
    // East, then north: the inner edge of the turn stays on the left.
    const Mesh& turn = Lay({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    ASSERT_EQ(turn.vertices.size(), 6u);
    const Vec3 corner{10, 0, 0};
    const Vec3 left = At(turn, 2) - corner;
    const Vec3 right = At(turn, 3) - corner;
    // The offset at a turn is still half the width; it is not stretched to keep the band equally
    // wide round the corner.
    EXPECT_NEAR(Length(left), 1, 1e-5f);
    EXPECT_THAT(left, IsNear(-right, 1e-5f));
    EXPECT_GT(Dot(left, Vec3{0, 0, 1}), 0) << "left of the way east is north";
    // The second of three corners is halfway along, so v is 0.5.
    EXPECT_EQ(turn.vertices[2].uv, (Vec2{0, 0.5f}));
    // Two stretches of six indices each.
    EXPECT_EQ(turn.indices.size(), 12u);

    const Mesh& straight = Lay({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    EXPECT_THAT(At(straight, 2), IsNear(Vec3{5, 0, 0}, 1e-5f));
    EXPECT_THAT(At(straight, 3), IsNear(Vec3{5, 0, 0}, 1e-5f));
}

TEST_F(RouteRibbon, TooFewCornersLeaveTheBandAndClearEmptiesIt) {
    Lay({{0, 0, 0}, {0, 0, 10}});
    // An empty path and one of a single corner have no direction, so the band from before stays.
    for (const std::vector<Vec3>& few : {std::vector<Vec3>{}, {{3, 0, 3}}}) {
        EXPECT_EQ(Lay(few).vertices.size(), 4u);
        EXPECT_THAT(At(line.Band(), 3), IsNear(Vec3{1, 0, 10}, 1e-5f));
    }
    line.target = line.Owner();
    line.Clear();
    EXPECT_TRUE(line.Band().vertices.empty());
    // Clearing also lets go of the target, not just of the mesh.
    EXPECT_FALSE(line.target);
}

}  // namespace
