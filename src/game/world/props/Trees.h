#pragma once

#include "game/Prelude.h"

/// A tree that falls when a vehicle enters its trigger.
class Trees : public Component {
public:
    /// The foliage's, kinematic until the tree falls.
    Ref<Body> rbGreen;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool fallen = false;
};
