#pragma once

#include <string_view>
#include <vector>

#include "game/Prelude.h"

class MarkerFollower;

/// Takes objects out of their place in the tree, and keeps them where they would have been.
class ChangeParent : public Component {
public:
    struct TransformObject {
        Ref<Object> obj;
        /// The marker that is left in its old place.
        Ref<Object> copyObj;
    };

    /// Moved under this object when it is first active.
    std::vector<TransformObject> objects;
    /// All that have been moved.
    std::vector<TransformObject> mObjects;

    void AddObject(Ref<Object> go);

    void OnStart() override;
    void OnLateFrame() override;

private:
    friend class MarkerFollower;

    TransformObject Adopt(Object& object, std::string_view suffix);

    /// Those of `mObjects` that are shown, the only ones that are moved: nothing reads where a
    /// hidden one is.
    std::vector<Ref<MarkerFollower>> shown;
};
