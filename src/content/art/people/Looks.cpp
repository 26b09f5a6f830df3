/*
 * Holds the wardrobe of the city as compile-time tables and hands it out as PersonLook values: a
 * shape, which decides the mesh, and a paint, which decides the texture. The crowd tables go out
 * as spans over static arrays, while the hero and the single roles are put together by value on
 * each call. A field that a look leaves out takes its default from PersonLook.h, so changing a
 * default there also changes people here. Nothing here is mutable, so the functions may be called
 * in any order and from any thread.
 */
#include "content/art/people/Looks.h"

namespace content::looks {
namespace {

// Being constexpr, it lets the tables below be finished at compile time, so static initialisers
// elsewhere can't see them half made.
constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

constexpr Color kFairSkin = Hex(0xFBC9A0);
constexpr Color kLightSkin = Hex(0xF2B684);
constexpr Color kTanSkin = Hex(0xD99C6E);
constexpr Color kBrownSkin = Hex(0xB0744A);
constexpr Color kDarkSkin = Hex(0x80523A);

constexpr Color kBlackHair = Hex(0x2B2530);
constexpr Color kBrownHair = Hex(0x5E3B26);
constexpr Color kRedHair = Hex(0xB5502A);
constexpr Color kBlondHair = Hex(0xE2B65C);
constexpr Color kGreyHair = Hex(0xC4C4C8);

constexpr Color kCream = Hex(0xF7F1E3);
constexpr Color kCharcoal = Hex(0x34363F);
constexpr Color kNavy = Hex(0x27344F);
constexpr Color kDenim = Hex(0x4A6C9B);
constexpr Color kKhaki = Hex(0xC9B083);
constexpr Color kTanLeather = Hex(0x7A4E30);

// Kept apart from the outfits because changing clothes must not change the mesh. Anything that
// differs between outfits therefore has to be paint; a new sleeve or hat for one outfit would need
// a shape of its own.
constexpr PersonShape kHeroShape{.build = 0.1f,
                                 .hair = Hair::Windswept,
                                 .hat = Hat::Goggles,
                                 .top = Top::CourierJacket,
                                 .sleeves = Sleeves::Rolled,
                                 .legwear = Legwear::TuckedInBoots,
                                 .courierGear = true};

// Only clothing colours belong here. Hero() sets skin, hair, hat, eyes, face and gloves after
// copying a row, so values for those would be overwritten. The print isn't overwritten and stays
// None. The array has kHeroOutfitCount rows by type: with too many rows it doesn't compile, but
// raising the count without adding a row silently yields an outfit in the default colours.
constexpr PersonPaint kHeroOutfits[kHeroOutfitCount] = {
    {.top = Hex(0xF2612B),
     .trim = kCream,
     .undershirt = Hex(0x1F3B4D),
     .legwear = Hex(0x3A5C80),
     .shoes = Hex(0x8A5433),
     .soles = kCream,
     .accent = Hex(0xFFC93C),
     .leather = Hex(0x523B30)},
    {.top = Hex(0x2E3348),
     .trim = Hex(0x2FD6C8),
     .undershirt = Hex(0x171A26),
     .legwear = Hex(0x474C63),
     .shoes = Hex(0x24283A),
     .soles = Hex(0x2FD6C8),
     .accent = Hex(0xE6FAF7),
     .leather = Hex(0x22242F)},
    {.top = Hex(0x5F8A45),
     .trim = Hex(0xE9D8A6),
     .undershirt = Hex(0x3A2E22),
     .legwear = Hex(0xB99E6B),
     .shoes = Hex(0x5A3C28),
     .soles = Hex(0xE9D8A6),
     .accent = Hex(0xF08A2C),
     .leather = Hex(0x5A3C28)},
    {.top = Hex(0xF6F3EC),
     .trim = Hex(0xD62F45),
     .undershirt = Hex(0x2A2230),
     .legwear = Hex(0xA82438),
     .shoes = Hex(0xF6F3EC),
     .soles = Hex(0xE5B23A),
     .accent = Hex(0xF2C040),
     .leather = Hex(0x2A2230)},
};

// Designated initialisers must follow the order in which PersonLook.h declares the fields, so
// reordering the struct breaks these tables. The empty shape of the first row is a complete one: a
// man of build 0 with short hair, a tee, short sleeves, trousers and no hat. Two rows with equal
// shapes can share a mesh, so a new row that differs only in paint is the cheaper kind.
constexpr PersonLook kMen[] = {
    {{},
     {.skin = kLightSkin,
      .hair = kBrownHair,
      .top = Hex(0x3FA7A0),
      .legwear = kDenim,
      .print = Print::Band}},
    {{.build = -0.2f, .top = Top::Suit, .sleeves = Sleeves::Long},
     {.skin = kFairSkin,
      .hair = kGreyHair,
      .top = Hex(0x55607A),
      .trim = Hex(0xC8434B),
      .legwear = Hex(0x4C566E),
      .shoes = kCharcoal,
      .soles = kCharcoal,
      .face = Face::Moustache}},
    {{.build = -0.5f, .hair = Hair::Afro, .top = Top::Hoodie, .sleeves = Sleeves::Long},
     {.skin = kDarkSkin,
      .hair = kBlackHair,
      .top = Hex(0xF0BE3E),
      .legwear = kCharcoal,
      .shoes = Hex(0xD9534A)}},
    {{.build = 1, .hat = Hat::Cap, .top = Top::Shirt, .legwear = Legwear::Shorts},
     {.skin = kFairSkin,
      .hair = kRedHair,
      .top = Hex(0xE8707A),
      .legwear = kKhaki,
      .shoes = kTanLeather,
      .hat = kCream,
      .face = Face::Sunglasses,
      .print = Print::Dots}},
    {{.build = 0.5f, .hair = Hair::Bald, .top = Top::Jacket, .sleeves = Sleeves::Long},
     {.skin = kBrownSkin,
      .hair = kBlackHair,
      .top = Hex(0x6C8F5A),
      .trim = Hex(0x4F6B42),
      .legwear = kNavy,
      .shoes = kTanLeather,
      .face = Face::Beard}},
    {{.hat = Hat::Beanie, .sleeves = Sleeves::Rolled},
     {.skin = kTanSkin,
      .hair = kBlackHair,
      .top = kCream,
      .trim = Hex(0x35558C),
      .legwear = Hex(0x8C5B45),
      .hat = Hex(0x35558C),
      .face = Face::Stubble,
      .print = Print::Stripes}},
};

// Sex has to be given in each row, because the default is Sex::Man; a row without it would get the
// man's trunk and thicker limbs. In the second row top and skirt have the same yellow, so they
// read as one dress, though the dots stay on the top: the skirt is covered with the plain legwear
// swatch.
constexpr PersonLook kWomen[] = {
    {{.sex = Sex::Woman, .hair = Hair::Ponytail},
     {.skin = kFairSkin,
      .hair = kBlondHair,
      .eyes = Hex(0x3F7FB5),
      .top = Hex(0xEF7F8E),
      .legwear = kDenim,
      .shoes = kCream}},
    {{.sex = Sex::Woman, .hair = Hair::Bob, .sleeves = Sleeves::None, .legwear = Legwear::Skirt},
     {.skin = kLightSkin,
      .hair = kBlackHair,
      .top = Hex(0xF5C84C),
      .legwear = Hex(0xF5C84C),
      .shoes = Hex(0xC8434B),
      .soles = kTanLeather,
      .print = Print::Dots}},
    {{.sex = Sex::Woman,
      .hair = Hair::Bun,
      .top = Top::Jacket,
      .sleeves = Sleeves::Long,
      .legwear = Legwear::Skirt},
     {.skin = kBrownSkin,
      .hair = kBlackHair,
      .top = Hex(0x8467B5),
      .trim = Hex(0x6B5299),
      .legwear = kCharcoal,
      .shoes = kCharcoal,
      .soles = kCharcoal}},
    {{.sex = Sex::Woman,
      .build = -0.4f,
      .hair = Hair::Ponytail,
      .hat = Hat::Cap,
      .sleeves = Sleeves::None,
      .legwear = Legwear::Shorts},
     {.skin = kTanSkin,
      .hair = kBrownHair,
      .top = Hex(0x4CC2A8),
      .legwear = kNavy,
      .shoes = Hex(0xF08A5D),
      .hat = kCream}},
    {{.sex = Sex::Woman,
      .build = 0.8f,
      .hair = Hair::Afro,
      .top = Top::Shirt,
      .sleeves = Sleeves::Rolled},
     {.skin = kDarkSkin,
      .hair = kBlackHair,
      .top = Hex(0xF08A3C),
      .legwear = kCream,
      .shoes = kTanLeather}},
    {{.sex = Sex::Woman,
      .hair = Hair::Bob,
      .top = Top::Jacket,
      .sleeves = Sleeves::Long,
      .legwear = Legwear::TuckedInBoots},
     {.skin = kFairSkin,
      .hair = kRedHair,
      .eyes = Hex(0x4E8A52),
      .top = Hex(0x5C8FC7),
      .legwear = kCharcoal,
      .shoes = kTanLeather,
      .soles = kCharcoal}},
};

// The colour that ties the gang together: it is trim, undershirt and beanie on the first member
// and the hoodie itself on the second.
constexpr Color kGangPurple = Hex(0x8A35B8);

// Both are masked and wear the gang's purple over charcoal or under it. The sleeveless jacket of
// the first leaves bare arms between the shoulders and the gloves, which are painted in the
// default leather colour.
constexpr PersonLook kGangMembers[] = {
    {{.build = 0.6f, .hat = Hat::Beanie, .top = Top::Jacket, .sleeves = Sleeves::None},
     {.skin = kTanSkin,
      .hair = kBlackHair,
      .top = kCharcoal,
      .trim = kGangPurple,
      .undershirt = kGangPurple,
      .legwear = kNavy,
      .hat = kGangPurple,
      .face = Face::Masked,
      .gloves = true}},
    {{.hat = Hat::Cap, .top = Top::Hoodie, .sleeves = Sleeves::Long},
     {.skin = kFairSkin,
      .hair = kBrownHair,
      .top = kGangPurple,
      .trim = kCharcoal,
      .legwear = kCharcoal,
      .shoes = kCream,
      .hat = kCharcoal,
      .face = Face::Masked}},
};

}  // namespace

// Copies one row of the outfit table and then lays the traits over it that stay the same in
// whatever he wears. An index out of range is clamped instead of rejected: -1 gives outfit 0, and
// 9 gives outfit 3.
PersonLook Hero(int outfit) {
    PersonPaint paint = kHeroOutfits[std::clamp(outfit, 0, kHeroOutfitCount - 1)];
    paint.skin = Hex(0xF0B07E);
    paint.hair = Hex(0x6B3F24);
    // Read from the copied row, so it must come after the copy. What he wears on his head thus
    // follows the outfit: with outfit 0 it is 0x1F3B4D.
    paint.hat = paint.undershirt;
    paint.eyes = Hex(0x2F7F78);
    paint.face = Face::Stubble;
    paint.gloves = true;
    return {kHeroShape, paint};
}

// The span points into a static array, so it stays valid for the whole run and callers may keep it
// or pointers into it. It is never empty, so picking an index modulo its size is well defined. The
// same holds for the two functions below.
std::span<const PersonLook> Men() {
    return kMen;
}

std::span<const PersonLook> Women() {
    return kWomen;
}

std::span<const PersonLook> GangMembers() {
    return kGangMembers;
}

// The accent is left at its default yellow, which the uniform uses for its buttons, its sleeve
// patch and the badge on the chest. Sleeves and legwear are defaults too: short sleeves and
// trousers.
PersonLook PoliceOfficer() {
    return {{.build = 0.3f, .hat = Hat::PeakedCap, .top = Top::Uniform},
            {.skin = kLightSkin,
             .top = Hex(0x5B8FD6),
             .trim = kNavy,
             .legwear = kNavy,
             .shoes = kCharcoal,
             .soles = kCharcoal,
             .hat = Hex(0x2F4270),
             .leather = Hex(0x1E1F26),
             .face = Face::Sunglasses}};
}

// Hair::Bald keeps hair out of the shape under the helmet. Top and legwear share one colour so
// that the uniform reads as a single suit, and the band across chest and sleeves takes the darker
// trim. Gloves take the leather colour, here the same as the shoes.
PersonLook SwatOfficer() {
    return {{.build = 0.8f,
             .hair = Hair::Bald,
             .hat = Hat::Helmet,
             .top = Top::Uniform,
             .sleeves = Sleeves::Long,
             .legwear = Legwear::TuckedInBoots},
            {.skin = kTanSkin,
             .top = Hex(0x323C55),
             .trim = Hex(0x1C2030),
             .legwear = Hex(0x323C55),
             .shoes = Hex(0x1C2030),
             .soles = kCharcoal,
             .hat = Hex(0x262C3E),
             .accent = kCream,
             .leather = Hex(0x1C2030),
             .face = Face::Masked,
             .print = Print::Band,
             .gloves = true}};
}

// The camouflage is mixed from cloth and trim, so the sandy trim is what gives the lighter blots
// their tint; changing it recolours the pattern as well as the pocket flaps. Top and legwear must
// stay equal for the pattern to run on without a visible change of ground.
PersonLook Soldier() {
    return {{.build = 0.5f,
             .hair = Hair::Bald,
             .hat = Hat::Helmet,
             .top = Top::Uniform,
             .sleeves = Sleeves::Rolled,
             .legwear = Legwear::TuckedInBoots},
            {.skin = kBrownSkin,
             .top = Hex(0x6F8048),
             .trim = Hex(0xA89868),
             .legwear = Hex(0x6F8048),
             .shoes = Hex(0x4A3A2A),
             .soles = kCharcoal,
             .hat = Hex(0x56663A),
             .accent = kKhaki,
             .print = Print::Camouflage}};
}

// Top and legwear differ slightly here, and each is blotted in shades of its own colour, with the
// charcoal trim darkening the second layer of blots on both.
PersonLook Sniper() {
    return {{.build = -0.3f,
             .hat = Hat::Beanie,
             .top = Top::Hoodie,
             .sleeves = Sleeves::Long,
             .legwear = Legwear::TuckedInBoots},
            {.skin = kFairSkin,
             .top = Hex(0x8A909C),
             .trim = kCharcoal,
             .legwear = Hex(0x6C727E),
             .shoes = kCharcoal,
             .soles = kCharcoal,
             .hat = Hex(0xB02E38),
             .face = Face::Sunglasses,
             .print = Print::Camouflage,
             .gloves = true}};
}

// Wears the hero's kind of jacket, and so gets the same standing collar, panels and emblem, but
// leaves courierGear false. That means a 12-sided trunk instead of 16, a 256-pixel texture instead
// of 512, and no hook gauntlet or pouch. Trim and accent are the defaults.
PersonLook Partner() {
    return {{.build = 0.7f,
             .hat = Hat::Cap,
             .top = Top::CourierJacket,
             .sleeves = Sleeves::Long,
             .legwear = Legwear::TuckedInBoots},
            {.skin = kDarkSkin,
             .hair = kBlackHair,
             .top = Hex(0x2FA866),
             .undershirt = Hex(0x1F3B4D),
             .legwear = kCharcoal,
             .shoes = kTanLeather,
             .hat = Hex(0x2FA866),
             .face = Face::Beard,
             .gloves = true}};
}

}  // namespace content::looks
