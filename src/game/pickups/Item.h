#pragma once

#include <memory>

#include "game/Prelude.h"
#include "platform/audio/SoundClip.h"

enum class Items { ammo, armor, health, star, money, save };

namespace Corvane {

struct Weapon;

/// A pickup, or a save point, which the player takes by walking into its trigger.
class Item : public Component {
public:
    Items item = Items::ammo;
    std::shared_ptr<const Weapon> weapon;
    /// The amount, or a save point's number.
    int valueEffect = 0;
    SoundClipPtr clip;
    /// It was dropped during play, and lasts a minute.
    bool destroy = false;
    /// Once taken it stays gone. It is known by its place among its siblings, so all such pickups
    /// share one parent.
    bool onlyOneTake = false;

    /// Removes it if it is dropped ammunition or money.
    void NeedDestroy();
    /// Forgets that this pickup or any of its siblings was taken.
    void ResetItems() const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// Returns whether that used the pickup up.
    bool Apply();
    void UseSavePoint() const;
    void Remove();

    // As they were at creation: they change as pickups are taken.
    int siblingIndex = 0;
    int siblingCount = 0;
    float t = 0;  ///< Seconds since it was dropped.
    bool gone = false;
};

}  // namespace Corvane
