/*
 * Paints the texture that the person's mesh is wrapped in: a sheet with small plain swatches and
 * one patch for each of face, chest, back, arm, leg and shoe. Within maps a patch so that drawing
 * code can use body measures, with heights in metres and, around arms and legs, degrees from the
 * front. Clothes are put on in layers over a ground of skin, so later strokes cover earlier ones
 * and the order of calls matters. Hems come from the same functions as those in the mesh, which
 * keeps painted edges on the modelled ones.
 */
#include "content/art/people/PersonTexture.h"

#include "content/art/people/FacePaint.h"
#include "content/art/people/Tailoring.h"

namespace content {
namespace {

using namespace tailoring;

// Mostly transparent, so it darkens whatever lies beneath instead of covering it. It has to be
// painted after the cloth, and painting it twice in one place makes it darker.
constexpr Color kSeam{0.05f, 0.04f, 0.1f, 0.25f};
constexpr Color kMetal = Color::Hex(0xB9C4CF);
constexpr Color kLens = Color::Hex(0x8FE8F5);
constexpr float kSeamWidth = 0.005f;

/// Paints one person, patch by patch, in the measures of the body.
class Tailor {
public:
    // Keeps references into the look, which must therefore outlive the Tailor. The members are
    // initialised in the order they are declared: hem and painter read shape and paint, so they
    // have to stay below them. The hero's sheet has twice the pixels per side, and the scale of 2
    // lets the patches use the same sheet coordinates for both sizes.
    explicit Tailor(const PersonLook& look)
        : look(look),
          shape(look.shape),
          paint(look.paint),
          hem(TopHem(shape)),
          painter(IVec2{shape.courierGear ? 512 : 256}, paint.skin) {
        painter.Scale(Vec2{shape.courierGear ? 2.0f : 1.0f});
    }

    Texture Paint() {
        PaintSwatches();
        Within(kFace, [&] { Mirrored([&] { PaintHalfFace(painter, look); }); });
        Within(kChest, [&] { PaintTrunk(true); });
        Within(kBack, [&] { PaintTrunk(false); });
        Within(kArm, [&] { PaintArm(); });
        Within(kLeg, [&] { PaintLeg(); });
        Within(kShoe, [&] { PaintShoe(); });
        return painter.Pixels();
    }

private:
    // Clips to the patch while still in sheet units, then moves and scales so that a body point p
    // lands at sheet.min + (p - body.min) * scale. Because of the clip, drawing code may run past
    // the edges without staining a neighbouring patch. Band and Scatter read extent, so it has to
    // be set before draw runs.
    void Within(const Patch& patch, const std::function<void()>& draw) {
        painter.Save().Box(patch.sheet.min, patch.sheet.Size()).Clip();
        painter.Translate(patch.sheet.min).Scale(patch.sheet.Size() / patch.body.Size());
        painter.Translate(-patch.body.min);
        extent = patch.body;
        draw();
        painter.Restore();
    }

    /// Draws the right half, and its mirror image on the left.
    void Mirrored(const std::function<void()>& draw) {
        // The clip holds each pass to its own half, so a stroke along the middle shows half its
        // width per pass and translucent seams don't double up. It also cuts off anything with a
        // negative height.
        for (const Side side : rig::kSides) {
            painter.Save().Scale({rig::SignOf(side), 1}).Box({0, 0}, {1, 2}).Clip();
            draw();
            painter.Restore();
        }
    }

    // Outlines a strip across the whole patch and leaves it to the caller to fill it or clip to
    // it.
    Painter& Band(float low, float high) {
        return painter.Box({extent.min.x, low}, {extent.Size().x, high - low});
    }

    void PaintSwatches() {
        // Must list the colours in the order of Swatch. The assertion catches a missing or surplus
        // entry but not two that are swapped. The ninth is for hands, which take the leather
        // colour when gloved.
        const Color colours[] = {
            paint.skin,   paint.hair,    paint.top,
            paint.trim,   paint.legwear, paint.hat,
            paint.accent, paint.leather, paint.gloves ? paint.leather : paint.skin,
            kMetal,       kLens};
        static_assert(std::size(colours) == static_cast<std::size_t>(Swatch::Count));
        for (int i = 0; i < std::ssize(colours); ++i) {
            const Rect place = PlaceOf(static_cast<Swatch>(i));
            painter.Box(place.min, place.Size()).Fill(colours[i]);
        }
    }

