/*
 * Checks the triangles, colours and batches that Ui::BuildOverlay() makes from images, masks and
 * texts. The tests change a graphic, build again and compare the result with geometry worked out
 * by hand, mostly through Drawn(), which reduces the triangles to a total area and a bounding box.
 * A canvas with a size of its own stands in the world and is checked through its mesh renderer
 * instead.
 */
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/UiTest.h"

namespace platform {
namespace {

using OverlayTest = UiTest;

struct Coverage {
    float area = 0;
    Bounds bounds;
};

// Indices come in threes, one triangle each, and half the length of the cross product of two edges
// is its area. Overlapping triangles count twice, so the area also shows anything drawn double.
Coverage Drawn() {
    const Overlay& overlay = Ui::BuildOverlay();
    const auto corner = [&](std::size_t i) {
        return Vec3{overlay.corners[overlay.indices[i]].position, 0};
    };
    Coverage coverage;
    for (std::size_t i = 0; i < overlay.indices.size(); ++i) {
        coverage.bounds.Include(corner(i));
        if (i % 3 != 0) continue;
        coverage.area += Length(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
    }
    return coverage;
}

TEST_F(OverlayTest, FillsUncoverTheRightPart) {
    struct Case {
        Image::Fill way;
        float amount;
        Rect box;
    };
    // The clock-like fills start at the top: a clockwise quarter is the upper right square, an
    // anticlockwise half the left side. At 0.875 the box is already the full square, so there the
    // area is what shows the gap.
    const Case cases[] = {
        {Image::Fill::FromLeft, 0.3f, {{0, 0}, {30, 100}}},
        {Image::Fill::FromTop, 0.3f, {{0, 70}, {100, 100}}},
        {Image::Fill::Clockwise, 0.25f, {{50, 50}, {100, 100}}},
        {Image::Fill::Anticlockwise, 0.5f, {{0, 0}, {50, 100}}},
        {Image::Fill::Clockwise, 0.875f, {{0, 0}, {100, 100}}},
    };
    Image& image = Box(canvas, {0, 0}).Add<Image>();
    for (const auto& [way, amount, box] : cases) {
        image.SetFill(way).SetFillAmount(amount);
        EXPECT_NEAR(Drawn().area, 10000 * amount, 1);
        EXPECT_THAT(Drawn().bounds.min, IsAt(box.min.x, box.min.y));
        EXPECT_THAT(Drawn().bounds.max, IsAt(box.max.x, box.max.y));
    }
}

TEST_F(OverlayTest, NestedMasksCutATurnedImage) {
    UiRect& outer = Box(canvas, {100, 100}, {200, 200});
    UiRect& round = outer.AddChild("Round");
    round.Add<UiMask>(UiMask::kRound);
    // The map reaches 300 beyond the mask on each side, so even when turned it covers the whole
    // circle of radius 100, and the mask alone sets the area.
    UiRect& map = round.AddChild("Map").Stretch(-300);
    map.Add<Image>();
    map.Owner().SetLocalEuler({0, 0, 33});
    EXPECT_NEAR(Drawn().area, kPi * 100 * 100, 100);

    outer.Add<UiMask>();
    // The circle's centre now lies on the right edge of outer, whose own mask cuts off half of it.
    round.SetAnchoredPosition({100, 0});
    EXPECT_NEAR(Drawn().area, kPi * 100 * 100 / 2, 50);
}

TEST_F(OverlayTest, BordersKeepTheirSizeAndNeighboursShareABatch) {
    const Sprite sprite{std::make_shared<Texture>(Texture{.size = {32, 32}}), {{0, 0}, {1, 1}}, 8};
    Box(canvas, {0, 0}, {300, 50}).Add<Image>(sprite);
    Box(canvas, {0, 100}).Add<Image>(sprite);
    const Overlay& overlay = Ui::BuildOverlay();
    EXPECT_EQ(overlay.batches.size(), 1u);
    // The inner corner of the border lies 8 pixels in from (300, 50), at (292, 42), while in the
    // 32-texel texture it is at 1 - 8 / 32 = 0.75.
    EXPECT_TRUE(std::ranges::any_of(overlay.corners, [](const Overlay::Corner& corner) {
        return corner.position == Vec2{292, 42} && corner.uv == Vec2{0.75f};
    }));
}

TEST_F(OverlayTest, FadesRunOnRealTimeAndLeaveNoTriangles) {
    Clock::SetScale(0);
    canvas.Add<UiGroup>().SetAlpha(0.5f);
    Box(canvas, {0, 0}).Add<Image>().FadeTo(0, 1);
    RunSeconds(0.5f);
    // Half of the fade and the group's 0.5 multiply: 255 * 0.5 * 0.5 is about 64.
    EXPECT_NEAR(Ui::BuildOverlay().corners.at(0).color.a, 64, 1);
    RunSeconds(0.6f);
    EXPECT_TRUE(Ui::BuildOverlay().batches.empty());
}

TEST_F(OverlayTest, TextBreaksAtSpacesAndBetweenChineseCharacters) {
    struct Case {
        const char* text;
        int lines;
    };
    // Five Chinese characters fill a line.
    Text& text = Box(canvas, {0, 0}, {101, 200}).Add<Text>("", 20);
    // The ten characters with the comma would fit in two lines of five; three come out because the
    // comma may not begin a line and takes the character before it along: 4 + 5 + 1. An empty line
    // counts, and a character cut off in the middle of its bytes adds no line.
    for (const auto& [content, lines] :
         {Case{"", 0}, Case{"账户上没钱", 1}, Case{"账户上没钱了", 2},
          Case{"账户上没钱，等等再来", 3}, Case{"harbour harbour harbour", 3}, Case{"a\n\nb", 3},
          Case{"cut \xE8\xB4", 1}}) {
        text.SetText(content);
        EXPECT_NEAR(text.MeasuredSize().y, 24 * lines, 0.01f) << content;
        EXPECT_LE(text.MeasuredSize().x, 101) << content;
    }
}

TEST_F(OverlayTest, ShrunkTextIsDrawnInsideItsRectangleATexelToAPixel) {
    Screen::SetSize({2560, 1080});
    UiRect& area = Box(canvas, {100, 100}, {120, 30});
    area.Add<Text>("任务完成 Mission done", 40).SetShrinkToFit();
    const Bounds ink = Drawn().bounds;
    // The ink may stand out by up to 2 pixels on each side.
    EXPECT_TRUE(area.ScreenRect().Contains(Vec2{ink.min} + 2.0f));
    EXPECT_TRUE(area.ScreenRect().Contains(Vec2{ink.max} - 2.0f));

    const Overlay& overlay = Ui::BuildOverlay();
    // The difference in uv times the texture size is the glyph's size in texels. It equals the
    // size on the screen, so the glyph was rasterised for the shrunk and scaled size, not
    // stretched.
    const Vec2 texels = (overlay.corners.at(2).uv - overlay.corners.at(0).uv) *
                        Vec2{overlay.batches.at(0).texture->size};
    EXPECT_THAT(overlay.corners[2].position - overlay.corners[0].position,
                IsAt(texels.x, texels.y));
}

TEST_F(OverlayTest, FullGlyphAtlasStillDrawsEveryLetter) {
    Text& text = Box(canvas, {0, 0}).Add<Text>("任务完成");
    for (int size = 300; size < 330; ++size) {
        text.SetFontSize(size);
        // Four letters with four corners each make 16, at each of the 30 sizes.
        EXPECT_EQ(Ui::BuildOverlay().corners.size(), 16u);
    }
}

TEST_F(OverlayTest, CanvasInTheWorldIsAMeshThatFollowsItsGraphics) {
    Object& sign = Build([](Object& root) {
        root.Add<Canvas>(Vec2{200, 100});
        root.SetLocalPosition({5, 2, 0});
        root.SetLocalScale(Vec3{0.01f});
    });
    Image& bar = UiRect::AddTo(sign, "Bar").Add<Image>().SetFill(Image::Fill::FromLeft);
    EXPECT_TRUE(Ui::BuildOverlay().batches.empty());
    const Ref<MeshRenderer> renderer = sign.GetInChildren<MeshRenderer>();
    // 200 x 100 at a scale of 0.01 is 2 x 1 around (5, 2), so the upper right corner is (6, 2.5).
    // Half the fill brings the right edge back to x = 5.
    EXPECT_THAT(renderer->WorldBounds().max, IsAt(6, 2.5f));

    bar.SetFillAmount(0.5f);
    Ui::BuildOverlay();
    EXPECT_THAT(renderer->WorldBounds().max, IsAt(5, 2.5f));
    bar.SetEnabled(false);
    // With its one graphic disabled the canvas has nothing to draw, and its renderer goes out of
    // use after the next build.
    Ui::BuildOverlay();
    EXPECT_FALSE(renderer->IsLive());
}

}  // namespace
}  // namespace platform
