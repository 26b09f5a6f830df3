/*
 * Builds the dialog that tells the player what is done with his data and asks about personalised
 * adverts. A table of facts sets both the rows and the dialog's height, and the two answer buttons
 * go back to the caller without handlers.
 */
#include "content/screens/front/PrivacyPanel.h"

namespace content {
namespace {

struct Fact {
    Icon icon;
    const char* heading;
    const char* detail;
};

// A new entry gets its row and its height without further changes. The wording describes the rest
// of the game, so it must follow any change in what is stored or requested.
constexpr Fact kFacts[] = {
    {Icon::Lock, "Nothing about you leaves this machine",
     "Your progress and your settings are saved in the game's data folder."},
    {Icon::Info, "Usage events stay here too",
     "Events such as opening the map are written to a file in that folder."},
    {Icon::Bolt, "The only request is a connectivity check",
     "It asks for a public web page to see whether you are online."},
};

constexpr Vec2 kRowSize{760, 76};
// A row is 76 high, which leaves 8 between rows.
constexpr float kRowPitch = 84;
constexpr float kQuestionHeight = 64;

void AddFact(UiRect& body, const Fact& fact, int index) {
    UiRect& row =
        AddBox(body, "Fact", {anchor::kTop, {0, -index * kRowPitch}, kRowSize}, theme::kRaised);
    AddBadge(row, fact.icon, {anchor::kLeft, {12, 0}, {52, 52}}, theme::kPanel, theme::kCool);
    // The two lines meet just below the row's middle: the heading spans -1 to 29 and the detail
    // -29 to -1, so neither can grow without overlapping the other.
    AddLabel(row, fact.heading, {anchor::kLeft, {80, 14}, {660, 30}}, theme::kBodySize);
    AddLabel(row, fact.detail, {anchor::kLeft, {80, -15}, {660, 28}}, 19, theme::kQuietText)
        .SetBold(false);
}

}  // namespace

PrivacyPanel AddPrivacyPanel(UiRect& canvas) {
    // Three facts take 3 * 84 = 252, and the question starts right there, one row gap below the
    // last fact.
    const float factsHeight = std::size(kFacts) * kRowPitch;
    const Dialog dialog =
        AddDialog(canvas, "Your privacy", Icon::Privacy,
                  {kRowSize.x, factsHeight + kQuestionHeight + kDialogFootHeight});
    for (int i = 0; i < std::ssize(kFacts); ++i) AddFact(dialog.body, kFacts[i], i);
    AddParagraph(dialog.body,
                 "May adverts be personalised?\nYour answer is only stored, and the game is the "
                 "same either way.",
                 {anchor::kTop, {0, -factsHeight}, {kRowSize.x, kQuestionHeight}});
    return {dialog.root, dialog.AddMainButton({"Accept", Icon::Check}),
            dialog.AddBackButton({"Decline", Icon::Cross})};
}

}  // namespace content