    /// Blots on a staggered grid over the whole patch, `radius` metres high.
    void Scatter(Color colour, float radius, int across, float shift) {
        // Sideways measures are shares of the step, since a patch may be measured in metres or in
        // degrees across, while heights are always metres. With radius 0.013 the rows lie 0.0468
        // apart.
        const float step = extent.Size().x / static_cast<float>(across);
        int row = 0;
        for (float y = extent.min.y + shift * radius; y < extent.max.y; y += radius * 3.6f, ++row) {
            // Starts one column early and ends one late, so that the half step of odd rows and the
            // shift leave no bare strip at the sides.
            for (int i = -1; i <= across; ++i) {
                const float x =
                    extent.min.x + step * (static_cast<float>(i) + (row % 2 ? 0.5f : 0) + shift);
                // Only the larger blots wobble. Camouflage, with radii of 0.028 and 0.022, becomes
                // irregular, while dots of 0.013 stay on an even grid.
                const float wobble = radius > 0.02f ? std::sin(x * 37 / step + y * 53) : 0;
                painter.Ellipse({x, y + wobble * radius},
                                {step * (0.2f + 0.1f * std::abs(wobble)), radius});
                painter.Fill(colour);
            }
        }
    }

    // Darker blots first, then smaller ones tinted with the trim on top. The differing counts and
    // the shift keep the two layers from lining up.
    void PaintCamouflage(Color cloth) {
        Scatter(cloth.Shaded(0.72f), 0.028f, 4, 0);
        Scatter(Lerp(cloth, paint.trim, 0.4f), 0.022f, 5, 0.4f);
    }

    // The clip cuts prints off at the hem or cuff. Trunk and arms both paint through here by body
    // height, so stripes and the band run on at the same level from chest to sleeve.
    void PaintTopCloth(float from) {
        painter.Save();
        Band(from, 2).Clip();
        Band(from, 2).Fill(paint.top);
        switch (paint.print) {
            case Print::None: break;
            case Print::Stripes:
                for (float y = 0.92f; y < 1.42f; y += 0.07f) Band(y, y + 0.028f).Fill(paint.trim);
                break;
            case Print::Band: Band(1.27f, 1.34f).Fill(paint.trim); break;
            case Print::Dots: Scatter(paint.trim, 0.013f, 7, 0); break;
            case Print::Camouflage: PaintCamouflage(paint.top);
        }
        painter.Restore();
    }

    void PaintLegCloth() {
        Band(0, 2).Fill(paint.legwear);
        if (paint.print == Print::Camouflage) PaintCamouflage(paint.legwear);
    }

    // Dresses from the inside out: legwear, then the waist, then the top, which hides as much of
    // the belt as its hem reaches down over. Panels and details go on last.
    void PaintTrunk(bool front) {
        PaintLegCloth();
        PaintWaist(front);
        PaintTopCloth(hem);
        if (shape.top == Top::Jacket || shape.top == Top::Hoodie)
            Band(hem, hem + 0.03f).Fill(kSeam);
        if (shape.top == Top::CourierJacket) Mirrored([&] { PaintCourierPanels(); });
        front ? PaintTopFront() : PaintTopBack();
    }

    // Needless under a skirt, whose own mesh covers the waist. The undershirt starts at 1.03 and
    // the belt ends at 1.038, so the belt overlaps it and no legwear shows between them.
    void PaintWaist(bool front) {
        if (shape.legwear == Legwear::Skirt) return;
        Band(1.03f, 1.2f).Fill(paint.undershirt);
        Band(0.995f, 1.038f).Fill(paint.leather);
        if (front) painter.Box({-0.026f, 0.997f}, {0.052f, 0.038f}, 0.006f).Fill(paint.accent);
        Mirrored([&] {
            painter.Polyline({{0, 0.99f}, {0, 0.84f}}).Stroke(kSeam, kSeamWidth);
            if (front) {
                painter.MoveTo({0.085f, 0.99f})
                    .CurveTo({0.09f, 0.95f}, {0.12f, 0.94f}, {0.16f, 0.935f});
            } else {
                painter.Polygon({{0.04f, 0.965f},
                                 {0.115f, 0.965f},
                                 {0.112f, 0.91f},
                                 {0.078f, 0.895f},
                                 {0.043f, 0.91f}});
            }
            painter.Stroke(kSeam, kSeamWidth);
        });
    }

