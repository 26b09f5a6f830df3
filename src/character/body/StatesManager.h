#pragma once

#include <memory>
#include <vector>

#include "character/body/CharState.h"
#include "character/body/ControllerStats.h"
#include "character/weapons/ResourcesManager.h"
#include "character/weapons/RuntimeWeapon.h"
#include "game/Prelude.h"
#include "platform/animation/ParameterId.h"

namespace Corvane {

class AIManager;
class AnimatorHook;
class BloodScreen;
class GroundStay;
class Harpoon;
class JetPackPlayer;
class LaserBeam;

/// The body of every human, the player's included. Whoever drives it, the player's input or a
/// brain, writes `inp` and `states` and calls its ticks; it has no hooks of its own.
class StatesManager : public Component {
public:
    enum class ExplosFrom { Vehicle, Rocket, Tank, Helicop, Ground };
    /// Chooses the analytics event of the player's death.
    enum class DeathKind { Police, People, Explosion, Tank };

    struct ControllerStates {
        bool isAiming = false;
        bool isCrouching = false;
        bool isRunning = false;
        bool isInteracting = false;  ///< Reloading, kicking, changing weapon or burning.
        bool isDead = false;
        bool isSwiming = false;
        bool inWater = false;
        bool harpooned = false;  ///< The rope hook is out.
        bool isFlying = false;   ///< The rope pulls him.
        bool isClimbing = false;
        bool isJet = false;
    };

    struct InputVariables {
        float horizontal = 0;
        float vertical = 0;
        float moveAmount = 0;
        Vec3 moveDirection;
        Vec3 aimPosition;
        Vec3 rotateDirection;
        float targetSpread = 0;
        float jetHeight = 0;
    };

    /// The ids of the animator's parameters.
    struct HashContainer {
        int vertical = ParameterId::Of("vertical");
        int horizontal = ParameterId::Of("horizontal");
        int crouch = ParameterId::Of("crouch");
        int aiming = ParameterId::Of("aiming");
        int sprint = ParameterId::Of("sprint");
        int weaponType = ParameterId::Of("weaponType");
        int damageRandom = ParameterId::Of("damageRandom");
        int damage = ParameterId::Of("damage");
        int punch = ParameterId::Of("punch");
        int punchRandom = ParameterId::Of("punchRandom");
        int flame = ParameterId::Of("Flame");
        int falling = ParameterId::Of("Falling");
        int swim = ParameterId::Of("Water");
        int flying = ParameterId::Of("Flying");
        int flyTrig = ParameterId::Of("isFly");
        int fallTrig = ParameterId::Of("isFall");
        int climb = ParameterId::Of("Climb");
        int climbUp = ParameterId::Of("ClimbUp");
        int laser = ParameterId::Of("Laser");
        int JetPack = ParameterId::Of("JetPack");
        int JetUp = ParameterId::Of("JetUp");
        int kick = ParameterId::Of("Kick");
    };

    /// The shooter, where it happened if not at him, whether it was a shot, whether one was hit.
    using ShootDelegate = Event<StatesManager&, Ref<Object>, bool, bool>;
    /// The opponent, and whether this character struck first.
    using TargetDelegate = Event<StatesManager&, bool>;
    /// The killer's side.
    using DeathDelegate = Event<Fraction>;
    /// The id of the weapon.
    using HitDelegate = Event<int>;
    using Clips = std::vector<SoundClipPtr>;

    // Set by the scene. Init finds the model, its animator, the shadow and the flames if it is not.
    Fraction fraction = Fraction::Enemy;
    bool isAI = false;
    std::shared_ptr<const ResourcesManager> r_manager;
    ControllerStats stats;
    int startWeaponID = weapon_id::kFists;
    int maxHealth = 100;
    int maxArmor = 50;
    Ref<Object> activeModel;
    Ref<Animator> anim;
    Ref<Object> root;  ///< Holds the bones. Off on a living AI.
    Ref<Object> pelColPos;
    Ref<Object> shadow;
    Ref<Object> waterSplash;  ///< Optional.
    Ref<ParticleSystem> flameParticle;
    Clips footstepAudio;
    Clips hitAudio;
    Clips screamAudio;
    Clips deathAudio;
    Clips flameAudio;
    SoundClipPtr swimmAudio;
    /// He swims once his feet are lower than the water level plus this.
    float waterLevelDelta = 0;
    /// How far under the surface a swimmer's feet are held.
    float waterLevelDeltaPos = 0;
    float AIWaterNavMeshOffset = -0.16f;
    float AINavMeshOffset = -0.04f;

    // Shared with those who drive and watch the character.
    CharState curState = CharState::normal;
    ControllerStates states;
    InputVariables inp;
    HashContainer hashAnim;
    int curHealth = 0;
    int curArmor = 0;
    bool godMod = false;
    bool isFalling = false;
    float delta = 0;  ///< Of the tick in progress, in seconds.
    std::unique_ptr<RuntimeReferences> runtime;
    /// Never null: an empty record until the first Init.
    RuntimeWeapon* curWeapon = &noWeapon;
    /// What was put away for the rope, a wall or the jetpack.
    int saveIDweapon = weapon_id::kFists;
    LayerMask ignoreLayers = 0;  ///< What this character's shots can hit.
    LayerMask ignorePlayerLayers = 0;
    LayerMask ignoreEnemiesLayers = 0;
    ShootDelegate shootEvent;
    TargetDelegate targetEvent;
    DeathDelegate deathEvent;
    HitDelegate hitEvent;

