/*
 * Plays people through the animator and physics and measures where their bones end up. The fixture
 * spawns a fresh person for each pose, sets animator parameters by name and lets half a second
 * pass so that the blends are over. The tests then run frames and read bones through At, or the
 * events that Listener has gathered. The last test needs no world: it measures the meshes of the
 * whole cast against the rig's rest positions.
 */
#include "content/art/people/Looks.h"
#include "content/art/people/PersonMesh.h"
#include "content/art/people/Rig.h"
#include "content/clips/Grips.h"
#include "content/clips/TraversalClips.h"
#include "content/templates/Humanoid.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/WorldTest.h"

using namespace content;
using testing::ElementsAre;

namespace {

using Settings = std::vector<std::pair<const char*, float>>;

// Keeps the animation events in the order in which they came, repeats included, so that a blow
// which lands twice shows. The reach hook does nothing until a test replaces it.
struct Listener : Component {
    std::vector<std::string> heard;
    std::function<void()> reach = [] {};

    void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
    void OnAnimationReach() override { reach(); }
};

class HumanoidTest : public WorldTest {
protected:
    /// A fresh person, with the parameters set and the blends over.
    void Spawn(const Settings& settings = {}) {
        if (person) person->DestroyNow();
        person = Build([&](Object& character) {
            const HumanoidParts parts = AddHumanoid(character, looks::Hero());
            root = parts.root;
            skin = parts.skin;
            animator = parts.animator;
            listener = parts.model.Add<Listener>();
        });
        Set(settings);
        RunSeconds(0.5f);
    }

    void Set(const Settings& settings) {
        for (const auto& [name, value] : settings) animator->SetFloat(name, value);
    }

    Vec3 At(Bone bone) const { return animator->GetBone(bone)->Position(); }

