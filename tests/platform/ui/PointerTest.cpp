/*
 * Checks how taps, drags, keys and the wheel reach the widgets. Each test lays boxes on a canvas
 * and acts on them through `hands` or InputFeed. Clicked buttons write their names into `clicks`,
 * so the tests can check both the order of clicks and their absence.
 */
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiMask.h"
#include "platform/ui/UiTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PointerTest = UiTest;

TEST_F(PointerTest, TapGoesToTheTopmostThingThatBlocks) {
    Clock::SetScale(0);
    Object& upper = NewCanvas(1);
    Clickable(Box(upper, {50, 0}), "upper canvas");
    Clickable(Box(canvas, {0, 0}), "earlier");
    Button& later = Clickable(Box(canvas, {0, 0}), "later");
    // The veil spans x 0 to 40 and the upper button 50 to 150, so a tap at 45 slips between them
    // to the two stacked buttons.
    Image& veil = Box(upper, {0, 0}, {40, 100}).Add<Image>();

    hands.TapAt({75, 50});
    hands.TapAt({20, 50});
    EXPECT_THAT(clicks, ElementsAre("upper canvas", "later"));

    clicks.clear();
    veil.SetBlocksPointer(true);
    hands.TapAt({20, 50});
    // A disabled button still blocks: the tap at 45 clicks neither it nor `earlier` beneath it.
    later.SetInteractable(false);
    hands.TapAt({45, 50});
    EXPECT_THAT(clicks, IsEmpty());

    later.Owner().Add<UiGroup>().SetBlocksPointer(false);
    hands.TapAt({45, 50});
    EXPECT_THAT(clicks, ElementsAre("earlier"));
}

TEST_F(PointerTest, NoClickWhenLiftedElsewhereOrOutsideARoundMask) {
    UiRect& round = Box(canvas, {0, 0});
    round.Add<UiMask>(UiMask::kRound);
    Clickable(round.AddChild("Map"), "map");

    hands.Drag(round.Owner(), {200, 0});
    // This point is in the square box but about 64 from its centre, beyond the radius of 50.
    hands.TapAt({5, 5});
    EXPECT_THAT(clicks, IsEmpty());
    hands.Click(round.Owner());
    EXPECT_THAT(clicks, ElementsAre("map"));
}

TEST_F(PointerTest, HandlerMayDestroyWhatAnotherFingerHolds) {
    Object& sheet = NewCanvas(1);
    Button& first = Clickable(Box(sheet, {0, 0}), "first");
    Button& second = Clickable(Box(sheet, {200, 0}), "second");
    first.onClick.Add(canvas, [&] { sheet.DestroyNow(); });

    hands.Hold(first.Owner(), 0);
    hands.Hold(second.Owner(), 1);
    InputFeed::TouchUp(0);
    // Still within the rectangle that `second` had, so only its destruction can stop the click.
    InputFeed::TouchMove(1, {260, 60});
    InputFeed::TouchUp(1);
    RunFrames(2);
    EXPECT_THAT(clicks, ElementsAre("first"));
}

TEST_F(PointerTest, SliderFollowsTheFingerInWholeSteps) {
    UiRect& area = Box(canvas, {100, 100}, {200, 30});
    UiRect& fill = area.AddChild("Fill");
    UiRect& handle = area.AddChild("Handle").Place(anchor::kCentre, {}, {30, 30});
    Slider& slider = area.Add<Slider>(10, 20).SetWholeNumbers().SetParts(fill, handle);
    std::vector<float> heard;
    slider.onChange.Add(canvas, [&](float value) { heard.push_back(value); });

    // 164 is 64 of 200 along, or 13.2 between 10 and 20, which rounds to 13. The handle then
    // centres on 160, not on the finger.
    hands.HoldAt({164, 110});
    EXPECT_THAT(fill.Size(), IsAt(60, 30));
    EXPECT_THAT(handle.ScreenRect().Centre(), IsAt(160, 115));
    // At 166 the value is still 13, so nothing is heard. The far slide stops at 20, the 18 is
    // silent, and the new maximum pulls it down to 15, which is heard.
    hands.Slide({2, 0});
    hands.Slide({900, 200});
    slider.SetValueSilently(18);
    slider.SetMax(15);
    EXPECT_THAT(heard, ElementsAre(13, 20, 15));
}

