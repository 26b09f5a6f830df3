/*
 * Runs the registered subjects in order of name, each in a Studio of its own. Subjects enter a
 * shared list as they are constructed, and ShootGallery later sorts and filters that list. A
 * subject's function advances the game and takes pictures, either through the game's own cameras
 * or through a temporary one that is gone again before the next frame runs. Keep is the one place
 * where a picture becomes a PNG file.
 */
#include "lab/Gallery.h"

#include "game/profile/SaveKeys.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"

namespace lab {
namespace {

std::vector<const Subject*>& Subjects() {
    // Created on first use, so a global Subject in another source file can register whatever order
    // the globals are constructed in.
    static std::vector<const Subject*> subjects;
    return subjects;
}

}  // namespace

// The calendar is fixed, so what depends on the date does not change with the day of the run.
Studio::Studio(std::filesystem::path folder, IVec2 size)
    : host({.video = Host::Video::Offscreen,
            .size = size,
            .calendar = std::chrono::local_days{std::chrono::year{2027} / 6 / 15}}),
      folder(std::move(folder)) {}

void Studio::RunFrames(int count) {
    for (int i = 0; i < count; ++i) host.RunFrame();
}

void Studio::RunSeconds(float seconds) {
    // Rounds to whole steps; less than half a step runs no frame at all.
    RunFrames(RoundToInt(seconds / Clock::kStepSeconds));
}

void Studio::Shoot(std::string_view name) {
    const Graphics::Statistics cost = host.Draw();
    Keep(name, host.TakePicture());
    fmt::print("{}: {} triangles in {} draws\n", (folder / fmt::format("{}.png", name)).string(),
               cost.triangles, cost.draws);
}

void Studio::Keep(std::string_view name, const Texture& picture) const {
    const std::filesystem::path file = folder / fmt::format("{}.png", name);
    if (!WritePng(picture, file))
        throw std::runtime_error{fmt::format("{} cannot be written", file.string())};
}

void Studio::ShootFrom(std::string_view name, Vec3 eye, Vec3 target, float fieldOfView,
                       float renderDistance) {
    const Texture picture = TakeFrom(eye, target, fieldOfView, renderDistance);
    Keep(name, picture);
    fmt::print("{}\n", (folder / fmt::format("{}.png", name)).string());
}

Texture Studio::TakeFrom(Vec3 eye, Vec3 target, float fieldOfView, float renderDistance) {
    std::vector<Ref<Component>> hidden;
    for (const Ref<Camera>& camera : FindAllByType<Camera>()) hidden.emplace_back(camera);
    // Signs that stand in the world stay in the picture.
    for (const Ref<Canvas>& canvas : FindAllByType<Canvas>()) {
        if (!canvas->IsInWorld()) hidden.emplace_back(canvas);
    }
    // Only what was enabled stays in the list, or the loop at the end would switch on things that
    // the game had switched off.
    std::erase_if(hidden, [](const Ref<Component>& component) { return !component->IsEnabled(); });
    for (const Ref<Component>& component : hidden) component->SetEnabled(false);

    // Made after the cameras were collected, so the studio's own is not among the hidden ones.
    Object& tripod = Object::Create("Studio camera");
    tripod.SetPosition(eye);
    tripod.LookAt(target);
    auto& camera = tripod.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.farPlane = 2500;
    camera.layerDistances[layers::kDefault] = renderDistance;
    camera.cullingMask = ~MaskOf(layers::kMap);
    host.Draw();
    Texture picture = host.TakePicture();

    // Removed at once, before the game's cameras come back, so that no later frame is drawn with
    // both.
    tripod.DestroyNow();
    for (const Ref<Component>& component : hidden) component->SetEnabled(true);
    return picture;
}

Subject::Subject(std::string name, std::function<void(Studio&)> shoot, IVec2 size)
    : name(std::move(name)), shoot(std::move(shoot)), size(size) {
    // The list holds this address and not a copy, so a Subject must stay where it was constructed
    // until the gallery is done.
    Subjects().push_back(this);
}

void ShootGallery(const std::filesystem::path& folder, std::string_view filter,
                  std::optional<int> quality) {
    std::filesystem::create_directories(folder);
    // Sorting makes the order independent of which source file's globals were constructed first.
    std::ranges::sort(Subjects(), {}, &Subject::name);
    for (const Subject* subject : Subjects()) {
        // A part of the name is enough: "gangs" picks gangs-partner, gangs-spots and
        // gangs-station, and an empty filter picks everything.
        if (subject->name.find(filter) == std::string::npos) continue;
        Studio studio{folder, subject->size};
        // Set anew for each studio, before the subject starts its scene.
        if (quality) Corvane::save::kQuality.Set(*quality);
        subject->shoot(studio);
    }
}

}  // namespace lab