    Ref<Object> person;
    Ref<Object> root;
    Ref<Renderer> skin;
    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(HumanoidTest, PlantedFeetDoNotSlideAtTheSpeedsOfTheRules) {
    const float diagonal = std::sqrt(2.0f);
    // Each case pairs parameters with the velocity at which the person is moved. The diagonal has
    // sqrt(2) on both axes, which makes a speed of 2, the same as straight sideways.
    const struct {
        Settings settings;
        Vec3 velocity;
    } cases[] = {
        {{{"vertical", 0.2f}}, {0, 0, 0.8f}},
        {{{"vertical", 1}}, {0, 0, 4}},
        {{{"vertical", 1}, {"sprint", 1}}, {0, 0, 6}},
        {{{"vertical", 1}, {"crouch", 1}}, {0, 0, 2}},
        {{{"vertical", -1}, {"aiming", 1}}, {0, 0, -2}},
        {{{"horizontal", 1}, {"aiming", 1}}, {2, 0, 0}},
        {{{"horizontal", -1}, {"vertical", 1}, {"ropeHook", 1}}, {-diagonal, 0, diagonal}},
        {{{"horizontal", -1}, {"aiming", 1}, {"crouch", 1}}, {-2, 0, 0}},
    };
    for (const auto& [settings, velocity] : cases) {
        Spawn(settings);
        SCOPED_TRACE(animator->StateName() + " at " + testing::PrintToString(velocity));
        for (const auto& [toes, footfall] :
             {std::pair{Bone::LeftToes, 0.1f}, {Bone::RightToes, 0.6f}}) {
            // From just after the heel has come down, for as long as a sprinter's foot stays.
            const auto sinceFootfall = [&] { return Repeat(animator->Progress() - footfall, 1); };
            Bounds footprint;
            for (int frame = 0; frame < 150; ++frame) {
                // The body moves at the speed that the clip has to match: a planted foot that goes
                // back in the clip as fast as the body goes forward stays put in the world.
                person->Move(velocity * Clock::kStepSeconds);
                RunFrames();
                EXPECT_GT(At(toes).y, 0.005f);
                // Outside this window the foot may move, so the footprint starts afresh and each
                // step is measured alone. Repeat wraps the difference into one cycle: at progress
                // 0.05 with a footfall of 0.6, -0.55 becomes 0.45.
                if (sinceFootfall() < 0.08f || sinceFootfall() > 0.2f) {
                    footprint = {};
                    continue;
                }
                footprint.Include(At(toes));
                // The footprint gathers the toes' positions over one step, so its level size is
                // the whole slide and not just that of one frame.
                EXPECT_LT(Length(Level(footprint.Size())), 0.012f);
                EXPECT_LT(At(toes).y, 0.04f);
            }
        }
    }
}

TEST_F(HumanoidTest, ParametersLeadToTheirStatesAndBack) {
    // Where a case sets parameters that would lead to different states, it settles which of them
    // wins: crouch over sprint, for instance, or Water over Falling.
    const struct {
        Settings settings;
        int layer;
        const char* state;
    } cases[] = {
        {{{"sprint", 1}, {"JetUp", 1}}, 0, "Sprint"},
        {{{"sprint", 1}, {"crouch", 1}}, 0, "Crouch"},
        {{{"aiming", 1}, {"ropeHook", 1}, {"crouch", 1}}, 0, "Strafe Crouched"},
        {{{"Falling", 1}, {"aiming", 1}}, 0, "Fall"},
        {{{"Falling", 1}, {"Water", 1}}, 0, "Swim"},
        {{{"Falling", 1}, {"Flying", 1}}, 0, "Rope Flight"},
        {{{"Falling", 1}, {"Climb", 1}}, 0, "Climb"},
        {{{"Climb", 1}, {"ClimbUp", 1}}, 0, "ClimbUp"},
        {{{"Falling", 1}, {"JetPack", 1}, {"JetUp", 1}}, 0, "Jet Flight"},
        {{{"Falling", 1}, {"JetPack", 1}}, 0, "Jet Walk"},
        {{{"aiming", 1}}, 1, "Guard"},
        {{{"weaponType", 1}, {"aiming", 1}}, 1, "Pistol Aim"},
        {{{"weaponType", 2}}, 1, "Rifle Carry"},
        {{{"weaponType", 2}, {"Water", 1}}, 1, "Empty Hands"},
        {{{"weaponType", 4}, {"aiming", 1}}, 1, "Launcher Aim"},
        {{{"weaponType", 5}}, 1, "Heavy Carry"},
        {{{"ropeHook", 1}}, 2, "Rope Throw"},
        {{{"Laser", 1}}, 2, "Laser"},
        {{{"Flame", 1}, {"ropeHook", 1}}, 2, "Burn"},
    };
    for (const auto& [settings, layer, state] : cases) {
        SCOPED_TRACE(state);
        Spawn(settings);
        // Looks at four frames in a row, because transitions that undo one another could pass the
        // person to and fro while a single look happened to see the right state.
        for (int frame = 0; frame < 4; ++frame, RunFrames())
            EXPECT_EQ(animator->StateName(layer), state);

        // Zeroing the parameters must bring all five layers back to rest, whichever one the case
        // was about.
        for (const auto& setting : settings) animator->SetFloat(setting.first, 0);
        RunSeconds(0.6f);
        std::vector<std::string> states;
        for (int i = 0; i < 5; ++i) states.push_back(animator->StateName(i));
        EXPECT_THAT(states, ElementsAre("Locomotion Normal", "Empty Hands", "No Action", "Steady",
                                        "Empty Override"));
    }
}

TEST_F(HumanoidTest, EachBlowLandsOnceWithTheLimbOut) {
    for (int punch = 0; punch < 5; ++punch) {
        Spawn({{"aiming", 1}, {"punchRandom", punch}});
        animator->SetBool("punch", true);
        RunSeconds(0.12f);
        // The flag is held for 0.12 seconds. By 0.22 an arm must be out, and the further second is
        // long enough to show up a second blow among the events.
        animator->SetBool("punch", false);
        RunSeconds(0.1f);
        EXPECT_GT(std::max(At(Bone::LeftHand).z, At(Bone::RightHand).z), 0.5f) << punch;
        RunSeconds(1);
        EXPECT_THAT(listener->heard, ElementsAre("PlaySFX", "HitTrue", "CheckForHit", "HitFalse"));
    }

    Spawn();
    animator->SetTrigger("Kick");
    // The foot is out at 0.42 seconds; 0.63 more make 1.05, by which time the kick must be over
    // and layer 2 idle.
    RunSeconds(0.42f);
    EXPECT_GT(At(Bone::RightFoot).z, 1);
    RunSeconds(0.63f);
    EXPECT_THAT(listener->heard, ElementsAre("Kick"));
    EXPECT_TRUE(animator->IsIn("No Action", 2));
}

TEST_F(HumanoidTest, BothHandsReachEveryWeaponWhereverItAims) {
    const std::pair<float, grips::Grip> weapons[] = {
        {1, grips::kPistol}, {2, grips::kRifle}, {3, grips::kHeavy}, {4, grips::kLauncher}};
    for (const auto& [type, grip] : weapons) {
        Spawn({{"weaponType", type}});
        // Marks where the left hand belongs on the weapon. It hangs on the bone of the right hand,
        // so it follows wherever that arm goes.
        Object& foreGrip = animator->GetBone(Bone::RightHand)
                               ->AddChild("Fore-grip", grip.foreGrip, Euler(grip.foreGripTurn));
        // The left hand is not checked while a pistol is carried, only once it is aimed.
        if (type > 1) {
            EXPECT_THAT(At(Bone::LeftHand), IsNear(foreGrip.Position(), 0.02f))
                << "carrying " << type;
        }
        for (const Vec2& angles : {Vec2{0, 0}, Vec2{-45, 0}, Vec2{45, 15}}) {
            const Quat aim = Euler(angles.x, angles.y, 0);
            Vec3 wanted;
            // Works out the target inside the callback, from the shoulder as it is posed in that
            // frame. It holds references to locals of this pass, so no frame may run after the
            // pass until the next one replaces it or Spawn destroys the person.
            listener->reach = [&] {
                wanted = At(Bone::RightShoulder) + aim * grip.aim;
                animator->LookAt(wanted + aim * kForward * 30.0f, {1, 0.4f, 1, 1, 1});
                animator->SetHandTarget(Side::Right, {wanted, aim}, 1, 1);
                // The left hand is given the marker and not a fixed point, since the marker's
                // place depends on where the right hand goes.
                animator->SetHandTarget(Side::Left, foreGrip, 1, 1);
            };
            // The second angle doubles as the crouch parameter: it is 0 for the first two aims and
            // 15 for the third, so only that one is tried with crouch set.
            Set({{"aiming", 1}, {"crouch", angles.y}});
            RunSeconds(0.3f);
            EXPECT_THAT(At(Bone::RightHand), IsNear(wanted, 0.03f)) << type << " at " << angles.x;
            EXPECT_THAT(At(Bone::LeftHand), IsNear(foreGrip.Position(), 0.03f))
                << type << " at " << angles.x;
        }
    }
}

TEST_F(HumanoidTest, ClimbingUpEndsOnTheRoofAndHandsOverWithoutAJump) {
    Spawn({{"Climb", 1}, {"vertical", 1}});
    animator->SetBool("ClimbUp", true);
    RunSeconds(0.82f);
    ASSERT_TRUE(animator->IsIn("ClimbUp") && animator->Progress() >= 1);
    EXPECT_NEAR(At(Bone::LeftFoot).y, clips::kLedgeHeight + rig::kAnkleHeight, 0.02f);
    EXPECT_GT(At(Bone::LeftFoot).z, clips::kWallAhead);

    // Taken before the body moves: afterwards the same bones must be found at these places in the
    // world, though both the body and the clip have changed.
    const Vec3 head = At(Bone::Head);
    const Vec3 foot = At(Bone::LeftFoot);
    // The body moves on to the roof, and the clip that had carried the bones there gives way to
    // one that stands over the body. The two shifts must cancel out, so no frame may run between
    // these calls.
    person->SetPosition(foot + kForward * 0.3f);
    animator->SetBool("ClimbUp", false);
    animator->Play("Locomotion Normal", 0);
    RunFrames();
    EXPECT_TRUE(animator->IsIn("Locomotion Normal")) << "\"Climb\" is cleared only a frame later";
    EXPECT_THAT(At(Bone::Head), IsNear(head, 0.02f));
    EXPECT_THAT(At(Bone::LeftFoot), IsNear(foot, 0.03f));
}

TEST_F(HumanoidTest, IsPosedAndDrawnWhileItsRootIsOff) {
    Spawn();
    root->SetActive(false);
    // The parameter changes while the root is off, so a lowered head shows that posing goes on.
    // The bounds must keep up with it, or the skin could be culled while in view.
    animator->SetBool("crouch", true);
    RunSeconds(0.5f);
    EXPECT_LT(At(Bone::Head).y, 1.2f);
    EXPECT_TRUE(skin->IsLive());
    EXPECT_TRUE(skin->WorldBounds().Contains(At(Bone::Head)));
}

TEST_F(HumanoidTest, TheRagdollFallsInOnePieceAndComesToRest) {
    // One unit thick and centred at -0.5, the ground has its top at 0.
    Build([](Object& ground) { ground.Add<BoxCollider>(Vec3{40, 1, 40}, Vec3{0, -0.5f, 0}); });
    for (const Settings& pose : {Settings{}, Settings{{"vertical", 1}, {"sprint", 1}},
                                 Settings{{"aiming", 1}, {"weaponType", 2}, {"crouch", 1}}}) {
        Spawn(pose);
        const std::vector<Ref<Body>> bodies = root->GetAllInChildren<Body>();
        ASSERT_EQ(bodies.size(), 11u);
        // The animator stops before the bodies are let go, or it would write its pose over the
        // bones that physics moves.
        animator->SetEnabled(false);
        for (const Ref<Body>& body : bodies) {
            body->Owner().Get<Collider>()->SetEnabled(true);
            body->SetDrag(1);
            body->SetKinematic(false);
        }
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames();
            ASSERT_LT(At(Bone::Head).y, 1.7f) << "it must not be flung up";
        }
        for (const Ref<Body>& body : bodies) {
            EXPECT_LT(Length(body->Velocity()), 0.05f) << body->Owner().Name();
            // Allows heights from 0 to 0.5: no part has sunk into the ground and none is still
            // held upright.
            EXPECT_NEAR(body->Owner().Position().y, 0.25f, 0.25f) << body->Owner().Name();
        }
        const std::pair<Bone, Bone> joints[] = {{Bone::Spine, Bone::Head},
                                                {Bone::Spine, Bone::RightUpperArm},
                                                {Bone::LeftUpperArm, Bone::LeftForearm},
                                                {Bone::RightThigh, Bone::RightShin}};
        for (const auto& [parent, child] : joints) {
            // In the parent's frame the child must still sit at its offset from the rest pose;
            // 0.02 is all that a joint may have stretched.
            EXPECT_THAT(animator->GetBone(parent)->ToLocalPoint(At(child)),
                        IsNear(rig::RestPosition(child) - rig::RestPosition(parent), 0.02f));
        }

        // Waking up goes in the opposite order: physics lets go before the animator takes over.
        // One frame must then restore the head's offset to within 1e-5, where the ragdoll was
        // allowed 0.02.
        for (const Ref<Body>& body : bodies) body->SetKinematic(true);
        animator->SetEnabled(true);
        RunFrames();
        EXPECT_THAT(animator->GetBone(Bone::Head)->LocalPosition(),
                    IsNear(rig::RestOffset(Bone::Head), 1e-5f))
            << "a revived person must not keep the ragdoll's stretch";
    }
}

TEST(PersonMeshTest, EveryoneKeepsToTheBudgetAndToNearbyBones) {
    std::vector<PersonLook> cast{looks::Hero(),    looks::PoliceOfficer(), looks::SwatOfficer(),
                                 looks::Soldier(), looks::Sniper(),        looks::Partner()};
    for (const auto& group : {looks::Men(), looks::Women(), looks::GangMembers()})
        cast.insert(cast.end(), group.begin(), group.end());
    // A failed assertion returns from this lambda only, so the test carries on after the call and
    // still measures the rest of the cast.
    const auto keepsToItsBones = [](const Mesh& mesh) {
        ASSERT_EQ(mesh.skin.size(), mesh.vertices.size());
        for (std::size_t i = 0; i < mesh.skin.size(); ++i) {
            ASSERT_NEAR(Length(mesh.vertices[i].normal), 1, 0.01f);
            // Every bone slot is looked at, whatever its weight, so even a slot that has no
            // influence must name a nearby bone.
            for (const std::uint8_t bone : mesh.skin[i].bones) {
                ASSERT_LT(
                    Distance(mesh.vertices[i].position, rig::RestPosition(static_cast<Bone>(bone))),
                    0.55f);
            }
        }
    };
    for (const PersonLook& look : cast) {
        SCOPED_TRACE(testing::PrintToString(look.shape.top));
        const MeshPtr mesh = BuildPersonMesh(look.shape);
        EXPECT_LE(mesh->TriangleCount(), look.shape.courierGear ? 2500 : 1800);
        EXPECT_NEAR(mesh->bounds.min.y, 0, 0.005f);
        keepsToItsBones(*mesh);

        // The far one is the same figure, on the bones that show from afar.
        const MeshPtr far = BuildFarPersonMesh(look.shape);
        // A near figure of 1800 triangles leaves at most 720 for the far one.
        EXPECT_LE(far->TriangleCount(), mesh->TriangleCount() * 2 / 5);
        EXPECT_THAT(far->bounds.min, IsNear(mesh->bounds.min, 0.03f));
        EXPECT_THAT(far->bounds.max, IsNear(mesh->bounds.max, 0.03f));
        keepsToItsBones(*far);
        for (const SkinWeights& weights : far->skin) {
            for (const Bone small :
                 {Bone::LeftFingers, Bone::RightFingers, Bone::LeftToes, Bone::RightToes}) {
                ASSERT_THAT(weights.bones, testing::Not(testing::Contains(IndexOf(small))));
            }
        }
    }
}

}  // namespace
