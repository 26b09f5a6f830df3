#pragma once

#include <vector>

#include "game/Prelude.h"

/// Gives the entries of a list a height that suits their width, and the list the room for them.
class HeightFromWidth : public Component {
public:
    float height = 0;

    void OnCreate() override;
    void OnFrame() override;

private:
    std::vector<Ref<UiRect>> buttons;
    bool trig = false;
};
