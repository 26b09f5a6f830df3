#pragma once

#include "game/Prelude.h"

namespace Corvane {

class PartnerManager;

/// Opens the partner's panel when the player steps into its volume.
class PartnerTrigger : public Component {
public:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<PartnerManager> pm;
};

}  // namespace Corvane