    // Runs out to 0.25 and leaves it to the patch to cut off the rest. The hem is a strip of trim
    // 0.034 high with a line of 0.008 in the top's colour, leaving 0.013 of trim both below and
    // above.
    void PaintCourierPanels() {
        painter.Polygon({{0, 1.405f}, {0.25f, 1.45f}, {0.25f, 1.6f}, {0, 1.6f}}).Fill(paint.trim);
        painter.Polygon({{0.118f, hem}, {0.172f, 1.33f}, {0.25f, 1.36f}, {0.25f, hem}})
            .Fill(paint.top.Shaded(0.74f));
        painter.Box({0, hem}, {0.25f, 0.034f}).Fill(paint.trim);
        painter.Box({0, hem + 0.013f}, {0.25f, 0.008f}).Fill(paint.top);
    }

    void PaintButtons(Color colour) {
        painter.Polyline({{0, hem}, {0, 1.46f}}).Stroke(kSeam, 0.012f);
        for (float y = hem + 0.05f; y < 1.42f; y += 0.075f)
            painter.Circle({0, y}, 0.0065f).Fill(colour);
    }

    // The ellipse is centred at 1.51, so its depth sets how low the neck is cut: 0.062 ends at
    // 1.448 and 0.1 at 1.41.
    void PaintNeckline(float depth) {
        painter.Ellipse({0, 1.51f}, {0.062f, depth})
            .FillAndStroke(paint.skin, paint.top.Shaded(0.78f), 0.012f);
    }

    // Begins 0.01 below the hem so that the opening also cuts through the darker hem line. The
    // edging comes last and covers the border between shirt and jacket.
    void PaintOpenFront(Color edging) {
        painter
            .Polygon({{-0.03f, hem - 0.01f},
                      {0.03f, hem - 0.01f},
                      {0.04f, 1.33f},
                      {0.065f, 1.52f},
                      {-0.065f, 1.52f},
                      {-0.04f, 1.33f}})
            .Fill(paint.undershirt);
        painter.Ellipse({0, 1.51f}, {0.05f, 0.055f}).Fill(paint.skin);
        Mirrored([&] {
            painter.Polyline({{0.032f, hem + 0.004f}, {0.042f, 1.33f}, {0.067f, 1.52f}})
                .Stroke(edging, 0.009f);
            painter.Polyline({{0.08f, 1.21f}, {0.105f, 1.15f}}).Stroke(edging, 0.008f);
        });
    }

    // Shirt, then tie, then lapels: the lapels overlap the shirt and so give the opening its final
    // outline. The tie is painted whole, not mirrored, in the trim colour.
    void PaintSuitFront() {
        painter.Polygon({{0, 1.2f}, {0.062f, 1.52f}, {-0.062f, 1.52f}}).Fill(paint.undershirt);
        painter
            .Polygon({{0, 1.47f},
                      {0.013f, 1.45f},
                      {0.007f, 1.43f},
                      {0.019f, 1.29f},
                      {0, 1.21f},
                      {-0.019f, 1.29f},
                      {-0.007f, 1.43f},
                      {-0.013f, 1.45f}})
            .Fill(paint.trim);
        Mirrored([&] {
            painter
                .Polygon(
                    {{0, 1.19f}, {0.09f, 1.39f}, {0.07f, 1.41f}, {0.09f, 1.46f}, {0.055f, 1.49f}})
                .Fill(paint.top.Shaded(0.76f));
            painter.Polyline({{0, 1.19f}, {0, 1.05f}, {0.03f, hem}}).Stroke(kSeam, kSeamWidth);
            painter.Polyline({{0.07f, 1.07f}, {0.135f, 1.07f}}).Stroke(kSeam, 0.01f);
        });
    }

