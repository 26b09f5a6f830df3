#pragma once

#include "game/Prelude.h"
#include "population/roads/NumberChildren.h"

/// For authoring: names its children "Way-1", "Way-2" and so on.
class SortWays : public Component {
public:
    void Sort() { NumberChildren(Owner(), "Way-"); }
};
