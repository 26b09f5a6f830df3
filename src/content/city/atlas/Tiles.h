#pragma once

#include <array>

#include "game/Prelude.h"

namespace content::city {

/// One picture of the atlas that all buildings share. It shows `units` bays and storeys, each
/// `unitSize` metres large, and a wall may begin and end at any of them.
struct Tile {
    static constexpr int kCellPixels = 512;
    static constexpr IVec2 kAtlasCells{8, 6};

    int cell = 0;
    /// A cell may be split into slots, of which this tile has one.
    IVec2 slots{1, 1};
    int slot = 0;
    IVec2 units{1, 1};
    Vec2 unitSize{1, 1};

    Vec2 Metres() const { return Vec2{units} * unitSize; }
    /// Its slot, in pixels within the cell.
    Rect Slot() const {
        const IVec2 size = kCellPixels / slots;
        const IVec2 corner = IVec2{slot % slots.x, slot / slots.x} * size;
        return {Vec2{corner}, Vec2{corner + size}};
    }
    /// The picture within the slot. The margin keeps neighbours from bleeding in at a distance.
    Rect Picture() const {
        const Rect area = Slot();
        const Vec2 margin = glm::round(area.Size() / 32.0f);
        return {area.min + margin, area.max - margin};
    }
    /// The texture coordinates of a point of the picture, which runs from 0 to 1 each way.
    Vec2 Uv(Vec2 point) const {
        const Rect area = Picture();
        const IVec2 corner = IVec2{cell % kAtlasCells.x, cell / kAtlasCells.x} * kCellPixels;
        return (Vec2{corner} + area.min + area.Size() * point) / Vec2{kAtlasCells * kCellPixels};
    }
};

/// Stuffs and plain ground floors are nearly white, to be tinted. See also Facades.h.
namespace tiles {

inline constexpr int kFirstFacadeCell = 20;

constexpr Tile Stuff(int cell, float unitMetres = 1.5f) {
    return {.cell = cell, .units{8, 8}, .unitSize{unitMetres, unitMetres}};
}
constexpr Tile GroundFloor(int row, int bays = 4) {
    return {6 + row / 3, {1, 3}, row % 3, {bays, 1}, {12.0f / bays, 4}};
}
constexpr Tile Strip(int row, int units = 1) {
    return {14 + row / 6, {1, 6}, row % 6, {units, 1}, {12.0f / units, 2}};
}
constexpr Tile Emblem(int slot) {
    return {17, {3, 3}, slot, {1, 1}, {2, 2}};
}
constexpr Tile Poster(int index) {
    return {18 + index / 2, {1, 2}, index % 2, {1, 1}, {12, 6}};
}

inline constexpr Tile kRoofTiles = Stuff(0);
inline constexpr Tile kCorrugated = Stuff(1);
inline constexpr Tile kMasonry = Stuff(2);
inline constexpr Tile kPlanks = Stuff(3);
inline constexpr Tile kLeaves = Stuff(4);
inline constexpr Tile kRoofFelt = Stuff(5, 3);

inline constexpr int kShopCount = 18;
constexpr Tile Shop(int index) {
    return GroundFloor(index % kShopCount, 1);
}
inline constexpr Tile kLobby = GroundFloor(18);
inline constexpr Tile kEntrance = GroundFloor(19);
inline constexpr Tile kBase = GroundFloor(20);
inline constexpr Tile kBlooms = GroundFloor(21, 12);
inline constexpr Tile kShedDoors = GroundFloor(22, 1);
inline constexpr Tile kContainerSide = GroundFloor(23, 1);

inline constexpr int kAwningCount = 4;
constexpr Tile Awning(int index) {
    return Strip(index % kAwningCount, 12);
}
inline constexpr Tile kPickets = Strip(4, 12);
inline constexpr Tile kHazardStripes = Strip(5, 12);
inline constexpr Tile kGrandHotelSign = Strip(6);
inline constexpr Tile kPoliceSign = Strip(7);
inline constexpr Tile kGarageSign = Strip(8);
inline constexpr Tile kRepairSign = Strip(9);
inline constexpr std::array kHotelSigns{Strip(10), Strip(11), Strip(12)};
inline constexpr std::array kFirmSigns{Strip(13), Strip(14), Strip(15)};
inline constexpr Tile kPierSign = Strip(16);
inline constexpr Tile kDepotSign = Strip(17);

inline constexpr Tile kPlain = Emblem(0);
inline constexpr Tile kClockFace = Emblem(1);
inline constexpr Tile kStainedGlass = Emblem(2);
inline constexpr Tile kCrate = Emblem(3);
inline constexpr Tile kVent = Emblem(4);
inline constexpr Tile kSmallWindow = Emblem(5);
inline constexpr Tile kDoor = Emblem(6);
/// Plain, but it glows at night.
inline constexpr Tile kLampGlass = Emblem(7);
inline constexpr Tile kProduce = Emblem(8);

inline constexpr std::array kPosters{Poster(0), Poster(1), Poster(2), Poster(3)};

}  // namespace tiles
}  // namespace content::city
