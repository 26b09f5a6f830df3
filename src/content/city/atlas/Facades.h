/*
 * Lists the upper walls at compile time, each as a design, a wall colour and the tile it is
 * painted into. Storeys turns a cell number into that tile, and FacadePaintings walks these same
 * constants to fill the atlas. The cell numbers are given out by hand, counted from
 * kFirstFacadeCell, so a new facade needs a cell and slot that no other one has.
 */
#pragma once

#include "content/city/Colors.h"
#include "content/city/atlas/Tiles.h"

namespace content::city {

/// Storeys of windows, painted once for each colour of wall: a tint would muddy glass and frames.
struct Facade {
    enum class Design {
        Flats,
        Balconies,
        Brick,
        Shutters,
        TimberFrame,
        Siding,
        SidingWithDoor,
        CurtainWall,
        RibbonWindows,
        StonePiers,
        Loggias,
        OfficeGrid,
        Shed,
    };

    Design design;
    Color wall;
    Tile tile;
};

namespace facades {

using enum Facade::Design;

/// Four bays wide. Facades of fewer than four storeys share a cell.
constexpr Tile Storeys(int cell, int storeys = 4, int slot = 0) {
    // A cell is four storeys high and holds 4 / storeys facades: one of 4, two of 2 or four of 1.
    // The slot must stay below that number, and 3 storeys would not divide the cell evenly.
    return {tiles::kFirstFacadeCell + cell, {1, 4 / storeys}, slot, {4, storeys}, {3, 3.2f}};
}

inline constexpr Facade kPeachFlats{Flats, colors::kPeach, Storeys(0)};
inline constexpr Facade kRedBrick{Brick, colors::kClay, Storeys(1)};
inline constexpr Facade kApartments[]{
    kPeachFlats,
    kRedBrick,
    {Flats, colors::kButter, Storeys(2)},
    {Flats, colors::kPowderBlue, Storeys(3)},
    {Flats, colors::kIvory, Storeys(4)},
    {Balconies, colors::kMint, Storeys(5)},
    {Balconies, colors::kBlush, Storeys(6)},
    {Balconies, colors::kIvory, Storeys(7)},
    {Balconies, colors::kCoral, Storeys(8)},
};

// Two storeys each, so cells 9 to 12 hold eight of them.
inline constexpr Facade kTownhouses[]{
    {Shutters, colors::kButter, Storeys(9, 2, 0)},
    {Shutters, colors::kCoral, Storeys(9, 2, 1)},
    {Shutters, colors::kIvory, Storeys(10, 2, 0)},
    {Shutters, colors::kPowderBlue, Storeys(10, 2, 1)},
    {Shutters, colors::kBlush, Storeys(11, 2, 0)},
    {Shutters, colors::kMint, Storeys(11, 2, 1)},
    {TimberFrame, colors::kChalk, Storeys(12, 2, 0)},
    {TimberFrame, colors::kButter, Storeys(12, 2, 1)},
};

/// A house's ordinary wall, and the one with its door.
struct Cottage {
    Facade plain;
    Facade front;
};
constexpr Cottage CottageOf(int index, Color wall) {
    // Two cottages share a cell, each with two slots: index 3 gets cell 14, slots 2 and 3. A
    // seventh cottage, index 6, would land on cell 16, which is kGlass's.
    const int cell = 13 + index / 2;
    const int slot = index % 2 * 2;
    return {{Siding, wall, Storeys(cell, 1, slot)},
            {SidingWithDoor, wall, Storeys(cell, 1, slot + 1)}};
}
inline constexpr Cottage kCottages[]{
    CottageOf(0, colors::kIvory), CottageOf(1, colors::kButter), CottageOf(2, colors::kPowderBlue),
    CottageOf(3, colors::kBlush), CottageOf(4, colors::kMint),   CottageOf(5, colors::kPeach),
};

/// These two are white, and take a tint well.
inline constexpr Facade kGlass{CurtainWall, kWhite, Storeys(16)};
// One storey, in the first of its cell's four slots.
inline constexpr Facade kShed{Shed, kWhite, Storeys(17, 1)};

inline constexpr Facade kWhiteRibbons{RibbonWindows, colors::kChalk, Storeys(18)};
inline constexpr Facade kCoralRibbons{RibbonWindows, colors::kCoral, Storeys(19)};
inline constexpr Facade kSandstonePiers{StonePiers, colors::kIvory, Storeys(20)};
inline constexpr Facade kPeachPiers{StonePiers, colors::kPeach, Storeys(21)};
inline constexpr Facade kWhiteGrid{OfficeGrid, colors::kChalk, Storeys(22)};
inline constexpr Facade kButterGrid{OfficeGrid, colors::kButter, Storeys(23)};
inline constexpr Facade kBlueGrid{OfficeGrid, colors::kPowderBlue, Storeys(24)};
inline constexpr Facade kHotels[]{
    {Loggias, colors::kChalk, Storeys(25)},
    {Loggias, colors::kBlush, Storeys(26)},
    {Loggias, colors::kButter, Storeys(27)},
};

}  // namespace facades
}  // namespace content::city
