#pragma once

#include <array>
#include <vector>

#include "content/vehicles/models/CarModels.h"
#include "content/vehicles/models/Finishes.h"

namespace content {

/// Models a car from its lines. Most of it is made as a right half, which is then mirrored; only
/// the doorways, the steering wheel and the lettering are made for each side.
class Coachwork {
public:
    Coachwork(const CarModel& model, Color paint);

    /// All but the doors that swing, the wheels and the glass.
    MeshPtr Body() const;
    MeshPtr Door(int door) const;
    MeshPtr Glass() const;
    MeshPtr Distant() const;

private:
    /// A stretch along the car.
    struct Span {
        float back;
        float front;

        float Middle() const { return (back + front) / 2; }
        float Length() const { return front - back; }
        bool Holds(float z) const { return z > back && z < front; }
    };

    /// The corners of a pane, in the order of `MeshBuilder::Quad`.
    using Pane = std::array<Vec3, 4>;

    static constexpr float kShoulderDrop = 0.1f;
    static constexpr float kShoulderInset = 0.07f;
    static constexpr float kRoofThickness = 0.1f;
    static constexpr float kStripeHalfWidth = 0.2f;
    /// How far lettering stands off its panel.
    static constexpr float kLift = 0.012f;

    // The lines.
    float ShellEnd() const { return shape.IsTruck() ? shape.deck - 0.08f : shape.tail; }
    float HalfWidthAt(float z) const;
    float TopAt(float z) const;
    float SillAt(float z) const;
    float ArchRadius() const { return shape.wheelRadius + 0.07f; }
    /// Where the lines bend within `span`, from the back, with both its ends.
    std::vector<float> Stations(Span span, bool arches) const;
    Span Cabin() const { return {shape.deck, shape.Cowl()}; }
    Span Bed() const { return {shape.tail + 0.12f, shape.deck - 0.1f}; }
    Span DoorSpan(int door) const;
    /// Points on the side of the cabin, at the foot and at the top of the windows.
    Vec3 WindowFoot(float z) const;
    Vec3 WindowTop(float z) const;

    // The shell.
    void AddFlank(MeshBuilder& half, Span span, Color color, bool arches = true) const;
    void AddDeck(MeshBuilder& half, Span span) const;
    void AddWell(MeshBuilder& half, Span span, float floor, Color color) const;
    void AddLining(MeshBuilder& half, Span span, float thickness, float floor, Color color) const;
    void AddEnds(MeshBuilder& half) const;
    void AddArch(MeshBuilder& half, float axle) const;
    void AddShell(MeshBuilder& half) const;
    /// In the frame of the body, on the right.
    Mesh DoorPanel(int door) const;
    void AddDoor(MeshBuilder& mesh, int door) const;

    // The cabin.
    void AddPillar(MeshBuilder& half, Span foot, Span top) const;
    void AddPillars(MeshBuilder& half) const;
    void AddRoof(MeshBuilder& mesh) const;
    void AddSeat(MeshBuilder& half, float z) const;
    void AddInterior(MeshBuilder& mesh) const;
    Pane Windscreen() const;
    Pane RearWindow() const;
    Pane SideWindow(Span foot, Span top) const;

    // What is bolted on.
    void AddHeadlamp(MeshBuilder& half) const;
    void AddTailLamp(MeshBuilder& half) const;
    void AddNose(MeshBuilder& mesh) const;
    void AddTail(MeshBuilder& mesh) const;
    void AddWing(MeshBuilder& mesh) const;
    void AddLightBar(MeshBuilder& mesh) const;
    void AddPushBar(MeshBuilder& mesh) const;
    void AddTaxiSign(MeshBuilder& mesh) const;
    void AddEquipment(MeshBuilder& mesh) const;
    void AddDoorLettering(MeshBuilder& mesh, int door) const;

    // What lies behind the cabin.
    void AddPanels(MeshBuilder& mesh) const;
    void AddTruckFrame(MeshBuilder& mesh) const;
    void AddCargoBox(MeshBuilder& mesh) const;
    void AddCanvas(MeshBuilder& mesh) const;
    void AddBack(MeshBuilder& mesh) const;

    const CarModel& model;
    const CarShape& shape;
    Color paint;
    Color roofPaint;
    Color doorPaint;
    Color stripe;
    Color bumper;
};

}  // namespace content
