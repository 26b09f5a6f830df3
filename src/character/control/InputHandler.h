#pragma once

#include "character/control/PlayerReferences.h"

namespace Corvane {

class CameraHandler;
class Harpoon;
class PartnerManager;
class PlayerManager;
class StatesManager;
struct Sprint;

/// Starts the player up, turns the controls into what he does, and ticks his body.
class InputHandler : public Component {
public:
    /// False while the rope has taken the stick away.
    static inline bool canInput = true;

    bool alwaysAiming = false;
    /// Reads the mouse and keys themselves in place of the on-screen controls.
    bool mouse = false;
    Ref<StatesManager> states;
    Ref<CameraHandler> camHandler;
    PlayerReferences p_references;
    Ref<PlayerManager> p_manager;
    Ref<Harpoon> harpoon;
    Ref<PartnerManager> partner;  ///< Optional.

    void InitInGame();
    /// After a respawn, or a mission given up.
    void ReInit();

    float Horizontal() const { return horizontal; }
    float Vertical() const { return vertical; }
    float Height() const { return height; }

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool IsInPlay() const;
    void ReadButtons();
    void ReadMouseAndKeys();
    void ReadAxes();
    void WriteMovement();

    void ApplyActionRules();
    void DropBlockedInputs();
    void SetCrouching(bool crouching);
    void HandleCrouch();
    void HandleSprint();
    void Drain(Sprint& bar) const;
    void HandleFire();
    void UseWeapon();
    /// True once the trigger has been held for that long.
    bool SpinUp(float seconds);
    bool ShootWithSpread();

    float horizontal = 0;
    float vertical = 0;
    float height = 0;  ///< The jetpack's climb.
    bool aimInput = false;
    bool sprintInput = false;
    bool shootInput = false;
    bool reloadInput = false;
    bool crouchInput = false;
    bool switchInput = false;
    bool harpoonInput = false;
    bool kickInput = false;
    bool isInit = false;
    float delta = 0;
    bool idle = false;     ///< A shot from the hip: the weapon is raised first.
    bool oneShot = false;  ///< That shot is still owed, even if the trigger was let go.
    float t = 0;           ///< Spent raising the weapon.
    float r = 0;           ///< Spent spinning it up.
};

}  // namespace Corvane
