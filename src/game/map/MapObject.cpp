/*
 * Adds its object to the map on enabling and again at the end of the first frame, relying on the
 * map to ignore repeats.
 */
#include "game/map/MapObject.h"

#include "game/map/Minimap.h"

void MapObject::Register() {
    minimap = Corvane::Minimap::Inst();
    if (minimap) minimap->AddObject(Owner(), ID);
}

void MapObject::OnDestroy() {
    if (minimap) minimap->RemoveObject(Owner());
}

Sequence MapObject::RegisterLate() {
    co_await EndOfFrame();
    Register();
}
