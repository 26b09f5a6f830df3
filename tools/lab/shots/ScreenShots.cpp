/*
 * Walks through the game's interface by feeding it keys and touches, and takes a picture at each
 * stop. A run first writes the saved values its pictures depend on, then starts the game or enters
 * the city, waits for the scene and goes from panel to panel. Panels that would take long play to
 * reach are switched on directly through the game's managers. The same functions are run at
 * several screen sizes, and the width in the file names keeps their pictures apart.
 */
#include "character/hud/BloodScreen.h"
#include "content/scenes/Scenes.h"
#include "game/flow/SceneIndex.h"
#include "game/hub/GameManager.h"
#include "game/pickups/DailyGifts.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "lab/CitySet.h"
#include "platform/animation/Animator.h"
#include "platform/input/InputFeed.h"
#include "platform/online/AdNetworks.h"
#include "platform/render/Environment.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "services/ads/AdsManager.h"

namespace lab {
namespace {

using namespace Corvane;

/// Takes pictures of the interface, with the screen's width in their names.
struct Tour {
    Studio& studio;

    // Lets 0.4 seconds pass first, so that what the last step opened can settle. At a width of
    // 854, "menu" becomes "screen-menu-854".
    void Shoot(std::string_view name) const {
        studio.RunSeconds(0.4f);
        studio.Shoot(fmt::format("screen-{}-{}", name, Screen::Size().x));
    }

    void Press(Key key) const {
        // Down and up are both sent before a frame is run, so this is a short press. Keys that
        // must be held are fed to InputFeed directly.
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        studio.RunFrames(3);
    }

    /// Also makes touch the way of playing.
    void Tap(std::string_view name) const {
        // Touches the centre of the first widget whose object has this name; later ones with the
        // same name are ignored.
        for (const Ref<Widget>& widget : FindAllByType<Widget>()) {
            if (widget->Owner().Name() != name) continue;
            InputFeed::TouchDown(0, widget->Area().ScreenRect().Centre());
            InputFeed::TouchUp(0);
            return studio.RunFrames(15);
        }
        // Ends the run when the expected control isn't there, as the pictures after it would show
        // the wrong screen.
        throw std::runtime_error{fmt::format("No control \"{}\" is on the screen", name)};
    }

