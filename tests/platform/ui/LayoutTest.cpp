/*
 * Checks the positions and sizes that UiRect derives from anchors, offsets, the screen and the
 * object's transform, reading them directly after each change without running a frame in between.
 */
#include "platform/ui/UiTest.h"

namespace platform {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ReferenceAreaFitsEveryScreenAndCornersStayInTheCorners) {
    UiRect& reference =
        UiRect::AddTo(canvas, "Reference").Place(anchor::kCentre, {}, Canvas::kReferenceSize);
    UiRect& corner = UiRect::AddTo(canvas, "Corner").Place(anchor::kTopRight, {-30, -30}, {90, 90});

    struct Case {
        IVec2 screen;
        float scale;
    };
    // The scale is the smaller of width / 1280 and height / 720. For 2560 x 1080 that is min(2,
    // 1.5) = 1.5, and for 640 x 900 it is min(0.5, 1.25) = 0.5.
    for (const auto& [screen, scale] :
         {Case{{854, 480}, 2.0f / 3}, Case{{2560, 1080}, 1.5f}, Case{{640, 900}, 0.5f}}) {
        Screen::SetSize(screen);
        EXPECT_THAT(reference.ScreenRect().Size(), IsAt(1280 * scale, 720 * scale));
        EXPECT_THAT(reference.ScreenRect().Centre(), IsAt(screen.x / 2, screen.y / 2));
        EXPECT_THAT(corner.ScreenRect().max, IsAt(screen.x - 30 * scale, screen.y - 30 * scale));
    }
}

TEST_F(LayoutTest, SizesAreKnownWhileATreeIsBeingBuilt) {
    Build([](Object& root) {
        root.Add<Canvas>();
        // The margins leave 1280 - 10 - 30 = 1240 by 720 - 20 - 40 = 660.
        EXPECT_THAT(UiRect::AddTo(root, "Sheet").Stretch(10, 20, 30, 40).Size(), IsAt(1240, 660));
    });
}

TEST_F(LayoutTest, MovingTheObjectMovesTheRectangleWhichStillFollowsItsAnchor) {
    UiRect& parent = Box(canvas, {0, 0}, {200, 100});
    UiRect& child = parent.AddChild("Child").Place(anchor::kRight, {}, {20, 20});
    // The anchor is the middle of the parent's right edge, (200, 50), so (190, 55) is (-10, 5)
    // from it. At width 300 the anchor moves to (300, 50) and the child to (290, 55).
    child.Owner().SetLocalPosition({190, 55, 0});
    EXPECT_THAT(child.AnchoredPosition(), IsAt(-10, 5));

    parent.SetSize({300, parent.Size().y});
    EXPECT_THAT(child.Owner().LocalPosition(), IsAt(290, 55));
}

TEST_F(LayoutTest, ScreenPointsConvertThroughTurnsAndScales) {
    UiRect& dial = UiRect::AddTo(canvas, "Dial").Place(anchor::kCentre, {}, {100, 100});
    dial.Owner().SetLocalEuler({0, 0, 90});
    dial.Owner().SetLocalScale(Vec3{2});
    // The point is 20 above the centre (640, 360); undoing the turn gives (20, 0), and undoing the
    // scale (10, 0).
    EXPECT_THAT(dial.ScreenToLocal({640, 380}), IsAt(10, 0));
}

TEST_F(LayoutTest, FrameWithNoOffsetsFitsItsNewParent) {
    UiRect& frame = Box(canvas, {0, 0}).AddChild("Frame");
    UiRect& other = Box(canvas, {400, 300}, {60, 40});
    frame.Owner().SetParent(other.Owner());
    frame.SetOffsets({}, {});
    EXPECT_THAT(frame.ScreenRect().min, IsAt(400, 300));
    EXPECT_THAT(frame.ScreenRect().max, IsAt(460, 340));
}

}  // namespace
}  // namespace platform
