/*
 * Checks how cameras project points and which one is the main camera, how a shake settles, and
 * when renderers count as visible. The fixture's camera is the viewpoint throughout, and tests
 * change its pose, masks, target or order, or the renderers themselves, and ask again. Most
 * visibility answers are expected at once, without running a frame in between.
 */
#include "RenderTest.h"
#include "platform/render/CameraShake.h"
#include "platform/render/LayerCulling.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace platform {
namespace {

using VisibilityTest = RenderTest;
using CameraTest = RenderTest;

TEST_F(CameraTest, ProjectsToTheScreenAndBack) {
    camera->Owner().SetWorldPose({{5, 0, 0}, Euler(0, 90, 0)});
    const Vec3 aheadRightAndUp{15, 5, -10};
    // The point lies 10 ahead, 10 to the right and 5 up. On a 1280 by 720 screen, 5 / 10 of the
    // upper half gives 360 + 180 = 540, and 10 / 10 over the 16:9 aspect gives 640 + 360 = 1000.
    // The third value is the distance ahead.
    EXPECT_THAT(camera->WorldToScreen(aheadRightAndUp), IsNear(Vec3{1000, 540, 10}, 0.01f));
    EXPECT_LT(camera->WorldToViewport({0, 0, 0}).z, 0);

    // Looking straight on, a point further ahead lands on the same pixel only without perspective.
    const Vec3 further = aheadRightAndUp + Vec3{10, 0, 0};
    EXPECT_THAT(camera->WorldToScreen(further), testing::Not(IsNear(Vec3{1000, 540, 20}, 1)));
    camera->projection = Camera::Projection::Orthographic;
    EXPECT_THAT(Vec2{camera->WorldToScreen(further)},
                IsNear(Vec2{camera->WorldToScreen(aheadRightAndUp)}, 0.01f));
    EXPECT_NEAR(camera->WorldToScreen(further).z, 20, 0.01f);
}

TEST_F(CameraTest, MainIsTheLiveScreenCameraOfHighestOrder) {
    Camera& upper = At({}).Add<Camera>();
    // Draws into a texture, so it never becomes the main camera, even once it is the last one
    // active.
    At({}).Add<Camera>().target = Camera::MakeTarget({8, 8});
    camera->order = 1;
    EXPECT_EQ(Camera::Main(), camera);
    camera->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), &upper);
    upper.Owner().DestroyNow();
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, ShakesGentlyAndComesBackToRest) {
    Object& object = camera->Owner();
    // A rest pose that is not the identity shows that the shake returns to where it began and not
    // to zero.
    const Quat rest = Euler(10, 20, 0);
    object.SetLocalPose({{1, 2, 3}, rest});
    object.Add<CameraShake>();
    CameraShake::Once(2.5f, 4, 0.2f, 0.7f);

    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        widest = std::max(widest, Angle(object.LocalRotation(), rest));
    }
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.7f), testing::Lt(2.5f)));
    EXPECT_TRUE(Approximately(object.LocalRotation(), rest));
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(VisibilityTest, FollowsMovesAndMeshChangesAtOnce) {
    Object& parent = At({});
    const auto mesh = Square(1);
    const Renderer& square =
        parent.AddChild("Square", {0, 0, 10}).Add<MeshRenderer>(mesh, Flat(kWhite));
    EXPECT_TRUE(square.IsVisible());

    // The square sits 10 ahead of its parent, where the view reaches 10 up and down and about 17.8
    // sideways. The last position must stay (0, 12, 0), as the mesh change below starts from
    // there.
    for (const Vec3 outside :
         {Vec3{0, 0, -20}, {20, 0, 0}, {0, -12, 0}, {0, 0, 2000}, {0, 12, 0}}) {
        parent.SetPosition(outside);
        EXPECT_FALSE(square.IsVisible()) << testing::PrintToString(outside);
    }

    // Pulls one corner down to a height of 12 - 5 = 7, inside the view. Commit makes the new
    // bounds count.
    mesh->vertices[0].position.y = -5;
    mesh->Commit();
    EXPECT_TRUE(square.IsVisible());
    parent.SetActive(false);
    EXPECT_FALSE(square.IsVisible());
}

TEST_F(VisibilityTest, HeedsMasksLayerDistancesAndTargets) {
    Renderer& square = AddSquare({0, 0, 100}, 1);
    square.Owner().SetLayer(9);
    camera->cullingMask = MaskOf(0);
    EXPECT_FALSE(square.IsVisible());
    camera->cullingMask = kAllLayers;

    LayerCulling& culling = camera->Owner().Add<LayerCulling>();
    culling.entries = {{"Default", 0, 10}, {"People", 9, 90}};
    RunFrames();
    EXPECT_FALSE(square.IsVisible());
    // The square is 100 away on layer 9, so 90 hides it and 110 shows it.
    culling.entries[1].distance = 110;
    RunFrames();
    EXPECT_TRUE(square.IsVisible());

    camera->target = Camera::MakeTarget({8, 8});
    EXPECT_FALSE(square.IsVisible());
}

TEST_F(VisibilityTest, ExactlyOneLevelOfDetailShows) {
    Renderer& fine = AddSquare({10, 0, 50}, 1);
    Renderer& coarse = AddSquare({10, 0, 50}, 20);
    // Both ranges share one anchor and meet at 40, so the differing sizes of the squares cannot
    // leave a gap or an overlap.
    fine.drawRange = {.to = 40, .anchor = Vec3{0}};
    coarse.drawRange = {.from = 40, .anchor = Vec3{0}};
    for (float z = 0; z < 20; z += 0.5f) {
        camera->Owner().SetPosition({0, 0, z});
        EXPECT_NE(fine.IsVisible(), coarse.IsVisible()) << z;
    }
    EXPECT_TRUE(fine.IsVisible());
}

TEST_F(VisibilityTest, SkinnedMeshIsWhereItsBonesAre) {
    const auto mesh = Square(1);
    // One skin entry for each of the square's four vertices.
    mesh->skin.resize(4);
    Object& body = At({0, 0, -10});
    Object& bone = body.AddChild("Bone");
    auto& skin = body.Add<SkinnedMeshRenderer>(mesh, Flat(kWhite));
    skin.BindBones({bone});
    EXPECT_FALSE(skin.IsVisible());
    // Only the bone moves in front of the camera; the body stays behind it at z = -10.
    bone.SetPosition({0, 0, 10});
    EXPECT_TRUE(skin.IsVisible());
}

}  // namespace
}  // namespace platform
