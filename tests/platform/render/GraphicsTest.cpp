/*
 * Draws small scenes into a display of 128 by 128 pixels, reads the frame back and compares single
 * pixels with the expected colours. The fixture's Draw renders the world with the overlay and
 * keeps a copy of the result; the pixel helpers read that copy, so a change in the scene shows
 * only after the next Draw. Counters of the last frame tell how much work it took. Some tests make
 * a second Graphics, which has received nothing yet and must get textures and meshes afresh.
 */
#include "RenderTest.h"
#include "platform/core/Screen.h"
#include "platform/host/Display.h"
#include "platform/render/Environment.h"
#include "platform/render/Flare.h"
#include "platform/render/Gizmos.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/gl/ShadowPass.h"

namespace platform {
namespace {

// The tests count on a view as wide as twice its depth. At 10 m it takes in 20 m, so one metre is
// 6.4 pixels and x = 5 falls on 64 + 32 = 96.
constexpr IVec2 kSize{128, 128};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(LooksLike, color, "") {
    // The distance over all three channels together; 0.04 is about 10 steps of 255 in one channel,
    // which leaves room for rounding.
    return Distance(arg, Vec3{color.r, color.g, color.b}) < 0.04f;
}

TexturePtr Pixels(IVec2 size, std::initializer_list<Color> colors) {
    // Smaller levels would mix neighbouring texels, and the tests look for pure colours.
    Texture texture{.size = size, .mipmaps = false};
    for (const Color color : colors) texture.pixels.push_back(ToBytes(color));
    return std::make_shared<const Texture>(texture);
}

class GraphicsTest : public RenderTest {
protected:
    // The screen size is not the fixture's own, so it is put back for the tests that come after.
    ~GraphicsTest() override { Screen::SetSize(Screen::kDefaultSize); }

    void Draw() {
        graphics.DrawFrame(overlay);
        frame = graphics.ReadFrame();
    }

    Vec3 Pixel(int x, int y) const {
        const Color color = ToColor(frame.At(x, y));
        return {color.r, color.g, color.b};
    }

    Vec3 SeenAt(Vec3 point) const {
        // Projects with the camera as it is now, so it must not have moved since the frame was
        // drawn.
        const IVec2 pixel{camera->WorldToScreen(point)};
        return Pixel(pixel.x, pixel.y);
    }

    void AddToOverlay(Rect place, TexturePtr texture, Color color = kWhite) {
        // All rectangles share one list of corners, so the indices of this one start after those
        // already there.
        const auto first = static_cast<std::uint32_t>(overlay.corners.size());
        for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            overlay.corners.push_back({place.min + place.Size() * uv, uv, ToBytes(color)});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) overlay.indices.push_back(first + corner);
        // One batch of six indices for each rectangle. Batches are painted in the order they were
        // added, later ones on top; without a texture the colour stands alone.
        overlay.batches.push_back({std::move(texture), 6});
    }

