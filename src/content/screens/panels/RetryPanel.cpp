/*
 * Builds a two-button dialog that offers a retry or giving up, passes either choice to the
 * profile, and leaves the dialog's root in the profile's repeatPanel field, since the dialog
 * starts switched off.
 */
#include "content/screens/panels/Panels.h"
#include "content/screens/theme/Dialog.h"
#include "game/profile/PlayerManager.h"

namespace content {

using Corvane::PlayerManager;

void AddRetryPanel(UiRect& canvas, PlayerManager& profile) {
    const Dialog dialog =
        AddDialog(canvas, "Mission failed", Icon::Skull, {540, 84 + kDialogFootHeight});
    AddParagraph(dialog.body, "Try again with the health and the weapons that you set out with?",
                 {anchor::kTop, {0, 0}, {500, 84}});
    dialog.AddBackButton({"Give up", Icon::Flag}).onClick.Add(profile, &PlayerManager::StopDeath);
    dialog.AddMainButton({"Retry", Icon::Play}).onClick.Add(profile, &PlayerManager::RepeatMis);
    profile.repeatPanel = dialog.root;
}

}  // namespace content
