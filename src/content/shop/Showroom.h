#pragma once

#include <vector>

#include "content/shop/ShopCatalogue.h"
#include "platform/render/Texture.h"

namespace content::shop {

/// A small lit stage that only its own camera sees, on the showroom layer. The camera circles the
/// stage on real time, and draws into `picture` while the shop's preview is on screen.
struct Showroom {
    Object& stage;
    Object& camera;
    TexturePtr picture;
};

Showroom AddShowroom(Scene& scene, Vec3 place);

/// The preview of one offer, hidden, in the middle of the stage. The pad "CNShopX" turns it.
Object& AddPreview(Showroom& room, const Offer& offer, const std::vector<MaterialPtr>& outfits);

/// Shows the showroom's camera while its object is on screen.
void WatchShowroom(Object& picture, const Showroom& room);

}  // namespace content::shop
