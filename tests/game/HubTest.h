/*
 * Builds the small city that the game tests run in: a hero with one pistol, the hub, police,
 * audio, map and profile managers, and plain HUD pieces for them to write to. The constructor
 * creates the hero first and then wires the managers together, so each step can use what earlier
 * ones stored in the protected references. Tests reach the managers through those references and
 * set their public fields directly. The private helpers make the bare objects and components that
 * the managers need.
 */
#pragma once

#include <gmock/gmock.h>

#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/control/InputHandler.h"
#include "game/audio/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "population/police/PoliceManager.h"
#include "support/WorldTest.h"

/// The city's managers around a hero who has no body and is not driven, with a bare HUD.
class HubTest : public WorldTest {
protected:
    // Ties the hero's weapon to its slot in profile->weapons; both must carry this ID.
    static constexpr int kPistol = 1;
    static constexpr int kMagazine = 10;
    static constexpr Vec3 kHome{5, 0, 7};

    // The order matters: AddMap and AddProfile read hero, and AddMap also takes the camera that
    // AddHub stores in city.
    HubTest() {
        AddHero();
        Build([this](Object& root) {
            AddHub(root);
            AddAudio(root);
            AddMap(root);
            AddProfile(root);
        });
    }

    static Recipe Empty(std::string name) {
        return {std::move(name), [](Object&) {}};
    }

    static SoundClipPtr Silence(float seconds) {
        // At 100 samples a second even a 60 s clip needs just 6000 samples. The cast drops any
        // part of a sample.
        const auto samples = static_cast<std::size_t>(seconds * 100);
        return std::make_shared<SoundClip>(SoundClip{std::vector<std::int16_t>(samples), 100});
    }

    static Animator& AddAnimated(Object& object, std::string first, std::string second) {
        // Both states share one still clip, since what counts is that states with these names
        // exist.
        const auto still = MakeClip({.seconds = 1});
        return object.Add<Animator>(
            MakeController({{}, {{.states = {{first, still}, {second, still}}}}}));
    }

    // Relies on AddHero having put exactly one weapon in the list.
    Corvane::RuntimeWeapon& Pistol() { return hero->runtime->runtime_weapons.front(); }
    /// Empty while the box is hidden.
    std::string Message() const {
        return profile->message->IsActive() ? profile->message->Get<Text>()->GetText() : "";
    }

    Ref<Corvane::StatesManager> hero;
    Ref<Corvane::GameManager> city;
    Ref<Corvane::PoliceManager> police;
    Ref<Corvane::Minimap> minimap;
    Ref<Corvane::PlayerManager> profile;
    Ref<AudioManager> audio;

private:
    template <class T>
    static T& Piece(Object& root) {
        return root.AddChild("Piece").Add<T>();
    }

    static Object& Box(Object& root) {
        Object& box = Piece<Text>(root).Owner();
        AddAnimated(box, "Up", "Down");
        // Boxes start hidden, so Message() returns an empty string until the profile shows one.
        box.SetActive(false);
        return box;
    }

    /// It keeps its state, and never runs.
    template <class T>
    static T& Idle(Object& root) {
        T& component = Piece<T>(root);
        component.SetEnabled(false);
        return component;
    }

    void AddHero() {
        hero = Object::Create("Hero").Add<Corvane::StatesManager>();
        hero->Owner().SetTag(tags::kPlayer);
        hero->runtime = std::make_unique<Corvane::RuntimeReferences>();
        Corvane::Weapon pistol;
        pistol.id = kPistol;
        pistol.magazineAmmo = kMagazine;
        pistol.weaponType = Corvane::WeaponType::pistol;
        // The list entry holds its own shared copy of the local pistol.
        hero->runtime->runtime_weapons.emplace_back().w_actual =
            std::make_shared<Corvane::Weapon>(pistol);
    }

    void AddHub(Object& root) {
        city = root.Add<Corvane::GameManager>();
        city->playerCamera = Idle<Corvane::CameraHandler>(root);
        // The yaw of 90 degrees lets a test see that a teleport turns the hero as well as moving
        // him.
        city->savePoints = {root.AddChild("Home", kHome, Euler(0, 90, 0))};
        police = root.Add<Corvane::PoliceManager>();
        for (int i = 0; i < 4; ++i) {
            police->UIStars.emplace_back(
                AddAnimated(root.AddChild("Star"), "MinusStar", "PlusStar"));
        }
    }

    void AddAudio(Object& root) {
        audio = root.Add<AudioManager>();
        audio->action = Piece<SoundSource>(root);
        audio->music = Piece<SoundSource>(root);
        audio->menuMus = Piece<SoundSource>(root);
    }

    void AddMap(Object& root) {
        minimap = Piece<Corvane::Minimap>(root);
        minimap->player = hero->Owner();
        minimap->cam = city->playerCamera->Owner();
        minimap->playerIndicatorTransform = root.AddChild("Arrow");
        minimap->mapCam = root.AddChild("Map camera");
        // The three icon kinds share one recipe for an empty object, so tests can check where an
        // icon is but not how it looks.
        minimap->saveIcon = minimap->tankIcon = minimap->radiusIcon = Empty("Icon");
    }

    void AddProfile(Object& root) {
        profile = root.Add<Corvane::PlayerManager>();
        profile->player = hero;
        profile->ih = Idle<Corvane::InputHandler>(root);
        profile->weapons = {
            {.weapUI = Piece<Image>(root), .block = root.AddChild("Lock"), .ID = kPistol}};
        profile->healthBar = Piece<Image>(root);
        profile->armorBar = Piece<Image>(root);
        profile->blackPanel = Piece<Image>(root);
        profile->ammoText = Piece<Text>(root);
        profile->moneyText = Piece<Text>(root);
        profile->message = Box(root);
        profile->massiveText = Box(root);
        profile->repeatPanel = Box(root);
        profile->sprintUI = {Piece<UiGroup>(root), Piece<Slider>(root)};
        // Starts full, so the sprint bar is not locked unless a test empties it.
        profile->sprintUI.sliderSp->SetValue(1);
    }
};