    // Built before the renderer that draws to it, and destroyed after it.
    Display display{{.size = kSize}};
    Graphics graphics;
    Overlay overlay;
    Texture frame;
};

TEST_F(GraphicsTest, RightIsRightUpIsUpAndOnlyFrontsShow) {
    AddSquare({5, 5, 10}, 4, kRed);
    // Mirroring reverses the order of the corners, yet the side that shows must remain the front.
    AddSquare({-5, 5, 10}, 4, kGreen).Owner().SetLocalScale({-1, 1, 1});
    // Turned half round, it shows the camera its back, which stays invisible until the material is
    // two-sided.
    Renderer& turned = AddSquare({5, -5, 10}, 4, kBlue);
    turned.Owner().Turn({0, 180, 0});
    Draw();
    EXPECT_THAT(Pixel(96, 96), LooksLike(kRed));
    EXPECT_THAT(Pixel(32, 96), LooksLike(kGreen));
    EXPECT_THAT(Pixel(96, 32), LooksLike(kBlack));

    turned.OwnMaterial().twoSided = true;
    Draw();
    EXPECT_THAT(Pixel(96, 32), LooksLike(kBlue));
}

TEST_F(GraphicsTest, DrawsOnlyWhatTheCameraTakesIn) {
    camera->background = kBlue;
    AddSquare({-5, 0, 10}, 4, kRed).Owner().SetLayer(1);
    AddSquare({5, 0, 10}, 4, kRed).Owner().SetLayer(2);
    AddSquare({0, 0, 20}, 4, kGreen);
    // Each red square fails one test: the left one is on layer 1, outside the mask, and the right
    // one, though in the mask, is 10 m away with its layer cut off at 9. The green one is further
    // off but on a layer without such a limit.
    camera->cullingMask = MaskOf(0, 2);
    camera->layerDistances[2] = 9;
    Draw();
    EXPECT_THAT(Pixel(32, 64), LooksLike(kBlue));
    EXPECT_THAT(Pixel(96, 64), LooksLike(kBlue));
    EXPECT_THAT(Pixel(64, 64), LooksLike(kGreen));

    camera->SetEnabled(false);
    Draw();
    // With no camera enabled the frame is cleared and does not keep the last picture.
    EXPECT_THAT(Pixel(64, 64), LooksLike(kBlack));
}

TEST_F(GraphicsTest, LayersBackdropSolidsDecalsAndGlass) {
    camera->Owner().SetPosition({500, 0, 0});
    // Far from the camera in the world, it can only show if a backdrop is placed relative to the
    // camera. It is also 1 m deep, and must still lie behind everything else.
    AddSquare({0, 0, 1}, 4, kBlue).OwnMaterial().backdrop = true;
    // In the same plane as the red square and added before it, so neither depth nor order would
    // put it reliably on top; being a decal must.
    AddSquare({500, 0, 1500}, 600, kGreen).OwnMaterial().decal = true;
    AddSquare({500, 0, 1500}, 1200, kRed);
    // The nearer pane is added first, so the renderer has to sort them. Black over blue gives (0,
    // 0, 0.5), and white over that (0.5, 0.5, 0.75); the wrong order would give (0.25, 0.25, 0.5).
    for (const auto& [z, color] : {std::pair{10.0f, kWhite}, {12.0f, kBlack}}) {
        AddSquare({500, 0.8f * z, z}, 2, color.WithAlpha(0.5f)).OwnMaterial().blend =
            Material::Blend::Alpha;
    }
    Draw();
    EXPECT_THAT(Pixel(5, 5), LooksLike(kBlue));
    EXPECT_THAT(Pixel(64, 64), LooksLike(kGreen));
    EXPECT_THAT(Pixel(84, 64), LooksLike(kRed));
    EXPECT_THAT(Pixel(64, 115), LooksLike(Color{0.5f, 0.5f, 0.75f}));
}

TEST_F(GraphicsTest, TextureAlphaCutsOutOrGlows) {
    camera->background = kBlue;
    Material& wall = AddSquare({0, 0, 10}, 20).OwnMaterial();
    // The right half keeps its red and differs in alpha alone, so each step below shows what the
    // material makes of alpha.
    wall.texture = Pixels({2, 1}, {kRed, kRed.WithAlpha(0)});
    wall.emissionColor = kGreen;
    const auto expectHalves = [this](Color left, Color right) {
        Draw();
        EXPECT_THAT(Pixel(10, 64), LooksLike(left));
        EXPECT_THAT(Pixel(118, 64), LooksLike(right));
    };
    // An opaque material without emission ignores alpha.
    expectHalves(kRed, kRed);
    // With emission on, the glow shows where alpha is 0.
    wall.emission = 1;
    expectHalves(kRed, kGreen);
    wall.blend = Material::Blend::Cutout;
    expectHalves(kRed, kBlue);
    // The left pixel, at about 0.08 of the width, now reads the texture at 0.88, in the clear
    // half. The right one reads it at 1.72, which is clear too, whether it wraps or is clamped.
    wall.textureOffset.x = 0.8f;
    expectHalves(kBlue, kBlue);
}

TEST_F(GraphicsTest, AnAlphaOnlyTextureIsWhiteWithItsAlpha) {
    camera->background = kBlue;
    Material& wall = AddSquare({0, 0, 10}, 20, kGreen).OwnMaterial();
    Texture halves{.size = {2, 1}, .mipmaps = false, .alphaOnly = true};
    halves.pixels = {ToBytes(kWhite), ToBytes(kWhite.WithAlpha(0))};
    wall.texture = std::make_shared<const Texture>(std::move(halves));
    wall.blend = Material::Blend::Alpha;
    Draw();
    // If the missing colour channels were read as zero, this half would be black and not the
    // material's green.
    EXPECT_THAT(Pixel(10, 64), LooksLike(kGreen));
    EXPECT_THAT(Pixel(118, 64), LooksLike(kBlue));
}

TEST_F(GraphicsTest, HandedOverPixelsArePaintedAgainOnlyForAnotherRenderer) {
    // Kept packed, they reach the driver as blocks and are drawn from them; an opaque picture's
    // blocks hold no alpha, so one pixel that lets light through changes the form.
    for (const auto& [keeping, seeThrough] :
         {std::pair{Keeping::Pixels, false}, {Keeping::Packed, false}, {Keeping::Packed, true}}) {
        SCOPED_TRACE(keeping == Keeping::Packed ? "packed" : "pixels");
        SCOPED_TRACE(seeThrough ? "with alpha" : "opaque");
        int paintings = 0;
        const TexturePtr texture = HandedToRenderer(
            [&] {
                ++paintings;
                // Each half is 4 by 4 pixels of one colour, so packing in blocks of that size need
                // not blend the two.
                Texture halves{.size = {8, 4}};
                for (int i = 0; i < 32; ++i)
                    halves.pixels.push_back(ToBytes(i % 8 < 4 ? kRed : kGreen));
                // A single half-clear pixel, in a corner that the checks do not look at.
                if (seeThrough) halves.pixels[0].a = 128;
                return halves;
            },
            keeping);
        // The pixels are given away, so a renderer that comes later can get them only by having
        // the picture painted again.
        EXPECT_TRUE(texture->pixels.empty());
        Renderer& square = AddSquare({0, 0, 10}, 20);
        square.OwnMaterial().texture = texture;
        const auto expectHalves = [this] {
            EXPECT_THAT(Pixel(10, 64), LooksLike(kRed));
            EXPECT_THAT(Pixel(118, 64), LooksLike(kGreen));
        };
        Draw();
        Draw();
        expectHalves();
        // One painting serves the hand-over and both frames.
        EXPECT_EQ(paintings, 1);

        Graphics another;
        another.DrawFrame(overlay);
        frame = another.ReadFrame();
        expectHalves();
        // The new renderer asks for one more painting, whichever form was kept.
        EXPECT_EQ(paintings, 2);
        // Removed at once, or it would stand in the same place as the next case's square.
        square.Owner().DestroyNow();
    }
}

TEST_F(GraphicsTest, ASleepingRendererHasItsShadersReadiedWhenItGoesLiveAndNotBefore) {
    camera->background = kBlue;
    Renderer& sleeper = AddSquare({0, 0, 10}, 20, kRed);
    // A form that nothing else here is drawn in.
    sleeper.OwnMaterial().blend = Material::Blend::Cutout;
    sleeper.Owner().SetActive(false);
    Draw();
    Draw();
    // The second frame is the one counted, when whatever the first had to prepare is done.
    EXPECT_EQ(graphics.LastFrame().compiled, 0);
    EXPECT_THAT(Pixel(64, 64), LooksLike(kBlue));

    sleeper.Owner().SetActive(true);
    Draw();
    // Exactly one now: had the sleeper's shaders been readied earlier, this would be 0. The square
    // also has to appear in this same frame, not in the next.
    EXPECT_EQ(graphics.LastFrame().compiled, 1);
    EXPECT_THAT(Pixel(64, 64), LooksLike(kRed));
}

TEST_F(GraphicsTest, VerticesAreMadeOnlyWhenARendererNeedsThem) {
    camera->background = kBlue;
    int makings = 0;
    // Two squares side by side, each half of the view.
    const MeshPtr halves = VerticesMadeForRenderer([&] {
        ++makings;
        Mesh mesh;
        for (const float left : {-10.0f, 0.0f}) {
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const Vec2 corner : {Vec2{0, -10}, {0, 10}, {10, 10}, {10, -10}})
                mesh.vertices.push_back({{left + corner.x, corner.y, 0}, -kForward});
            for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
                mesh.indices.push_back(first + corner);
        }
        mesh.Commit();
        return mesh;
    });
    ASSERT_TRUE(halves->vertices.empty());
    ASSERT_EQ(halves->indices.size(), 12u);
    // Made once already, for the indices and bounds that stay with the mesh; the vertices
    // themselves were dropped again.
    EXPECT_EQ(makings, 1);
    MeshRenderer& renderer = At({0, 0, 10}).Add<MeshRenderer>(halves, Flat(kRed));
    Draw();
    Draw();
    EXPECT_THAT(Pixel(10, 64), LooksLike(kRed));
    EXPECT_THAT(Pixel(118, 64), LooksLike(kRed));
    // Made a second time for the first frame that draws it, and not again for the next.
    EXPECT_EQ(makings, 2);

