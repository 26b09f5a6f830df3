#pragma once

#include <vector>

#include "game/Prelude.h"

/// For inspection: lists the scene's objects when it is first active.
class ObjectsCounter : public Component {
public:
    std::vector<Ref<Object>> gameObjects;

    void OnStart() override { gameObjects = FindAllObjects(); }
};
