/*
 * Keeps two pairs of parallel lists, targets and their icons, and moves the icons after their
 * targets in each frame. Track and AddPolice add to the pairs and Drop removes from them, so that
 * equal indices stay matched. OnFrame and ForBigMap both begin by dropping the pairs whose target
 * was destroyed, because the loops that follow dereference every target. ForBigMap(true) poses the
 * icons for a picture of the whole map; ForBigMap(false) puts back only the scale and leaves the
 * places to OnFrame.
 */
#include "game/map/Minimap.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiRect.h"

namespace Corvane {
namespace {

constexpr float kCameraHeight = 40;
// Shared by the player's arrow and the icons on the rim, which so lie above the icons at
// kIconHeight.
constexpr float kArrowHeight = -20;
constexpr float kIconHeight = -90;
constexpr float kBigMapDepthScale = 1.2f;
constexpr Color kNextMissionColor{1, 0, 0, 1};
constexpr int kNextMissionOrder = 10;
constexpr int kMissionOrder = 1;

/// By icon id.
constexpr std::array kIcons{&Minimap::enemyIcon,     &Minimap::missionIcon, &Minimap::saveIcon,
                            &Minimap::repeatMisIcon, &Minimap::carIcon,     &Minimap::atmIcon,
                            &Minimap::tankIcon,      &Minimap::mercIcon,    &Minimap::PolStIcon,
                            &Minimap::jetpackIcon};

using Objects = std::vector<Ref<Object>>;

Vec3 AtHeight(Vec3 point, float height) {
    return {point.x, height, point.z};
}

Quat LyingFlat(float yaw) {
    return Euler(90, yaw, 0);
}

/// Drops the first pair with that target; an empty `target` stands for any destroyed one.
bool Drop(Objects& targets, Objects& icons, Ref<Object> target) {
    const auto found = std::find(targets.begin(), targets.end(), target);
    if (found == targets.end()) return false;
    const auto icon = icons.begin() + (found - targets.begin());
    // An icon that is already gone needs no destroying, but its entry must still go, or the later
    // indices would no longer match.
    if (*icon) {
        // It would otherwise still show on a big map that is drawn in this frame.
        (*icon)->SetActive(false);
        (*icon)->Destroy();
    }
    icons.erase(icon);
    targets.erase(found);
    return true;
}

}  // namespace

Ref<Minimap> Minimap::Inst() {
    // Searches again whenever the cached reference is empty, so a map that was destroyed does not
    // stop a later one from being found.
    if (!_inst) _inst = FindByType<Minimap>(Inactive::Include);
    return _inst;
}

void Minimap::AddObject(Ref<Object> pol, int id) {
    // The id picks a member of this map through the table: 5 gives atmIcon. The table's order must
    // therefore follow the constants in the icon namespace.
    if (id >= 0 && id < std::ssize(kIcons)) Track(pol, this->*kIcons[id]);
}

void Minimap::AddMisObject(Ref<Object> pol, int id) {
    if (id < 0 || id >= std::ssize(repMisSprts)) return;
    // Track returns empty for a target that it already has, so a repeated call leaves the first
    // picture in place.
    if (const Ref<Object> icon = Track(pol, repMisPref)) {
        icon->Child(0)->Get<SpriteRenderer>()->SetSprite(repMisSprts[id]);
    }
}

void Minimap::RemoveObject(Ref<Object> pol) {
    // An empty reference would match a destroyed target in the list and drop that one's pair
    // instead.
    if (pol) Drop(objs, objsIcons, pol);
}

void Minimap::RemoveAll() {
    while (!objs.empty()) Drop(objs, objsIcons, objs.front());
}

void Minimap::AddPolice(Ref<Object> pol) {
    if (!pol || !radiusIcon) return;
    policeRadius.emplace_back(Owner().AddChild(radiusIcon));
    police.push_back(pol);
}

void Minimap::RemovePolice(Ref<Object> pol) {
    if (pol) Drop(police, policeRadius, pol);
}

void Minimap::ColorMisIcon(Ref<Object> mis, Ref<Object> misBefore) {
    // If both arguments are the same target, the second call wins and the icon ends up white.
    Paint(mis, kNextMissionColor, kNextMissionOrder);
    Paint(misBefore, kWhite, kMissionOrder);
}

void Minimap::ForBigMap(bool high) {
    DropDestroyed();
    const float scale = high ? mapIconScale : miniMapScale;
    playerIndicatorTransform->SetLocalScale({scale, scale, 1});
    for (std::size_t i = 0; i < objs.size(); ++i) {
        Object& icon = *objsIcons[i];
        icon.SetLocalScale({scale, scale, high ? kBigMapDepthScale : 1});
        if (!high) continue;
        // Here an icon stands over its target at any distance; the rim is only for the small map.
        icon.SetWorldPose({AtHeight(objs[i]->Position(), kIconHeight), LyingFlat(rotateOnBigMap)});
    }
}

Ref<Object> Minimap::IconOf(Ref<Object> target) const {
    // An empty target can equal a destroyed entry, so a match alone is not enough and the target
    // itself is tested too.
    const auto found = std::find(objs.begin(), objs.end(), target);
    return target && found != objs.end() ? objsIcons[found - objs.begin()] : nullptr;
}

void Minimap::OnCreate() {
    if (playerIndicatorTransform)
        playerIndicatorTransform->SetLocalScale({miniMapScale, miniMapScale, 1});
}

void Minimap::OnFrame() {
    DropDestroyed();
    const float heading = (isQuarn ? quarnCam : cam)->EulerAngles().y;
    // PlaceIcons gives the icons this same heading, so that they look upright on the turned map.
    if (map) map->Owner().SetLocalEuler({0, 0, heading});

    const Vec3 centre = player->Position();
    playerIndicatorTransform->SetWorldPose(
        {AtHeight(centre, kArrowHeight), LyingFlat(player->EulerAngles().y)});
    mapCam->SetPosition(AtHeight(centre, kCameraHeight));
    for (std::size_t i = 0; i < police.size(); ++i) {
        policeRadius[i]->SetPosition(AtHeight(police[i]->Position(), kIconHeight));
    }
    PlaceIcons(centre, heading);
}

// Returns the new icon, or empty if the target or the recipe is empty or the target is already
// tracked. This is what lets an object register more than once.
Ref<Object> Minimap::Track(Ref<Object> target, const Recipe& look) {
    if (!target || !look || IconOf(target)) return {};
    Object& icon = Owner().AddChild(look);
    icon.SetLocalScale({miniMapScale, miniMapScale, 1});
    objs.push_back(target);
    return objsIcons.emplace_back(icon);
}

// Each Drop removes one pair at most, so this repeats until neither pair of lists holds a
// destroyed target.
void Minimap::DropDestroyed() {
    while (Drop(objs, objsIcons, nullptr) || Drop(police, policeRadius, nullptr)) continue;
}

void Minimap::PlaceIcons(Vec3 centre, float heading) {
    // Already squared, unlike the rim's radius: 46 * 46 = 2116. With these defaults a target 40
    // away (1600) has its icon right over it, and one 100 away has it on the rim, 46 from the
    // player.
    const auto nearSquared = static_cast<float>(iconDis[0]);
    const auto rimRadius = static_cast<float>(iconDis[1]);
    const Quat upright = LyingFlat(heading);
    for (std::size_t i = 0; i < objs.size(); ++i) {
        const Vec3 target = objs[i]->Position();
        const Vec3 offset = target - centre;
        const Vec3 place = SqrLength(offset) < nearSquared
                               ? AtHeight(target, kIconHeight)
                               : AtHeight(centre + Normalize(offset) * rimRadius, kArrowHeight);
        objsIcons[i]->SetWorldPose({place, upright});
    }
}

void Minimap::Paint(Ref<Object> target, Color color, int sortingOrder) const {
    const Ref<Object> icon = IconOf(target);
    if (!icon) return;
    // Raised together, so that a picture stays on top of its backing.
    const auto sprites = icon->GetAllInChildren<SpriteRenderer>();
    // Counts up from the given order: a mission icon with two sprites gets 10 and 11 when it is
    // marked next.
    for (const Ref<SpriteRenderer>& sprite : sprites) sprite->sortingOrder = sortingOrder++;
    // The first sprite alone takes the colour; the others keep theirs.
    if (!sprites.empty()) sprites.front()->color = color;
}

}  // namespace Corvane