    // As a prop that breaks leaves its merged mesh: the same vertices, and one square unlisted.
    auto broken = std::make_shared<Mesh>(*halves);
    // Three equal indices make a triangle without area, so the second square vanishes while the
    // vertices and the number of indices stay the same.
    std::fill(broken->indices.begin() + 6, broken->indices.end(), 0);
    renderer.SetMesh(broken);
    Draw();
    // Red on one side and the blue background on the other, added together, so the check does not
    // mind which square is gone.
    EXPECT_THAT(Pixel(10, 64) + Pixel(118, 64), LooksLike(Color{1, 0, 1}));
    // A copy with changed indices counts as a new mesh and has its vertices made once more.
    EXPECT_EQ(makings, 3);

    renderer.SetMesh(halves);
    Graphics another;
    another.DrawFrame(overlay);
    frame = another.ReadFrame();
    EXPECT_THAT(Pixel(10, 64), LooksLike(kRed));
    EXPECT_THAT(Pixel(118, 64), LooksLike(kRed));
    // The new renderer has no copy yet, although the first one has drawn this mesh before.
    EXPECT_EQ(makings, 4);
}

TEST_F(GraphicsTest, MeshesMadeTogetherAreHandedOverAndMadeAgainOnceForALaterRenderer) {
    camera->background = kBlue;
    int makings = 0;
    // The left and the right half of the view, as two meshes of one set.
    const auto make = [&] {
        ++makings;
        std::vector<Mesh> halves(2);
        for (int half = 0; half < 2; ++half) {
            const float left = half == 0 ? -10.0f : 0.0f;
            for (const Vec2 corner : {Vec2{0, -10}, {0, 10}, {10, 10}, {10, -10}})
                halves[half].vertices.push_back({{left + corner.x, corner.y, 0}, -kForward});
            halves[half].indices = {0, 1, 2, 0, 2, 3};
            halves[half].Commit();
        }
        return halves;
    };
    std::vector<Mesh> made = make();
    // Handed over before the meshes are moved into their shared pointers, so the tie between mesh
    // and maker has to survive the move.
    HandToRenderers(std::array{&made[0], &made[1]}, make);
    const MeshPtr left = std::make_shared<const Mesh>(std::move(made[0]));
    const MeshPtr right = std::make_shared<const Mesh>(std::move(made[1]));
    for (const MeshPtr& half : {left, right}) {
        // Both lists are gone, but the triangle count and the bounds must stay right without them.
        EXPECT_TRUE(half->vertices.empty() && half->indices.empty());
        EXPECT_EQ(half->TriangleCount(), 2);
        EXPECT_EQ(half->bounds.Size(), (Vec3{10, 20, 0}));
    }
    At({0, 0, 10}).Add<MeshRenderer>(left, Flat(kRed));
    At({0, 0, 10}).Add<MeshRenderer>(right, Flat(kGreen));
    const auto expectHalves = [this] {
        EXPECT_THAT(Pixel(10, 64), LooksLike(kRed));
        EXPECT_THAT(Pixel(118, 64), LooksLike(kGreen));
    };
    Draw();
    Draw();
    expectHalves();
    // Still only the call above: the first renderer uses what was handed over.
    EXPECT_EQ(makings, 1);

    Graphics another;
    another.DrawFrame(overlay);
    frame = another.ReadFrame();
    expectHalves();
    // One call serves both meshes of the set; making them one at a time would give 3.
    EXPECT_EQ(makings, 2);
}

