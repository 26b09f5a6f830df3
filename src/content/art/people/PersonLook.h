#pragma once

#include "game/Prelude.h"

namespace content {

enum class Sex { Man, Woman };
enum class Hair { Bald, Short, Windswept, Afro, Bob, Ponytail, Bun };
enum class Hat { None, Cap, PeakedCap, Beanie, Helmet, Goggles };
enum class Top { Tee, Shirt, Jacket, Suit, Hoodie, Uniform, CourierJacket };
enum class Sleeves { None, Short, Rolled, Long };
enum class Legwear { Trousers, Shorts, Skirt, TuckedInBoots };
enum class Face { Plain, Stubble, Moustache, Beard, Sunglasses, Masked };
enum class Print { None, Stripes, Band, Dots, Camouflage };

/// Everything about a person that takes triangles. People with the same shape share a mesh.
struct PersonShape {
    Sex sex = Sex::Man;
    /// From -1, slight, to 1, heavy.
    float build = 0;
    Hair hair = Hair::Short;
    Hat hat = Hat::None;
    Top top = Top::Tee;
    Sleeves sleeves = Sleeves::Short;
    Legwear legwear = Legwear::Trousers;
    /// The hero's: the hook gauntlet and a pouch, on a rounder mesh with a finer texture.
    bool courierGear = false;

    bool operator==(const PersonShape&) const = default;
};

/// Everything about a person that is only painted.
struct PersonPaint {
    Color skin = Color::Hex(0xE8B48F);
    Color hair = Color::Hex(0x4A3022);
    Color eyes = Color::Hex(0x4A3423);
    Color top = Color::Hex(0x4F8FC0);
    /// Collar, cuffs and print; a suit's tie.
    Color trim = Color::Hex(0xF4EFE4);
    /// What shows under an open jacket.
    Color undershirt = Color::Hex(0xF4EFE4);
    Color legwear = Color::Hex(0x3B4A66);
    Color shoes = Color::Hex(0x3A3340);
    Color soles = Color::Hex(0xEDE8DC);
    Color hat = Color::Hex(0xD9534A);
    /// Badges, buckles, lenses and the emblem.
    Color accent = Color::Hex(0xF5C542);
    /// Belts, straps and gloves.
    Color leather = Color::Hex(0x3A2E2A);
    Face face = Face::Plain;
    Print print = Print::None;
    bool gloves = false;

    bool operator==(const PersonPaint&) const = default;
};

struct PersonLook {
    PersonShape shape;
    PersonPaint paint;

    bool operator==(const PersonLook&) const = default;
};

}  // namespace content
