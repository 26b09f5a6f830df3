#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "platform/host/Host.h"

namespace lab {

/// A fresh run of the game, drawn with no display, for one subject of the gallery.
class Studio {
public:
    Studio(std::filesystem::path folder, IVec2 size);

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Writes `name`.png as the game's own cameras see it, and prints what it cost to draw.
    void Shoot(std::string_view name);
    /// The same from a camera of the studio's, which stands in for the game's for one frame.
    void ShootFrom(std::string_view name, Vec3 eye, Vec3 target, float fieldOfView = 55,
                   float renderDistance = 0);
    /// The picture of such a camera, kept in memory.
    Texture TakeFrom(Vec3 eye, Vec3 target, float fieldOfView = 55, float renderDistance = 0);
    /// Writes a picture that was taken or put together here.
    void Keep(std::string_view name, const Texture& picture) const;

    Host host;

private:
    std::filesystem::path folder;
};

/// A set of pictures. Each file of `shots/` adds its own: `const Subject kName{"name", ...}`.
struct Subject {
    Subject(std::string name, std::function<void(Studio&)> shoot,
            IVec2 size = Screen::kDefaultSize);

    std::string name;
    std::function<void(Studio&)> shoot;
    IVec2 size;
};

/// Shoots every subject whose name contains `filter`, at the quality of the settings or at
/// `quality`. Throws if a picture cannot be written.
void ShootGallery(const std::filesystem::path& folder, std::string_view filter,
                  std::optional<int> quality = {});

}  // namespace lab
