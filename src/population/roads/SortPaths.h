#pragma once

#include "game/Prelude.h"
#include "population/roads/NumberChildren.h"

/// For authoring: names its children "Path-1", "Path-2" and so on.
class SortPaths : public Component {
public:
    void Sort() { NumberChildren(Owner(), "Path-"); }
};
