#pragma once

#include <optional>
#include <vector>

#include "game/Prelude.h"
#include "population/police/PoliceCarForSale.h"

namespace Corvane {

/// Buys the police cars that stand about the city, each once. The yard lies along its object's +z.
class PoliceStationManager : public Component {
public:
    static inline Ref<PoliceStationManager> instante;

    /// Has the parameter "Open".
    Ref<Animator> gate;
    /// The marker of the sale spot.
    Ref<Object> sellTarget;
    /// A car's index is its slot in the save.
    std::vector<Ref<PoliceCarForSale>> policeCars;

    /// Has the car cleared away soon after the player has left it, which frees the yard.
    static void ClearSoon(const PoliceCarForSale& car);

    void TargetUp(bool up);
    void OpenGate(bool open, Ref<PoliceCarForSale> car);
    /// True for a listed car that has been sold or wrecked.
    bool CheckSellCar(Ref<PoliceCarForSale> pcsf) const;
    /// Does nothing for a car that is not listed, or is sold already.
    void SellCar(Ref<PoliceCarForSale> car);
    void DestroyCar(Ref<PoliceCarForSale> car);
    void ResetPoliceCar();

    void OnCreate() override { instante = this; }
    void OnStart() override;

private:
    std::optional<int> SlotOf(Ref<PoliceCarForSale> car) const;
};

}  // namespace Corvane