    // The flaps are filled after the pockets are outlined, so they hide the upper edge. The badge
    // stays outside Mirrored, which puts it on one side of the chest only.
    void PaintUniformFront() {
        PaintButtons(paint.accent);
        Mirrored([&] {
            painter.Box({0.045f, 1.255f}, {0.078f, 0.08f}, 0.008f).Stroke(kSeam, kSeamWidth);
            painter.Box({0.042f, 1.315f}, {0.084f, 0.026f}, 0.004f).Fill(paint.trim);
        });
        painter
            .Polygon({{-0.108f, 1.402f},
                      {-0.06f, 1.402f},
                      {-0.062f, 1.368f},
                      {-0.084f, 1.348f},
                      {-0.106f, 1.368f}})
            .Fill(paint.accent);
    }

    void PaintTopFront() {
        switch (shape.top) {
            case Top::Tee: PaintNeckline(shape.sex == Sex::Man ? 0.062f : 0.1f); break;
            case Top::Shirt:
                PaintButtons(paint.trim);
                painter.Polygon({{0, 1.41f}, {0.045f, 1.52f}, {-0.045f, 1.52f}}).Fill(paint.skin);
                break;
            case Top::Jacket: PaintOpenFront(paint.top.Shaded(0.7f)); break;
            case Top::CourierJacket: PaintOpenFront(paint.accent); break;
            case Top::Suit: PaintSuitFront(); break;
            case Top::Uniform: PaintUniformFront(); break;
            case Top::Hoodie:
                painter.Polygon({{-0.1f, 1.03f}, {0.1f, 1.03f}, {0.065f, 1.15f}, {-0.065f, 1.15f}})
                    .Stroke(kSeam, 0.007f);
                Mirrored([&] {
                    painter.Polyline({{0.028f, 1.47f}, {0.032f, 1.34f}}).Stroke(paint.trim, 0.008f);
                });
        }
    }

    // Tees and hoodies stay plain here. The others, except for the courier jacket with its emblem,
    // get a seam across the shoulders, and a suit also one down the middle.
    void PaintTopBack() {
        if (shape.top == Top::CourierJacket) return PaintEmblem();
        if (shape.top == Top::Tee || shape.top == Top::Hoodie) return;
        painter.Polyline({{-0.25f, 1.4f}, {0, 1.385f}, {0.25f, 1.4f}}).Stroke(kSeam, kSeamWidth);
        if (shape.top == Top::Suit)
            painter.Polyline({{0, 1.385f}, {0, hem}}).Stroke(kSeam, kSeamWidth);
    }

    /// A fork-tailed bird that climbs across the sun.
    void PaintEmblem() {
        // Moves the origin to the centre of the sun, and turns only after the circle, so that the
        // bird alone is tilted. Mirrored would not do here: its clip starts at height 0 and would
        // cut off the tail. Without a clip, the halves start at -0.001 and overlap slightly, which
        // avoids a gap along the middle.
        painter.Save().Translate({0, 1.268f});
        painter.Circle({0, 0}, 0.088f).FillAndStroke(paint.accent, paint.trim, 0.011f);
        painter.Rotate(-24);
        for (const Side side : rig::kSides) {
            painter.Save().Scale({rig::SignOf(side), 1});
            painter.MoveTo({-0.001f, 0.07f})
                .CurveTo({0.01f, 0.056f}, {0.016f, 0.048f}, {0.014f, 0.034f})
                .CurveTo({0.06f, 0.062f}, {0.105f, 0.03f}, {0.128f, -0.03f})
                .CurveTo({0.09f, 0.004f}, {0.05f, 0.008f}, {0.015f, -0.008f})
                .CurveTo({0.012f, -0.04f}, {0.026f, -0.07f}, {0.036f, -0.112f})
                .LineTo({-0.001f, -0.056f})
                .Close()
                .Fill(paint.undershirt);
            painter.Restore();
        }
        painter.Restore();
    }

