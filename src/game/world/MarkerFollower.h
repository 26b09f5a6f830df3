#pragma once

#include "game/Prelude.h"

/// On an object that a `ChangeParent` holds: puts it on its marker the moment it is shown. The
/// holder moves only what is shown, so a hidden object may have been left anywhere.
class MarkerFollower : public Component {
public:
    explicit MarkerFollower(Ref<Object> marker) : marker(marker) {}

    /// The empty object left in the held object's old place.
    Ref<Object> marker;

    void OnEnable() override;
};