TEST_F(GraphicsTest, HazeClosesAtTheRenderDistanceEvenOnOneLargeTriangle) {
    Environment::Current().hazeColor = kWhite;
    camera->layerDistances[0] = 400;
    // The corners lie more than 2000 m away, deep in the haze. Were it worked out at the corners
    // and spread between them, the ground near the camera would be white as well.
    At({0, -30, 0}, Euler(90, 0, 0))
        .Add<MeshRenderer>(Square(3000), MakeMaterial({.color = kBlack}));
    Draw();
    EXPECT_LT(SeenAt({0, -30, 40}).r, 0.05f);
    EXPECT_LT(SeenAt({0, -30, 150}).r, 0.3f);
    // Beyond the 400 m set as the layer's limit, nothing but haze may be left.
    EXPECT_THAT(SeenAt({0, -30, 500}), LooksLike(kWhite));

    Environment::Current().fog = true;
    Draw();
    EXPECT_GT(SeenAt({0, -30, 150}).r, 0.6f);
}

TEST_F(GraphicsTest, SkinFollowsItsBones) {
    const auto mesh = Square(4);
    // The left corners follow the body alone and the right ones follow the arm by half. The arm
    // moves 8 m, so the right edge goes from 2 to 6: red at 5.5 and black at 6.5.
    mesh->skin = {{{0, 1}, 0}, {{0, 1}, 0}, {{0, 1}, 0.5f}, {{0, 1}, 0.5f}};
    Object& body = At({0, 0, 10});
    Object& arm = body.AddChild("Arm", {2, 0, 0});
    // Bound before the bones move, so the pose at this moment is the one that leaves the mesh
    // unchanged.
    body.Add<SkinnedMeshRenderer>(mesh, Flat(kRed)).BindBones({body, arm});
    arm.Move({8, 0, 0});
    body.Move({0, 5, 0});
    Draw();
    EXPECT_THAT(SeenAt({-1.5f, 5, 10}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({5.5f, 5, 10}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({6.5f, 5, 10}), LooksLike(kBlack));
    EXPECT_EQ(graphics.LastFrame().draws, 1);
}

TEST_F(GraphicsTest, ShadowsComeWithQualityTwo) {
    Environment& environment = Environment::Current();
    environment.skyLight = environment.groundLight = Color{0.2f, 0.2f, 0.2f};
    environment.sunShare = 0.8f;
    // The light goes as far to the right as it goes forward, so the square at 5 m throws its
    // shadow 5 m to the right on the wall at 10 m.
    At({}, Euler(0, 45, 0)).Add<Light>(Light::Kind::Sun);
    At({0, 0, 10}).Add<MeshRenderer>(Square(20), MakeMaterial({}));
    Renderer& caster = AddSquare({0, 0, 5}, 2);
    // The sky's 0.2 reaches everything. The sun's 0.8 meets the wall at 45 degrees and gives 0.8 *
    // 0.71, about 0.77 in all; in the shadow only the sky's share is left.
    const Color lit = kWhite.Shaded(0.2f + 0.8f * std::cos(Radians(45)));

    for (const int quality : {0, 1, 2, 3}) {
        SCOPED_TRACE(quality);
        environment.quality = quality;
        Draw();
        EXPECT_THAT(SeenAt({-5, 0, 10}), LooksLike(lit));
        EXPECT_THAT(SeenAt({5, 0, 10}), LooksLike(quality < 2 ? lit : environment.skyLight));
    }
    caster.castsShadows = false;
    Draw();
    // The quality is still 3 from the loop, so the shadow goes only because the square no longer
    // casts one.
    EXPECT_THAT(SeenAt({5, 0, 10}), LooksLike(lit));
}

TEST_F(GraphicsTest, StillShadowsAreKeptUntilTheSunTurnsOrTheirCasterMoves) {
    Environment& environment = Environment::Current();
    environment.quality = 2;
    environment.skyLight = environment.groundLight = Color{0.2f, 0.2f, 0.2f};
    environment.sunShare = 0.8f;
    Object& sun = At({}, Euler(0, 45, 0));
    // Casters on this layer count as still, so their shadow map may be kept from frame to frame.
    sun.Add<Light>(Light::Kind::Sun).stillLayers = MaskOf(0);
    At({0, 0, 10}).Add<MeshRenderer>(Square(20), MakeMaterial({}));
    Object& caster = AddSquare({0, 0, 5}, 2).Owner();
    // Looks for the shadow at `x` and for none on the other side, so a stale map fails on either
    // count. `stillMaps` is how many kept maps this frame had to draw.
    const auto expectShadowAt = [&](float x, int stillMaps) {
        Draw();
        EXPECT_THAT(SeenAt({x, 0, 10}), LooksLike(environment.skyLight));
        EXPECT_THAT(SeenAt({x > 0 ? -5.0f : 5.0f, 0, 10}),
                    ::testing::Not(LooksLike(environment.skyLight)));
        EXPECT_EQ(graphics.LastFrame().stillShadowMaps, stillMaps);
    };
    expectShadowAt(5, 1);
    expectShadowAt(5, 0);
    {
        SCOPED_TRACE("a caster that moves is drawn again each frame from then on");
        caster.SetPosition({-10, 0, 5});
        // The kept map is drawn once more, now without the caster. From then on the caster is
        // drawn apart, so its next move costs no still map.
        expectShadowAt(-5, 1);
        caster.SetPosition({0, 0, 5});
        expectShadowAt(5, 0);
    }
    {
        SCOPED_TRACE("the sun");
        sun.Turn({0, ShadowPass::kSunStepDegrees / 2, 0});
        // Half a step is too small a turn to renew the map; the further two steps are enough.
        expectShadowAt(5, 0);
        sun.Turn({0, ShadowPass::kSunStepDegrees * 2, 0});
        expectShadowAt(5, 1);
    }
}

TEST_F(GraphicsTest, CastersBehindTheCameraCastOnlyIfTheirShadowsComeIntoView) {
    Environment& environment = Environment::Current();
    environment.quality = 2;
    environment.skyLight = environment.groundLight = Color{0.2f, 0.2f, 0.2f};
    environment.sunShare = 0.8f;
    Object& sun = At({}, Euler(0, 0, 0));
    sun.Add<Light>(Light::Kind::Sun);
    At({0, 0, 10}).Add<MeshRenderer>(Square(20), MakeMaterial({}));
    // Out of view behind the camera, but the light shines forward and carries its shadow onto the
    // wall in front.
    AddSquare({-3, 0, -5}, 2);
    Draw();
    EXPECT_THAT(SeenAt({-3, 0, 10}), LooksLike(environment.skyLight));
    // The wall and the square, since the wall casts too. With the light reversed the square's
    // shadow falls further behind the camera, and only the wall is drawn.
    EXPECT_EQ(graphics.LastFrame().shadowDraws, 2);

    sun.Turn({0, 180, 0});
    Draw();
    EXPECT_EQ(graphics.LastFrame().shadowDraws, 1);
}

TEST_F(GraphicsTest, QualityThreeSmoothsStairStepsButKeepsSurfacesAndTheOverlaySharp) {
    // Tilted, so that its edges cross rows and columns of pixels and form steps.
    AddSquare({0, 0, 10}, 8, kRed).Owner().Turn({0, 0, 25});
    AddToOverlay({{0, 0}, {20, 20}}, nullptr, kGreen);
    struct Tally {
        int between = 0;
        float red = 0;
    };
    const auto tally = [this](int quality) {
        Environment::Current().quality = quality;
        Draw();
        Tally result;
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) {
                const float red = Pixel(x, y).r;
                // Counts pixels that are neither clearly red nor clearly black, which only
                // smoothing can produce here.
                result.between += red > 0.1f && red < 0.9f;
                result.red += red;
            }
        }
        return result;
    };
    const Tally stepped = tally(0);
    const Tally smoothed = tally(3);
    EXPECT_EQ(stepped.between, 0);
    // The four edges are about 260 pixels long.
    EXPECT_GT(smoothed.between, 100);
    // What is blurred across an edge is moved, not lost or added.
    EXPECT_NEAR(smoothed.red, stepped.red, stepped.red * 0.02f);
    EXPECT_THAT(Pixel(64, 64), LooksLike(kRed));
    // The overlay's edge lies between pixels 19 and 20 and stays hard even at this quality.
    EXPECT_THAT(Pixel(19, 10), LooksLike(kGreen));
    EXPECT_THAT(Pixel(20, 10), LooksLike(kBlack));
}

