#pragma once

#include "content/city/buildings/Buildings.h"

/// Pieces that many buildings share. Trim has no collider, so nothing overhangs a climber.
namespace content::city {

/// How far a picture hangs in front of its wall.
inline constexpr float kProud = 0.06f;

/// A band that juts out round the top of a wall, and rises a little above the roof.
void AddCornice(const Mason& mason, const Rect& walls, float top, float jut, Color color);
void AddFlatRoof(Site& site, Color trim, float jut = 0.4f);
/// Stair huts, vents, tanks and, on big roofs, plant, which leave the middle and the edges of the
/// roof free.
void AddRoofClutter(Site& site, Color hut);
/// Condensers and a dish half-way along the sides of a big roof, well clear of its middle.
/// `first` picks the side that they start from.
void AddRoofPlant(Site& site, int first);

/// A deck 6 m square under a pergola, round the frame's origin.
/// Two condensers side by side, 3.4 m along x and 1.2 m deep. These and the dish stay away from the
/// secret targets and the lines that they are shot along.
void AddCondensers(const Mason& mason);
/// A dish on a short mast, facing -z.
void AddDish(const Mason& mason);
void AddRoofTerrace(const Mason& mason);

struct PitchedRoof {
    float eaves = 0;
    Skin cover = kWhite;
    float slope = 0.68f;  ///< Rise over run. Steeper would not be stood on.
};

/// Both kinds flatten out at the eaves, where a climber comes up. They return the ridge's height.
/// The ridge runs along x, over a plan of half sizes `w` and `d`.
float AddGableRoof(const Mason& mason, float w, float d, const PitchedRoof& roof,
                   const Skin& gable);
float AddHipRoof(const Mason& mason, float w, float d, const PitchedRoof& roof);
void AddChimneyStack(const Mason& mason, Vec3 foot, float height);

// These take the frame of a wall: see `Site::Wall`.
void AddAwning(const Mason& wall, float left, float right, int stripes);
/// A row of shops along the whole ground floor, some with awnings.
void AddShops(const Mason& wall, float length, RandomGenerator& random);
void AddGroundFloor(const Mason& wall, float length, const Skin& skin,
                    float height = kGroundFloorHeight);
/// A board on legs, facing -z, whose legs stand on the frame's origin.
void AddBillboard(const Mason& mason, Vec2 size, float legs, const Tile& picture);
void AddFlag(const Mason& mason, Vec3 foot, float height, Color color);

}  // namespace content::city
