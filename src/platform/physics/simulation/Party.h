#pragma once

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/simulation/Fixture.h"
#include "platform/scene/Object.h"

namespace platform {

/// One side of an overlap or a contact. Any of it may be gone by the time that it is told.
struct Party {
    Party() = default;
    explicit Party(const Fixture& fixture)
        : collider(fixture.collider), object(fixture.collider.Owner()), body(fixture.GetBody()) {
        bodyObject = body ? Ref<Object>{body->Owner()} : object;
    }

    /// Gives a notice to the collider's object, and to its body's.
    template <class Notice>
    void Tell(const Notice& notice) const {
        if (object) object->Notify(notice);
        if (bodyObject && bodyObject != object) bodyObject->Notify(notice);
    }

    Ref<Collider> collider;
    Ref<Object> object;
    Ref<Body> body;
    Ref<Object> bodyObject;  ///< Without a body, the collider's.
};

}  // namespace platform
