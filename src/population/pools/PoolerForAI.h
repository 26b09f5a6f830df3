#pragma once

#include <optional>
#include <vector>

#include "game/Prelude.h"

enum class PoolObjs {
    humans,
    polices,
    swats,
    soldiers,
    vehicles,
    polVeh,
    swatVeh,
    soldVeh,
    arena,
    bandits
};

/// The characters and vehicles that wait, inactive, to be put on the streets.
class PoolerForAI : public Component {
public:
    static inline Ref<PoolerForAI> instance;

    /// On the navigation mesh: characters are made here, so that their agents start on it.
    Ref<Object> navmeshPoint;

    // The recipes of each kind, and the number of copies that is made of each recipe.
    std::vector<Recipe> citizens;
    int amountH = 0;
    std::vector<Recipe> vehicles;
    int amountV = 0;
    std::vector<Recipe> polices;
    int amountPol = 0;
    std::vector<Recipe> swats;
    int amountSWAT = 0;
    std::vector<Recipe> soldiers;
    int amountSold = 0;
    std::vector<Recipe> polVeh;
    int amountPolVeh = 0;
    std::vector<Recipe> swatVeh;
    int amountSWATVeh = 0;
    std::vector<Recipe> soldVeh;
    int amountSoldVeh = 0;
    std::vector<Recipe> bandits;
    int amountBand = 0;

    std::vector<Ref<Object>> poolCitizens;
    std::vector<Ref<Object>> poolVehicles;
    std::vector<Ref<Object>> poolPolices;
    std::vector<Ref<Object>> poolSWATs;
    std::vector<Ref<Object>> poolSoldiers;
    std::vector<Ref<Object>> poolPolVehicles;
    std::vector<Ref<Object>> poolSWATVehicles;
    std::vector<Ref<Object>> poolSoldVehicles;
    std::vector<Ref<Object>> poolBandits;

    /// A random copy, active and without a parent. An empty pool grows by one. The copy is
    /// activated before it is moved.
    Ref<Object> TakeFromPool(PoolObjs obj, Vec3 position, Quat rotation);
    /// The pooler does not remember under which kind a copy was taken.
    void ReturnInPool(PoolObjs obj, Ref<Object> go);

    void OnCreate() override;

private:
    enum class Made { Character, Vehicle };

    struct Kind {
        const std::vector<Recipe>& recipes;
        int amount;
        std::vector<Ref<Object>>& waiting;
        Made made;
    };

    /// Arena cars are not pooled.
    std::optional<Kind> KindOf(PoolObjs obj);
    void Fill(const Kind& kind);
    Object& MakeCopy(const Recipe& recipe, Made made) const;
    void PutAway(Object& copy);
};
