#pragma once

#include "game/Prelude.h"

class ChangeParent;

/// On an object that a `ChangeParent` holds: puts it on its marker the moment it is shown, and
/// tells the holder what it has to move. A hidden object is left where it was.
class MarkerFollower : public Component {
public:
    MarkerFollower(ChangeParent& holder, Ref<Object> marker);

    /// The empty object left in the held object's old place.
    Ref<Object> marker;

    void OnEnable() override;
    void OnDisable() override;

    void Follow();

private:
    Ref<ChangeParent> holder;
};
