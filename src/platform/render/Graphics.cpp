#include "platform/render/Graphics.h"

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/EdgeSmoother.h"
#include "platform/render/gl/OverlayPass.h"
#include "platform/render/gl/Quality.h"
#include "platform/render/gl/ScenePass.h"
#include "platform/render/view/RenderScene.h"
#include "platform/render/view/StockMaterials.h"

namespace platform {
namespace {

constexpr int kFramesBetweenSweeps = 30;

}  // namespace

class Graphics::Device : public PictureMaker {
public:
    Device() {
        // Shows at once whether the driver is up to it.
        gpu.Use({.textured = true, .skinned = true, .lit = true});
        glReleaseShaderCompiler();
        RenderScene::Current().pictureMaker = this;
    }

    Statistics LastFrame() const { return gpu.statistics; }

    void DrawFrame(const Overlay& overlay) {
        gpu.statistics = {};
        if (++frames % kFramesBetweenSweeps == 0) {
            gpu.meshes.DropOrphans();
            gpu.textures.DropOrphans();
        }
        DrawTargetCameras();
        DrawScreenCamera();
        overlayPass.Run(overlay, Screen::Size());
        // After a link the driver keeps its compiler's tables, some 6 MB, for the next one. Few
        // frames link anything, and making the tables again takes about 10 ms.
        if (gpu.statistics.compiled > 0) glReleaseShaderCompiler();
    }

    void DrawIntoTarget(const Camera& camera) override {
        scenePass.Prepare(camera);
        gpu.textures.Get(camera.target).BindAsTarget();
        scenePass.Run(camera);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void Expect(const Renderer& renderer) override {
        // Frames may go undrawn for long, so the list sheds what has gone before it grows.
        if (expected.size() == expected.capacity()) std::erase(expected, Ref<const Renderer>{});
        expected.emplace_back(renderer);
    }

private:
    void DrawTargetCameras() {
        targetCameras.clear();
        for (const Camera* camera : RenderScene::Current().cameras) {
            if (!camera->target) continue;
            targetCameras.insert(
                std::ranges::upper_bound(targetCameras, camera->order, {}, &Camera::order), camera);
        }
        for (const Camera* camera : targetCameras) DrawIntoTarget(*camera);
    }

    /// Each camera fills the whole screen, so only the last would be seen.
    void DrawScreenCamera() {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            gpu.Begin(Screen::Size(), kBlack);
            return;
        }
        scenePass.Prepare(*camera);
        BindScreen();
        WarmUp();
        scenePass.Run(*camera);
        if (smoother) smoother->Smooth(gpu);
    }

    void BindScreen() {
        if (!Quality::Current().smoothedEdges) {
            smoother.reset();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
        if (!smoother || smoother->Size() != Screen::Size()) {
            smoother.reset();
            smoother.emplace(Screen::Size());
        }
        smoother->Bind();
    }

    /// Readies the meshes of new renderers, seen or not, and the textures and shaders of those that
    /// are live; after a change of quality, all those of the live ones. The textures and shaders of
    /// a renderer made asleep, as those of a pool are, wait until it first goes live: each form
    /// that the driver readies holds memory of its own for as long as it runs, and most renderers
    /// that wake share their forms with others already drawn.
    void WarmUp() {
        if (warmQuality != &Quality::Current()) {
            warmQuality = &Quality::Current();
            for (const Renderer* renderer : RenderScene::Current().Renderers()) Expect(*renderer);
            const StockMaterials& stock = World::Use<StockMaterials>();
            for (const auto& material : {stock.plain, stock.softDot, stock.glow}) {
                scenePass.WarmUp(*material, false);
            }
        }
        WakeAsleep();
        for (const Ref<const Renderer>& renderer : expected) {
            if (!renderer || !renderer->SharedMaterial()) continue;
            ++gpu.statistics.readied;
            const MeshRenderer* meshRenderer = renderer->AsMesh();
            const MeshPtr mesh = meshRenderer ? meshRenderer->SharedMesh() : nullptr;
            if (mesh) gpu.meshes.Get(mesh);
            if (meshRenderer && meshRenderer->FarMesh()) gpu.meshes.Get(meshRenderer->FarMesh());
            const Material& material = *renderer->SharedMaterial();
            if (!renderer->IsLive()) {
                asleep.emplace_back(renderer);
                continue;
            }
            scenePass.WarmUp(material, mesh && !mesh->skin.empty());
        }
        expected.clear();
    }

    /// Hands the renderers that have gone live since the last frame back to be readied.
    void WakeAsleep() {
        std::erase_if(asleep, [this](const Ref<const Renderer>& renderer) {
            if (!renderer) return true;
            if (!renderer->IsLive()) return false;
            expected.push_back(renderer);
            return true;
        });
    }

    Gpu gpu;
    ScenePass scenePass{gpu};
    OverlayPass overlayPass{gpu};
    std::optional<EdgeSmoother> smoother;
    std::vector<const Camera*> targetCameras;
    std::vector<Ref<const Renderer>> expected;
    std::vector<Ref<const Renderer>> asleep;
    const Quality* warmQuality = nullptr;
    std::int64_t frames = 0;
};

Graphics::Graphics() : device(std::make_unique<Device>()) {}

Graphics::~Graphics() = default;

void Graphics::DrawFrame(const Overlay& overlay) {
    device->DrawFrame(overlay);
}

void Graphics::Finish() {
    glFinish();
}

Texture Graphics::ReadFrame() {
    Texture frame{.size = Screen::Size()};
    frame.pixels.resize(frame.size.x * frame.size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, frame.size.x, frame.size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    for (Rgba8& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

Graphics::Statistics Graphics::LastFrame() const {
    return device->LastFrame();
}

}  // namespace platform
