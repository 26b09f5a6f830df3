#include "content/screens/hud/Hud.h"
#include "content/screens/theme/PlayControls.h"
#include "missions/jobs/MissionController.h"
#include "platform/ui/Button.h"

namespace content {
namespace {

// Over the get-out button, where the right thumb rests while driving. The start button and the
// horn never show together, so they share the place and the key.
constexpr Vec2 kJobPosition{-72, 540};
constexpr float kJobDiameter = 100;
constexpr Spot kWaitSpot{anchor::kBottomRight, {-20, 505}, {178, 70}};

Button& AddJobButton(UiRect& hud, std::string name, Icon icon) {
    Button& button =
        AddActionButton(hud, {std::move(name), icon, Key::E, kJobPosition, kJobDiameter});
    IconOf(button).SetColor(theme::kAccent);
    button.Owner().SetActive(false);
    return button;
}

/// "NEXT JOB" over the time left, beside a stopwatch: the same for either job. The time is the
/// box's first text.
Ref<Object> AddWait(UiRect& hud) {
    UiRect& box = AddBox(hud, "Next job", kWaitSpot, theme::kGlass, 22);
    AddLabel(box, "0:00", {anchor::kBottomLeft, {70, 6}, {100, 36}}, 30, theme::kAccent);
    AddBadge(box, Icon::Stopwatch, {anchor::kLeft, {10, 0}, {50, 50}}, theme::kRaised,
             theme::kAccent);
    AddLabel(box, "NEXT JOB", {anchor::kTopLeft, {70, -8}, {100, 20}}, 15, theme::kQuietText);
    box.Owner().SetActive(false);
    return box.Owner();
}

}  // namespace

void AddJobHud(UiRect& hud, MissionController& jobs) {
    Button& start = AddJobButton(hud, "Start job", Icon::Taxi);
    start.onClick.Add(jobs, &MissionController::StartMission);
    jobs.btnStartMission = start.Owner();
    jobs.btnStartImage = IconOf(start);
    jobs.taxiS = IconSprite(Icon::Taxi);
    jobs.cargoS = IconSprite(Icon::Crate);

    Button& horn = AddJobButton(hud, "Horn", Icon::Horn);
    horn.onClick.Add(jobs, &MissionController::OnBtnAction);
    jobs.btnAction = horn.Owner();

    jobs.timerObj = AddWait(hud);
}

}  // namespace content
