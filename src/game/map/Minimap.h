#pragma once

#include <array>
#include <vector>

#include "game/Prelude.h"
#include "platform/render/Texture.h"

namespace Corvane {

/// The ids of the map's icons.
namespace icon {

inline constexpr int kEnemy = 0;
inline constexpr int kMission = 1;
inline constexpr int kSave = 2;
inline constexpr int kRepeatMission = 3;
inline constexpr int kCar = 4;
inline constexpr int kCashMachine = 5;
inline constexpr int kTank = 6;
inline constexpr int kPartner = 7;
inline constexpr int kPoliceStation = 8;
inline constexpr int kJetpack = 9;

}  // namespace icon

/// Places the icons that the map cameras see, deep below the things that they stand for, and turns
/// the HUD's map with the view. Icons become children of this object.
class Minimap : public Component {
public:
    /// The car's follow camera is the active one.
    static inline bool isQuarn = false;

    Ref<Object> playerIndicatorTransform;
    Ref<Object> player;
    Ref<UiRect> map;
    Ref<Object> cam;
    Ref<Object> quarnCam;
    Ref<Object> mapCam;

    Recipe radiusIcon;
    Recipe enemyIcon;
    Recipe missionIcon;
    Recipe saveIcon;
    Recipe repeatMisIcon;
    Recipe carIcon;
    Recipe atmIcon;
    Recipe tankIcon;
    Recipe PolStIcon;
    Recipe mercIcon;
    Recipe jetpackIcon;
    /// Its first child has the SpriteRenderer that shows the mission's kind.
    Recipe repMisPref;
    std::vector<Sprite> repMisSprts;

    float mapIconScale = 7;
    float miniMapScale = 7;
    /// The squared distance up to which an icon stands over its target, and the radius of the rim.
    std::array<int, 2> iconDis{2116, 46};
    float rotateOnBigMap = 0;

    // Targets and their icons, paired by index.
    std::vector<Ref<Object>> police;
    std::vector<Ref<Object>> policeRadius;
    std::vector<Ref<Object>> objs;
    std::vector<Ref<Object>> objsIcons;

    /// Empty in a scene without a map.
    static Ref<Minimap> Inst();

    /// A target is tracked once, until it is removed or destroyed. An unknown id adds nothing.
    void AddObject(Ref<Object> pol, int id);
    /// `id` is the mission's kind less one.
    void AddMisObject(Ref<Object> pol, int id);
    void RemoveObject(Ref<Object> pol);
    /// Leaves the police.
    void RemoveAll();
    void AddPolice(Ref<Object> pol);
    void RemovePolice(Ref<Object> pol);
    /// Marks the next start point, and unmarks the one before.
    void ColorMisIcon(Ref<Object> mis, Ref<Object> misBefore);
    void ForBigMap(bool high);
    /// Empty unless `target` is tracked.
    Ref<Object> IconOf(Ref<Object> target) const;

    void OnCreate() override;
    void OnFrame() override;

private:
    static inline Ref<Minimap> _inst;

    Ref<Object> Track(Ref<Object> target, const Recipe& look);
    void DropDestroyed();
    void PlaceIcons(Vec3 centre, float heading);
    void Paint(Ref<Object> target, Color color, int sortingOrder) const;
};

}  // namespace Corvane
