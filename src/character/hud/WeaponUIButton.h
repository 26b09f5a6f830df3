#pragma once

#include "game/Prelude.h"
#include "platform/render/Texture.h"

namespace Corvane {

class AnimationWeapon;
class StatesManager;

/// A weapon on the panel, beside the image of it. One that is not owned leads to the shop.
class WeaponUIButton : public Component {
public:
    int weaponID = 0;
    /// The shop's buttons for this weapon's page and for the weapon.
    Ref<Button> firstBtn;
    Ref<Button> shopBtn;

    void Click();
    /// The button's own picture, which the HUD shows while this weapon is in hand.
    const Sprite& Picture() const { return sprite; }

    void OnCreate() override;

private:
    void Equip();
    void OfferInShop();

    Ref<StatesManager> player;
    Ref<AnimationWeapon> animWeapon;
    Sprite sprite;
};

}  // namespace Corvane
