#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Corvane {

class AIManager;
class StatesManager;

/// Owns the one partner: he waits at his spot until he is hired, and a new one takes his place some
/// time after his death. The level that has been bought passes from each to the next.
class PartnerManager : public Component {
public:
    static constexpr int kTopLevel = 2;

    /// Empty in a scene without a partner.
    static inline Ref<PartnerManager> inst;

    // Set by the scene.
    Recipe aiPrefab;
    Ref<Object> spawn;
    /// The marker and trigger of his spot.
    Ref<Object> buyArea;
    Ref<Object> buyPanel;
    Ref<Button> levelBtn;
    Ref<Text> costPartnerText;
    Ref<Text> costLevelUpText;
    /// Films him for the panel.
    Ref<Object> cam;
    int costPartner = 0;
    /// The price of the next level, by the present one.
    std::vector<int> costUps;

    Ref<StatesManager> partner;
    bool purchased = false;
    int partnerLevel = 0;

    /// The id of the weapon that goes with a level.
    static int WeaponAt(int level);

    void Init();

    // The panel.
    void OpenPanel();
    void ClosePanel();
    void BuyPartner();
    void LevelUp();

    /// After a death or a mission: a hired partner joins the player, or else one waits at the spot.
    void AddPartner();
    /// For a mission that he takes part in, if he is hired.
    void WarpPartner();
    /// For a mission that he stays out of.
    void RemovePartner(bool fromScene);
    /// For a ride that has no seat for him.
    void HidePartner(bool hide);
    /// The player has taken this car.
    void JoinRide(Object& car);
    /// The player is getting out of it.
    void EndRide();
    void FastOut();
    void Death();

    void OnFrame() override;

private:
    void CreatePartner();
    void OfferNewPartner();
    void HideOffer();
    void HidePanel();
    void ShowLevelPrice();
    bool Charge(int price);
    void BringBack();
    void WarpToPlayer();
    void MarkOnMap(bool marked);
    /// Hired, alive and not hidden.
    bool IsOnDuty() const;
    AIManager& Brain() const;

    bool dead = false;  ///< The next partner is yet to come.
    float t = 0;        ///< Seconds since the last one died.
};

}  // namespace Corvane
