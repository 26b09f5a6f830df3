#pragma once

#include "game/Prelude.h"
#include "platform/render/Texture.h"

namespace Corvane {

/// The weapon panel. Its animator has the state "Idle" and the flags "WT" for the panel and "MP",
/// "PP", "LWP" and "HWP" for its pages. Loading the profile toggles it once, so it starts open.
class AnimationWeapon : public Component {
public:
    Ref<Animator> animator;
    Ref<Image> curWeap;  ///< Shows the weapon in hand; the object's own image unless it is set.
    Sprite fist;

    /// Opens or closes the panel, with all its pages closed.
    void WeaponType();
    /// The same as the player's doing. It clicks if `click` is 1.
    void WeaponType(int click);
    bool IsOpen() const;
    void Melee() { TogglePage("MP"); }
    void Pistols() { TogglePage("PP"); }
    void Light() { TogglePage("LWP"); }
    void Heavy() { TogglePage("HWP"); }
    void SpriteWeapon(const Sprite& sprite);
    void ReInit();

    void OnCreate() override;

private:
    void ClosePages();
    void TogglePage(const char* page);
};

}  // namespace Corvane