    // The glove goes on before the sleeve, so a sleeve that reaches below 0.915 covers its edge.
    // Across the patch x is in degrees: the stripe from 72 to 108 and the uniform's oval are both
    // centred on 90, the side of the arm.
    void PaintArm() {
        const float cuff = SleeveHem(shape);
        if (paint.gloves) Band(0, 0.915f).Fill(paint.leather);
        PaintTopCloth(cuff);
        if (shape.top == Top::CourierJacket) {
            painter.Box({72, cuff}, {36, 1}).Fill(paint.trim);
            Band(1.435f, 2).Fill(paint.trim);
            Band(cuff, cuff + 0.04f).Fill(paint.trim);
        } else if (shape.top == Top::Suit) {
            Band(cuff, cuff + 0.016f).Fill(paint.undershirt);
        } else {
            Band(cuff, cuff + 0.024f).Fill(kSeam);
        }
        if (shape.top == Top::Uniform)
            painter.Ellipse({90, 1.36f}, {28, 0.032f}).Fill(paint.accent);
    }

    // The clip confines cloth, print and side seam to the part above the hem; what is below it
    // belongs to shoes, socks or skin. Shorts get socks in the colour of the soles up to 0.17, and
    // under a skirt the leg stays bare.
    void PaintLeg() {
        const float cuff = LegwearHem(shape);
        painter.Save();
        Band(cuff, 2).Clip();
        PaintLegCloth();
        Band(cuff, cuff + 0.025f).Fill(kSeam);
        painter.Box({87, 0}, {6, 2}).Fill(kSeam);
        painter.Restore();
        if (shape.legwear == Legwear::Shorts) Band(0, 0.17f).Fill(paint.soles);
        if (shape.legwear == Legwear::Trousers) Band(0, cuff).Fill(paint.shoes);
        if (shape.legwear != Legwear::TuckedInBoots) return;

        // The boot is filled up to the hem, then its upper part is darkened as a cuff. The laces
        // span 28 degrees to either side of the front.
        Band(0, cuff).Fill(paint.shoes);
        Band(0.215f, cuff).Fill(paint.shoes.Shaded(0.72f));
        for (const float y : {0.135f, 0.16f, 0.185f}) {
            painter.Box({-28, y}, {56, 0.009f}).Fill(paint.soles);
        }
        if (shape.sex == Sex::Woman) return;
        if (shape.courierGear) painter.Box({80, cuff}, {20, 1}).Fill(paint.top);
        // The pocket reaches up to 0.77 and its flap down to 0.745, so painting the flap second
        // makes it overlap. The strap and the pad over the knee come last.
        painter.Box({55, 0.64f}, {70, 0.13f}).Fill(paint.legwear.Shaded(0.8f));
        painter.Box({52, 0.745f}, {76, 0.035f}).Fill(paint.legwear.Shaded(1.25f));
        Band(0.455f, 0.475f).Fill(paint.leather);
        painter.Ellipse({0, 0.505f}, {52, 0.075f}).Fill(paint.leather);
    }

    // On this patch x runs from heel to toe and y is the height above the ground. The laces step
    // down with the instep: their lower ends are at about 0.091 for 0.055 and 0.060 for 0.105. The
    // sole covers the lowest 0.028, with a dark line where it meets the ground.
    void PaintShoe() {
        Band(-1, 1).Fill(paint.shoes);
        for (const float z : {0.055f, 0.08f, 0.105f}) {
            painter.Box({z, 0.125f - 0.62f * z}, {0.009f, 0.05f}).Fill(paint.soles.WithAlpha(0.8f));
        }
        Band(-1, 0.028f).Fill(paint.soles);
        Band(-1, 0.006f).Fill(kSeam);
    }

    const PersonLook& look;
    const PersonShape& shape;
    const PersonPaint& paint;
    const float hem;
    Painter painter;
    /// Of the patch that is being painted.
    Rect extent;
};

}  // namespace

// The look is captured by copy, so the painting doesn't depend on the caller's object still
// existing when the function runs. The Tailor refers to that copy and lives only for the one call.
TexturePtr PaintPerson(const PersonLook& look) {
    // Kept as pixels: the software renderer samples blocks more slowly, and people cover much of
    // a frame; the hero is seen close, where blocks would dull the whites of his eyes.
    return HandedToRenderer([look] { return Tailor{look}.Paint(); });
}

}  // namespace content
