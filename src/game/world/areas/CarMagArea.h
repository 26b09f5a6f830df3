#pragma once

#include <vector>

#include "game/Prelude.h"

/// For authoring: lays out a grid of copies of a point, in the rows after the point's own.
class CarMagArea : public Component {
public:
    /// Copied by its recipe; without one the copies are empty objects.
    Ref<Object> pointStart;
    std::vector<Ref<Object>> points;
    int length = 0;   ///< Rows, along z.
    int weigth = 0;   ///< Columns, along x.
    float range = 5;  ///< Metres between neighbours.
    // Each has the operation of its name run in the next frame.
    bool create = false;
    bool clear = false;

    void CreatePoints();
    void ClearPoints();

    void OnFrame() override;
};