TEST_F(GraphicsTest, TargetHoldsTheMomentItWasDrawnAndShowsInTheOverlay) {
    auto& map = At({0, 40, 0}, Euler(90, 0, 0)).Add<Camera>();
    map.projection = Camera::Projection::Orthographic;
    map.target = Camera::MakeTarget({32, 32});
    map.background = kBlue;
    // Disabled, so it draws only when asked to by RenderNow.
    map.SetEnabled(false);
    auto& icon = At({2.5f, -90, 2.5f}, Euler(90, 0, 0))
                     .Add<SpriteRenderer>(Sprite{Pixels({1, 1}, {kWhite})});
    icon.size = {5, 5};
    icon.color = kRed;
    AddToOverlay({{0, 0}, {64, 64}}, map.target);
    // Lies over the left half of the map's picture: half green over blue gives (0, 0.5, 0.5).
    AddToOverlay({{0, 0}, {32, 128}}, nullptr, kGreen.WithAlpha(0.5f));

    map.RenderNow();
    // Changed after the map was drawn, so the picture must still show red. Once the camera is
    // enabled, it is drawn with each frame and turns white.
    icon.color = kWhite;
    Draw();
    EXPECT_THAT(Pixel(48, 48), LooksLike(kRed));
    EXPECT_THAT(Pixel(48, 16), LooksLike(kBlue));
    EXPECT_THAT(Pixel(16, 48), LooksLike(Color{0, 0.5f, 0.5f}));

    map.SetEnabled(true);
    Draw();
    EXPECT_THAT(Pixel(48, 48), LooksLike(kWhite));
}