    // Found by Init. The last six are the player's alone.
    Ref<Body> rigid;
    Ref<Collider> controllerCollider;
    Ref<CapsuleCollider> cc;
    Ref<SoundSource> source;
    Ref<AnimatorHook> a_hook;
    Ref<AIManager> aiManager;  ///< Empty for the player.
    std::vector<Ref<Collider>> ragdollColliders;
    std::vector<Ref<Body>> ragdollRigids;
    Ref<Harpoon> harpoon;
    Ref<GroundStay> ground;
    Ref<NavObstacle> obst;
    Ref<LaserBeam> laser;
    Ref<JetPackPlayer> jetpack;
    Ref<BloodScreen> blood;

    /// Readies the character for play: before its first tick, and at every respawn or reuse.
    void Init();
    void InitHP(int hp) { curHealth = hp; }

    void Tick(float d);
    void FixedTick(float d);
    /// Both ticks at once: an AI is moved once a frame.
    void AITick(float d);
    void ColliderValue(float height, float radius, Vec3 center);
    void CheckGround();
    void CheckWater();
    /// Puts him on foot, or takes away his weapon, shadow and collider for a seat.
    void SetOnFoot(bool onFoot);
    void SetUpright() { Owner().SetRotation(YawOnly(Owner().Rotation())); }
    void Footstep();
    void Swimstep();

    void DisableFlying();
    void DisableClimb();
    void ClimbUp();
    void SmoothClimbLayerChange(const RayHit& hit);
    /// An unknown id is logged, and leaves him on foot.
    void JetSet(int id);
    void JetOut();

    void CreateRuntimeWeapon();
    void EquipRuntimeWeapon(int w_id);
    void UnEquipWeapon(RuntimeWeapon& rw);
    void EquipNextRuntimeWeapon();
    void SaveWeapon();
    void LoadWeapon() { EquipRuntimeWeapon(saveIDweapon); }
    /// `t` is real time. True if a shot left the weapon.
    bool ShootWeapon(float t);
    void HandleShootingLogic(RuntimeWeapon& weapon);
    void Punch(float t);
    void PunchSound() { curWeapon->PlayAudio(); }
    void Kick();
    void Reload();
    void PlayAudioShot(const Clips& clips);

    /// A bullet or a blow. `h` is where it struck, or zero.
    void GetHit(const RuntimeWeapon& c, Fraction fract, DeathKind idShooter, Vec3 h);
    /// God mode stops it only if `realExpl`.
    void ExplosionHit(float damage, Fraction fract, ExplosFrom explos, bool realExpl);
    /// Adds one tick of burning.
    void FlameHit();
    void DeathInVehicle(Fraction fract);
    /// True if this call killed him.
    bool CheckDeath(Fraction fract, DeathKind idDeath);
    /// Hands a hit of this character's own shot to whatever it struck.
    void HandleDamage(const RayHit& h, const RuntimeWeapon& c);
    void EnableRagdoolActual();
    void ForceRagdool(Vec3 force);
    void TakeHeal(int value);
    void TakeArmor(int value);

private:
    void FindPlayerParts();
    void SetupAnimator();
    void SetupBody();
    void SetupPelvis();
    void SetupRagdoll();
    void SetupMasks();
    void SetupAnimatorHook();
    void ResetPlayer();

    void HandleAnimations();
    void SyncPosture();
    void BeginInteraction(float seconds);
    void TickInteraction();
    void StandUp() { ColliderValue(m_height, m_radius, m_center); }
    /// Shows it only at a quality that has no sun's shadows.
    void ShowBlobShadow(bool show);
    void ApplyDrag();
    void SetLevelVelocity(Vec3 velocity);
    void Walk();
    void MovementNormal();
    void MovementAiming();
    void RotationNormal();
    float StepCycle() const;

    void TickInWater();
    void Swimming();
    void LeaveWater();

    void Flying();
    void Climb();
    void DisableClimbUp();
    void ResumeWalking();

    void TickJetpack();
    void LeanWithJetpack();
    void MoveWithJetpack();
    void TurnWithJetpack();

    void Hold(RuntimeWeapon& weapon);
    void ShowHeldWeapon();

    void LoseHealth(int damage);
    void ReactToHit();
    void FallAsRagdoll();
    Sequence BurnIE();

    RuntimeWeapon noWeapon;
    Ref<NavAgent> navAgent;
    Vec3 offsetPelPos;
    Vec3 offsetPelRot;
    /// The standing capsule.
    float m_height = 0;
    float m_radius = 0;
    Vec3 m_center;
    /// The opposite of the posture that the capsule was last given.
    bool crouch = false;
    int qualityLevel = 0;
    float rT = 0;  ///< Time spent in the interaction.
    float timeInteraction = 0;
    float kickTimer = 0;  ///< The real time before which no kick starts.
    bool kickStop = false;
    float a = 0;  ///< Since the punch flag was raised.
    float e = 0;  ///< Since the last click of an empty weapon.
    bool flame = false;
    int fl = 0;  ///< Ticks of burning still to come.
    int lastFoot = 0;
    SequenceHandle burning;
};

}  // namespace Corvane