TEST_F(PointerTest, DropdownListStaysOnScreenAndClosesOnAChoiceOrEscape) {
    UiRect& area = Box(canvas, {100, 10}, {200, 50});
    Text& caption = area.AddChild("Caption").Add<Text>();
    auto& dropdown = area.Add<Dropdown>(std::vector<std::string>{"Low", "High"}, caption);
    Clickable(Box(canvas, {600, 0}), "back", {Key::Escape});

    hands.Tap(area.Owner());
    hands.TapText("High");
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_THAT(VisibleTexts(), ElementsAre("High"));

    hands.Tap(area.Owner());
    ASSERT_TRUE(dropdown.IsOpen());
    // The open list takes Escape, so `back`, bound to the same key, must stay silent.
    hands.Press(Key::Escape);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(clicks, IsEmpty());
}

/// A view 200 high over content 1000 high, which has a button at its top.
class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        Clock::SetScale(0);
        view.SetContent(content);
    }

    float Scrolled() const { return content.AnchoredPosition().y; }

    // Keep this order: `view` and `content` are built from `area`, and `row` from `content`.
    UiRect& area = Box(canvas, {100, 100}, {200, 200});
    ScrollView& view = area.Add<ScrollView>();
    UiRect& content = area.AddChild("Content").Place(anchor::kTop, {}, {200, 1000});
    Button& row = Clickable(content.AddChild("Row").Place(anchor::kTop, {}, {200, 150}), "row");
};

TEST_F(ScrollTest, DragOnAButtonScrollsAndCoastsButATapClicks) {
    hands.Drag(row.Owner(), {3, 3});
    EXPECT_THAT(clicks, ElementsAre("row"));
    EXPECT_EQ(Scrolled(), 0);

    hands.Hold(row.Owner());
    // Of (40, 60) only the 60 scrolls. The drag also takes the press from the row, so lifting adds
    // no click.
    hands.Slide({40, 60}, 0, 4);
    EXPECT_THAT(content.AnchoredPosition(), IsAt(0, 60));
    EXPECT_FALSE(row.IsDown());
    hands.Lift();
    RunSeconds(4);
    const float rest = Scrolled();
    EXPECT_GT(rest, 150);
    RunFrames(10);
    EXPECT_EQ(Scrolled(), rest);
    EXPECT_THAT(clicks, ElementsAre("row"));
}

TEST_F(ScrollTest, ContentNeverLeavesAGap) {
    InputFeed::MouseMove(Hands::CentreOf(row.Owner()), {});
    InputFeed::Wheel(-100);
    RunFrames();
    EXPECT_NEAR(Scrolled(), 800, 0.01f);

    // The limit was 1000 - 200 = 800. At half scale it is 500 - 200 = 300, and at height 100 the
    // content is shorter than the view, so the offset returns to 0.
    content.Owner().SetLocalScale(Vec3{0.5f});
    RunFrames();
    EXPECT_THAT(content.AnchoredPosition(), IsAt(0, 300));
    content.SetHeight(100);
    RunFrames();
    EXPECT_THAT(content.AnchoredPosition(), IsAt(0, 0));
}

TEST_F(ScrollTest, DerivedViewMayRefuseAMove) {
    struct Locked : ScrollView {
        void SetContentPosition(Vec2 /*position*/) override {}
    };
    // The fixture's `view` dangles from here on; use only `area` and `content`.
    view.DestroyNow();
    area.Add<Locked>().SetContent(content);
    hands.Drag(row.Owner(), {0, 80});
    RunFrames(10);
    EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace platform