TEST_F(GraphicsTest, SortingOrderBeatsDistance) {
    const Sprite white{Pixels({1, 1}, {kWhite})};
    auto& far = At({0, 0, 5}).Add<SpriteRenderer>(white);
    far.color = kRed;
    At({0, 0, 4}).Add<SpriteRenderer>(white).color = kGreen;
    Draw();
    EXPECT_THAT(Pixel(64, 64), LooksLike(kGreen));
    // Both sprites share a texture and go out in one draw, so the order within the batch has to be
    // right.
    EXPECT_EQ(graphics.LastFrame().draws, 1);

    // Should put the red sprite on top, although it is further away than the green one.
    far.sortingOrder = 10;
    Draw();
    EXPECT_THAT(Pixel(64, 64), LooksLike(kRed));
}

TEST_F(GraphicsTest, ChangedAndReplacedMeshesAreNeverDrawnStale) {
    MeshRenderer& square = AddSquare({0, 0, 10}, 4);
    // One address, as when the allocator hands out a dead mesh's memory again.
    Mesh mesh = *Square(4);
    const auto paint = [&mesh](Color color) {
        for (Vertex& vertex : mesh.vertices) vertex.color = ToBytes(color);
    };
    for (const Color color : {kRed, kGreen}) {
        paint(color);
        // The mesh lives on the stack, so the pointer must not delete it. The address is the same
        // both times; a cache that went by it alone would still show red in the second round.
        square.SetMesh(MeshPtr{&mesh, [](const Mesh*) {}});
        Draw();
        EXPECT_THAT(Pixel(64, 64), LooksLike(color));
    }
    paint(kBlue);
    // The renderer's pointer stays the same this time, so Commit is what makes the change known.
    mesh.Commit();
    Draw();
    EXPECT_THAT(Pixel(64, 64), LooksLike(kBlue));
}

