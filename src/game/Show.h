#pragma once

#include "game/Prelude.h"

/// Switches an object that a scene is free to leave out.
inline void Show(Ref<Object> object, bool shown = true) {
    if (object) object->SetActive(shown);
}

inline void Hide(Ref<Object> object) {
    Show(object, false);
}