    /// Opens a panel, shoots it and closes it.
    void Visit(std::string_view button, std::string_view picture) const {
        // Relies on Escape leading back to the screen that holds the button, so that visits can
        // follow one another.
        Tap(button);
        Shoot(picture);
        Press(Key::Escape);
    }
};

void ShootFront(Studio& studio) {
    const Tour tour{studio};
    save::kFirstPlay.Set(true);
    save::kMoney.Set(12450);
    content::StartGame();
    tour.Shoot("privacy");
    tour.Press(Key::Enter);
    tour.Shoot("logo");
    while (!FindByName("Turntable")) studio.RunFrames();
    // The Turntable object marks the menu scene as loaded; the extra second lets the scene settle.
    studio.RunSeconds(1);
    tour.Shoot("menu");
    tour.Visit("Settings", "menu-settings");
    tour.Visit("New game", "menu-new-game");
    tour.Visit("Free money", "free-money");
    tour.Press(Key::Enter);
    tour.Shoot("loading");
}

void ShootHud(Studio& studio) {
    const Tour tour{studio};
    // Saved values are written before EnterCity, so the city starts with the armour, health and
    // weapons in place.
    save::kMoney.Set(12450);
    save::Armor().Set(35);
    save::Health().Set(80);
    for (const int id : {weapon_id::kPistol, weapon_id::kM16, weapon_id::kSniper}) {
        save::WeaponOwned(id).Set(true);
        save::Ammo(id).Set(120);
    }
    StatesManager& hero = EnterCity(studio);
    tour.Press(Key::Tab);
    tour.Press(Key::Digit3);
    tour.Shoot("weapons");
    // Choosing the rifle by touch serves two pictures: it puts the game into touch play for
    // "hud-touch", and it arms the hero for "scope".
    tour.Tap("Sniper rifle");
    PlayerManager::inst->TextMessage(1, "Lose your police tail to save", true);
    tour.Shoot("hud-touch");
    // Held down and not sent through Press, which would let go of it before the scope had come up.
    InputFeed::KeyDown(Key::MouseRight);
    studio.RunSeconds(1.5f);
    tour.Shoot("scope");
    InputFeed::KeyUp(Key::MouseRight);
    InputFeed::KeyDown(Key::W);
    InputFeed::KeyDown(Key::LeftShift);
    studio.RunSeconds(0.8f);
    tour.Shoot("hud-keys");
    // Lets go of W and Shift, so the hero doesn't run on through the pictures that follow.
    InputFeed::ReleaseAll();

    GameManager& hub = *GameManager::instance;
    // The two panels are swapped by hand, so the jetpack's display can be shot without a flight.
    hub.TPS_UI->SetActive(false);
    hub.Jet_UI->SetActive(true);
    tour.Shoot("hud-jetpack");
    hub.Jet_UI->SetActive(false);
    PlayerManager::inst->Death(false);
    studio.RunSeconds(0.5f);
    hero.blood->Blood();
    studio.RunFrames();
    // Shot through the studio one frame after Blood(), since Tour::Shoot would let another 0.4
    // seconds go by.
    studio.Shoot(fmt::format("screen-wasted-{}", Screen::Size().x));
}

void ShootPanels(Studio& studio) {
    const Tour tour{studio};
    EnterCity(studio);
    GameManager::instance->helpPanel->SetActive(true);
    tour.Shoot("welcome");
    studio.RunSeconds(0.5f);
    tour.Press(Key::Enter);

    // The gift day and the cleared date must be stored before Init is called again, so that it
    // works from them.
    save::kGiftDay.Set(3);
    save::kLastGiftDate.Reset();
    FindByType<DailyGifts>()->Init();
    tour.Shoot("gifts");
    tour.Press(Key::Enter);

    PlayerManager::inst->MassiveText("任务\n失败");
    tour.Shoot("caption");
    studio.RunSeconds(2.5f);
    PlayerManager::inst->repeatPanel->SetActive(true);
    tour.Shoot("retry");
    PlayerManager::inst->repeatPanel->SetActive(false);

    tour.Press(Key::M);
    tour.Shoot("pause");
    tour.Visit("Controls", "controls-touch");
    tour.Visit("Main menu", "exit");
    // Tapped and not visited, because Settings has to stay open for its Graphics button to be
    // found.
    tour.Tap("Settings");
    tour.Visit("Graphics", "settings");
}

/// The advert card in the main menu, as a rewarded video and as an advert between play, and the
/// offer of a doubled reward in the city.
void ShootAdverts(Studio& studio) {
    const Tour tour{studio};
    save::kMoney.Set(12450);
    content::StartGame();
    studio.RunSeconds(0.4f);
    tour.Press(Key::Enter);
    // Set while the menu is still loading, before adverts are asked for.
    AdNetworks::SetReachable(true);
    while (!FindByName("Turntable")) studio.RunFrames();
    studio.RunSeconds(1);
    AdsManager& service = *AdsManager::Instance;
    service.ShowAds(5);
    tour.Shoot("advert-rewarded");
    // With the 0.4 seconds inside Shoot, 5.4 seconds pass between the first ShowAds and the
    // second. The later advert gets the same time: 2 + 0.4 + 3.
    studio.RunSeconds(5);
    service.ShowAds(2);
    studio.RunSeconds(2);
    tour.Shoot("advert-between-play");
    studio.RunSeconds(3);

    save::kFirstPlay.Set(true);
    // Today's date is stored as that of the last gift, where ShootPanels clears it to bring the
    // gifts up.
    save::kLastGiftDate.Set(Calendar::LongText(Calendar::Today()));
    Scenes::Load(scene_index::kCity);
    while (!PlayerManager::inst) studio.RunFrames();
    studio.RunSeconds(1);
    Environment::Current().fog = false;
    PlayerManager::inst->panelAD->SetActive(true);
    tour.Shoot("double-reward");
    PlayerManager::inst->panelAD->SetActive(false);
    PlayerManager::inst->rewardText->SetActive(true);
    PlayerManager::inst->rewardText->GetInChildren<Text>()->SetText("+ 1000 钞票");
    PlayerManager::inst->rewardText->Get<Animator>()->Play("Up");
    // Together with the wait in Shoot, the picture is taken one second into the "Up" animation.
    studio.RunSeconds(0.6f);
    tour.Shoot("reward");
}

void ShootShops(Studio& studio) {
    const Tour tour{studio};
    save::kMoney.Set(12450);
    // The pistol is already owned and the revolver isn't given, so the shop can be shot both
    // offering a refill and selling a weapon.
    save::WeaponOwned(weapon_id::kPistol).Set(true);
    save::Ammo(weapon_id::kPistol).Set(36);
    EnterCity(studio);
    // The advert service, which the splash screen would have started, offers the money packs.
    Object::Create("Adverts").Add<AdsManager>();
    tour.Press(Key::M);
    // From here each tap needs the control that the one before it brought up. Out of order, Tap
    // would throw.
    tour.Tap("Shop");
    tour.Shoot("shop-specials");
    tour.Tap("Pistols");
    tour.Tap("Pistol");
    tour.Shoot("shop-refill");
    tour.Tap("Revolver");
    tour.Shoot("shop-weapon");
    tour.Tap("Gear");
    tour.Tap("Tank");
    studio.RunSeconds(1.5f);
    tour.Shoot("shop-tank");
    tour.Tap("Outfits");
    tour.Tap("Night runner");
    tour.Shoot("shop-outfit");
    tour.Tap("Buy");
    // Short, so that "shop-bought" is taken 0.6 seconds after the purchase.
    studio.RunSeconds(0.2f);
    tour.Shoot("shop-bought");
}

void ShootMenuShop(Studio& studio) {
    const Tour tour{studio};
    save::kFirstPlay.Set(true);
    // With the privacy question answered beforehand, no Enter is needed on the way to the menu,
    // unlike in ShootFront.
    save::kPrivacyAnswered.Set(true);
    save::kMoney.Set(12450);
    content::StartGame();
    while (!FindByName("Turntable")) studio.RunFrames();
    studio.RunSeconds(1);
    tour.Shoot("menu-offers");
    tour.Tap("Shop");
    tour.Shoot("menu-shop");
    tour.Tap("Heavy");
    tour.Tap("Eye laser");
    studio.RunSeconds(1);
    tour.Shoot("menu-shop-laser");
}

constexpr IVec2 kSmall{854, 480};
constexpr IVec2 kWide{2560, 1080};

// Entries without a size use the default of Subject. Names must differ from entry to entry, while
// the functions are shared.
const Subject kSubjects[] = {
    {"screens-front", ShootFront},
    {"screens-hud", ShootHud},
    {"screens-panels", ShootPanels},
    {"small-front", ShootFront, kSmall},
    {"small-hud", ShootHud, kSmall},
    {"small-panels", ShootPanels, kSmall},
    {"wide-front", ShootFront, kWide},
    {"wide-hud", ShootHud, kWide},
    {"wide-panels", ShootPanels, kWide},
    {"screens-shops", ShootShops},
    {"screens-menu-shop", ShootMenuShop},
    {"small-shops", ShootShops, kSmall},
    {"small-menu-shop", ShootMenuShop, kSmall},
    {"wide-shops", ShootShops, kWide},
    {"wide-menu-shop", ShootMenuShop, kWide},
    {"screens-adverts", ShootAdverts},
    {"small-adverts", ShootAdverts, kSmall},
    {"wide-adverts", ShootAdverts, kWide},
};

}  // namespace
}  // namespace lab
