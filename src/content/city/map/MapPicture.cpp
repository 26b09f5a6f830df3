/*
 * Paints the city plan once into a square picture seen from above and keeps it for later callers.
 * The painter starts as open sea and is given a transform from metres to pixels, so the painting
 * functions work in plan coordinates. Each layer covers the ones before it: island, streets,
 * centre lines, buildings, then trees. Outlines and positions come from the plan, while colours,
 * shadows and road marks are chosen here.
 */
#include "content/city/map/MapPicture.h"

#include "content/art/Palette.h"
#include "content/city/plan/Plan.h"
#include "platform/render/Painter.h"

namespace content::city {
namespace {

// Pixels along each side. With kMapReach at 560 the picture spans 1120 metres, so a metre takes
// about 1.83 pixels and a road of 14 metres about 26.
constexpr int kPixels = 2048;

constexpr Color kLawn = Color::Hex(0xA6D484);
constexpr Color kSand = Color::Hex(0xF5E2AE);
constexpr Color kPavement = Color::Hex(0xF4EDDD);
constexpr Color kRoad = Color::Hex(0x66708A);
constexpr Color kRoadPaint = Color::Hex(0xB9C0D0);

Color MapColorOf(Surface surface) {
    switch (surface) {
        case Surface::Grass: return kLawn;
        case Surface::Cobbles: return Color::Hex(0xEBD6BA);
        case Surface::Concrete: return Color::Hex(0xCFD2D4);
        case Surface::Tarmac: return Color::Hex(0x98A0B2);
        case Surface::Gravel: return kSand;
        case Surface::Pool: return Color::Hex(0x6ECDE8);
        case Surface::Court: return Color::Hex(0xE59A7A);
        case Surface::Paving: break;
    }
    return Color::Hex(0xE6DECD);
}

/// Empty for what is too small or too flat to be drawn.
std::optional<Color> RoofColorOf(BuildingKind kind) {
    using enum BuildingKind;
    switch (kind) {
        case Tower:
        case Spire:
        case GrandHotel: return Color::Hex(0x9DB9DE);
        case Apartments: return Color::Hex(0xD9B79C);
        case Townhouse:
        case Villa:
        case Home: return Color::Hex(0xE89C74);
        case BeachHotel:
        case BeachHut: return Color::Hex(0xF2B5B8);
        case PoliceStation: return Color::Hex(0x6C92DC);
        case Warehouse:
        case Garage:
        case RepairShop:
        case StorageTank: return Color::Hex(0xA3ADBE);
        case Church:
        case ClockTower:
        case Lighthouse:
        case BigWheel:
        case Windmill:
        case Bandstand: return Color::Hex(0xE2786A);
        case Containers:
        case Ship: return Color::Hex(0xD9A066);
        case Pier:
        case Jetty: return Color::Hex(0xD2AC7C);
        case Hangar:
        case Barracks:
        case Radar:
        case Tent: return Color::Hex(0x9CAA7C);
        // Cranes, chimneys, hedges and fences end up here, among others. A new kind stays off the
        // map until it gets a case above.
        default: return std::nullopt;
    }
}

void PaintIsland(Painter& painter, const Plan& plan) {
    const auto outline = [&](auto pointOf) -> Painter& {
        std::vector<Vec2> points;
        for (const CoastPoint& point : plan.coast) points.push_back(pointOf(point));
        return painter.Polygon(points);
    };
    const auto offshore = [&](float metres) -> Painter& {
        return outline(
            [=](const CoastPoint& p) { return p.Waterline() + Normalize(p.top) * metres; });
    };
    // The widest ring goes first, since each smaller fill hides the middle of the one before. The
    // sand stays visible between the waterline and the top of the shore: 42 metres where the
    // spread is 1, none at a quay, where it is 0.
    offshore(38).Fill(Color::Hex(0x4DB0DC));
    offshore(16).Fill(Color::Hex(0x6CC8E4));
    offshore(0).FillAndStroke(kSand, palette::kChalk, 2);
    outline([](const CoastPoint& point) { return point.top; }).Fill(kLawn);
}

void PaintStreets(Painter& painter, const Plan& plan) {
    // This stroke is 24 metres wide and the road stroke over it 14, which leaves 5 metres of
    // pavement on the outer side. The fill turns all the land inside into road, and the blocks
    // then cover it, so the inner streets are simply the gaps between blocks.
    painter.Polygon(plan.ringRoad).Stroke(kPavement, kRoadWidth + 2 * kPavementWidth);
    painter.Polygon(plan.ringRoad).Fill(kRoad);
    painter.Polygon(plan.ringRoad).Stroke(kRoad, kRoadWidth);
    for (const Block& block : plan.blocks) {
        painter.Box(block.kerb.min, block.kerb.Size(), kKerbRadius).Fill(kPavement);
        painter.Box(block.Lots().min, block.Lots().Size(), 2).Fill(MapColorOf(block.ground));
    }
    for (const Patch& patch : plan.patches) {
        painter.Polygon(patch.outline).Fill(MapColorOf(patch.surface));
    }
}

/// Dashes, or on a one-way road arrows.
void PaintCentreLine(Painter& painter, const Road& road) {
    constexpr int kMarks = 6;
    // Half a mark's length, 2.2 metres; `across` is as long and points to the right. An arrow runs
    // from back left over the tip to back right, and so points from start to end, the way one-way
    // traffic goes.
    const Vec2 along = FromAbove(Normalize(road.end - road.start)) * 2.2f;
    const Vec2 across{along.y, -along.x};
    for (int mark = 0; mark < kMarks; ++mark) {
        // The half step centres the marks: they lie at 1/12, 3/12 and so on up to 11/12 of the
        // road.
        const Vec2 at = FromAbove(Lerp(road.start, road.end, (mark + 0.5f) / kMarks));
        if (road.oneWay) {
            painter.Polyline({at - across, at + along, at + across});
        } else {
            painter.Polyline({at - along, at + along});
        }
    }
    painter.Stroke(kRoadPaint, 0.8f);
}

void PaintBuilding(Painter& painter, const Building& building) {
    const std::optional<Color> roof = RoofColorOf(building.kind);
    if (!roof) return;
    const Rect& area = building.footprint;
    // The shadow grows with the tier's own height, not its height above the ground: 20 metres give
    // 1.8, and from about 33 metres on it stays at 3.
    const float shadow = Clamp((building.top - building.base) * 0.09f, 0.6f, 3);
    painter.Box(area.min + Vec2{shadow, -shadow}, area.Size(), 0.8f)
        .Fill(palette::kNavy.WithAlpha(0.22f));
    // Higher tiers are paler: a base at 50 metres mixes in a quarter of white. Buildings are
    // painted in plan order, so an upper tier must come after the one it stands on.
    painter.Box(area.min, area.Size(), 0.8f)
        .FillAndStroke(Lerp(*roof, kWhite, building.base / 200), roof->Shaded(0.8f), 0.6f);
}

Texture Paint(const Plan& plan) {
    Painter painter{IVec2{kPixels}, kMapSea};
    painter.Translate(Vec2{kPixels / 2.0f}).Scale(Vec2{kPixels / (2 * kMapReach)});
    PaintIsland(painter, plan);
    PaintStreets(painter, plan);
    for (const Road& road : plan.roads) PaintCentreLine(painter, road);
    for (const Building& building : plan.buildings) PaintBuilding(painter, building);
    for (const Prop& prop : plan.props) {
        // Relies on the order of PropKind, where the trees come first and Palm is the last of
        // them.
        if (prop.kind > PropKind::Palm) continue;
        painter.Circle(FromAbove(prop.position), 2.2f * prop.size).Fill(Color::Hex(0x72B86C));
    }
    return painter.Pixels();
}

}  // namespace

TexturePtr MapPicture() {
    // Initialised once, by whichever thread comes first, while the others wait.
    static const TexturePtr picture =
        HandedToRenderer([] { return Paint(CityPlan()); }, Keeping::Packed);
    return picture;
}

}  // namespace content::city