TEST_F(GraphicsTest, FarMeshStandsInWhereTheRendererLooksSmall) {
    const auto painted = [](Color color) {
        auto mesh = Square(4);
        for (Vertex& vertex : mesh->vertices) vertex.color = ToBytes(color);
        return mesh;
    };
    MeshRenderer& square = AddSquare({0, 0, 5}, 4);
    square.SetMesh(painted(kRed));
    // 4 m across, 51 pixels at 5 m and 26 at 10 m.
    square.SetFarMesh(painted(kGreen), 40);
    // The last step comes near again, where the full mesh must return.
    for (const auto& [depth, color] : {std::pair{5.0f, kRed}, {10.0f, kGreen}, {4.0f, kRed}}) {
        square.Owner().SetPosition({0, 0, depth});
        Draw();
        EXPECT_THAT(Pixel(64, 64), LooksLike(color)) << "at " << depth << " m";
    }
    square.SetMesh(painted(kBlue));
    square.Owner().SetPosition({0, 0, 10});
    Draw();
    EXPECT_THAT(Pixel(64, 64), LooksLike(kBlue)) << "a new mesh must drop the far one";
}

TEST_F(GraphicsTest, DrawsLinesFlaresAndOneFramesGizmos) {
    auto& line = At({0, 5, 10}).Add<LineRenderer>();
    line.points = {{-8, 0, 0}, {8, 0, 0}};
    line.worldSpace = false;
    line.width = 1;
    // At x = 4 the line has run 12 of its 16 m, so the colour there is a quarter red and three
    // quarters blue.
    line.gradient = {{0, kRed}, {1, kBlue}};
    At({-5, 0, 10}).Add<Flare>();
    At({5, 0, 10}).Add<Flare>();
    // Stands half way between the camera and the right flare, which it has to hide.
    AddSquare({2.5f, 0, 5}, 2, kBlack);
    World::SetGizmosOn(true);
    Gizmos::Box({0, -5, 10}, Vec3{2}, kGreen);
    Draw();
    EXPECT_THAT(SeenAt({4, 5, 10}), LooksLike(Color{0.25f, 0, 0.75f}));
    EXPECT_THAT(SeenAt({-5, 0, 10}), LooksLike(kWhite));
    EXPECT_THAT(SeenAt({5, 0, 10}), LooksLike(kBlack));
    EXPECT_GT(SeenAt({0, -5, 10}).g, 0.5f);

    // A gizmo lasts for one frame of the world, however often that frame is drawn.
    RunFrames();
    Draw();
    EXPECT_THAT(SeenAt({0, -5, 10}), LooksLike(kBlack));
}

}  // namespace
}  // namespace platform
