#pragma once

#include "game/Prelude.h"

/// Drags the big map's camera with the mouse. It listens to the PointerListener on its object.
class MoveMap : public Component {
public:
    Ref<Camera> bigMapView;

    void Press();
    void Drag();

    void OnStart() override;

private:
    Vec3 offset{0};
    Vec3 curScreenPoint{0};
};
