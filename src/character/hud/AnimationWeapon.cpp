#include "character/hud/AnimationWeapon.h"

#include "game/audio/AudioManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "services/analytics/AnalyticsEvent.h"

namespace Corvane {

void AnimationWeapon::WeaponType() {
    animator->SetBool("WT", !animator->GetBool("WT"));
    ClosePages();
}

void AnimationWeapon::WeaponType(int click) {
    if (!save::kWeaponButtonUsed.Get()) {
        save::kWeaponButtonUsed.Set(true);
        AnalyticsEvent::Send(AnalyticsEvent::WEAPON_BUTTON);
    }
    WeaponType();
    if (click == 1) AudioManager::inst->Click();
}

bool AnimationWeapon::IsOpen() const {
    return animator->GetBool("WT");
}

void AnimationWeapon::SpriteWeapon(const Sprite& sprite) {
    curWeap->SetSprite(sprite);
}

void AnimationWeapon::ReInit() {
    SpriteWeapon(fist);
    animator->SetBool("WT", false);
    ClosePages();
    animator->Play("Idle");
}

void AnimationWeapon::OnCreate() {
    if (!curWeap) curWeap = Owner().Get<Image>();
}

void AnimationWeapon::ClosePages() {
    for (const char* page : {"MP", "PP", "LWP", "HWP"}) animator->SetBool(page, false);
}

void AnimationWeapon::TogglePage(const char* page) {
    const bool wasOpen = animator->GetBool(page);
    ClosePages();
    animator->SetBool(page, !wasOpen);
    AudioManager::inst->Click();
}

}  // namespace Corvane
