#pragma once

#include "content/city/props/PropBatch.h"
#include "platform/render/Material.h"

namespace content {

/// A prop that has no children and is drawn by its cell's batch, until a vehicle hits it. Then it
/// leaves the batch and makes its pieces. It must come before the Trees or DestrObj on its object,
/// which sets those pieces loose.
class BatchedProp : public Component {
public:
    BatchedProp(const city::PropModel& model, Ref<PropBatch> batch, int slot, MaterialPtr material)
        : model(model), batch(batch), slot(slot), material(std::move(material)) {}

    /// A glare or a signal, which goes out for good.
    Ref<Object> light;

    void OnTriggerEnter(Collider& other) override;

private:
    void AddPieces();
    /// Throws the pieces the way the vehicle went, and clears them away once nobody looks.
    Sequence Scatter(Vec3 velocity);
    bool IsSeen() const;

    const city::PropModel& model;
    Ref<PropBatch> batch;
    int slot;
    MaterialPtr material;
    bool hit = false;
};

}  // namespace content
