/*
 * While the player aims, each frame predicts the arc from the current angles and hands its points
 * to a spawned PathPreview. ShootGrenade launches along the stored arc, which survives the end of
 * aiming, so the shot matches the last prediction.
 */
#include "character/projectiles/BulletPath.h"

#include "character/projectiles/Bullet.h"
#include "character/projectiles/GrenadePath.h"
#include "character/projectiles/PathPreview.h"
#include "population/pools/ObjectPooler.h"

namespace Corvane {
namespace {

// Looking down between these two pitches, the throw weakens to a drop.
constexpr float kFullThrowDegrees = -15;
constexpr float kDropDegrees = -45;

}  // namespace

void BulletPath::ShootGrenade() {
    const Ref<Object> projectile =
        ObjectPooler::instance->SpawnFromPool(bullet.name, aim->Position(), aim->Rotation());
    if (!projectile) return;
    // The first segment gives back the launch velocity: points 2 metres apart with a step of 0.1 s
    // mean 20 m/s. An arc of a single point, as a speed of zero yields, drops the projectile from
    // rest.
    const Vec3 velocity =
        grenadePathLength < 2 ? Vec3{0} : (grenadePath[1] - grenadePath[0]) / bullet.step;
    projectile->Get<Bullet>()->Fly(aim->Position(), velocity);
}

void BulletPath::OnFrame() {
    if (!isAiming->value) {
        RemovePreview();
        return;
    }
    PredictArc();
    if (pathPreview) ShowPreview();
}

void BulletPath::PredictArc() {
    const float pitch = grenadeVerticalAngleInput->value;
    // The full speed applies at -15 degrees, half of it at -30 and none at -45.
    const float speed = bullet.velocity * InverseLerp(kDropDegrees, kFullThrowDegrees, pitch);
    grenadePathLength =
        GrenadePath::Calculate(aim->Position(), grenadeHorizontalAngleInput->value, pitch, speed,
                               {bullet.gravity, bullet.destroyTime}, grenadePath, bullet.step);
}

void BulletPath::ShowPreview() {
    if (!_pathPreview) {
        _pathPreview = Object::Spawn(pathPreview);
        _pathPreview->SetActive(true);
    }
    _pathPreview->SetPosition(grenadePath[0]);
    if (const Ref<PathPreview> ribbon = _pathPreview->Get<PathPreview>()) {
        ribbon->points.assign(grenadePath.begin(), grenadePath.begin() + grenadePathLength);
    }
}

void BulletPath::RemovePreview() {
    // The member is emptied first, so repeated calls do nothing and the next aiming spawns a fresh
    // preview.
    if (const Ref<Object> preview = std::exchange(_pathPreview, {})) preview->Destroy();
}

}  // namespace Corvane
