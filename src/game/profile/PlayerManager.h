#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/profile/Sprint.h"
#include "game/profile/UIWeapon.h"
#include "platform/audio/SoundClip.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Corvane {

class GunShop;
class InputHandler;
class LaserColor;
class StatesManager;
struct RuntimeWeapon;
struct Weapon;

enum class RepeatMissions;

namespace save {
enum class Slot;
}

/// The player's profile in the city: his money and weapons, the HUD that shows them, and the
/// sequence that follows his death. Its object must stay active.
class PlayerManager : public Component {
public:
    /// Set by the first `Init`.
    static inline Ref<PlayerManager> inst;

    Ref<StatesManager> player;
    Ref<InputHandler> ih;
    Ref<SkinnedMeshRenderer> smr;
    std::vector<MaterialPtr> skines;
    Ref<LaserColor> laser;  ///< Optional.
    std::vector<Ref<Object>> hideMeshes;
    /// Beside the save points, by their numbers.
    std::vector<Ref<Object>> respawnPoints;
    std::vector<UIWeapon> weapons;

    Ref<Image> healthBar;  ///< Full health fills a quarter of it.
    Ref<Image> armorBar;   ///< Full armour fills an eighth of it.
    Ref<Text> ammoText;
    Ref<Text> moneyText;
    /// Has an Animator with the states "Up" and "Down", and a Text below it.
    Ref<Object> message;
    /// Has an Animator with the state "Up", and a Text on or below it.
    Ref<Object> massiveText;
    Ref<Object> rewardText;
    Ref<Object> repeatPanel;
    Ref<Object> panelAD;
    Ref<Image> blackPanel;
    Sprint sprintUI;
    Sprint boostUI;
    Sprite crouchImage;
    Sprite climbImage;
    Ref<Image> crouchBtn;
    /// The whole HUD, hidden during the intro.
    Ref<Object> groupUI;
    /// The intro's camera rig, with the state "Start".
    Ref<Animator> cinema;
    bool cinematic = false;

    SoundClipPtr clipMessage;
    SoundClipPtr clipWin;
    SoundClipPtr clipLose;
    SoundClipPtr clipMoney;

    // An empty recipe places nothing.
    Recipe ourCar;
    Ref<Object> respOurCar;
    Recipe tankPref;
    Ref<Object> tankPos;
    std::vector<Recipe> jetpacks;
    Ref<Object> jetPos;
    Ref<Object> curJet;

    int money = 0;
    int saveID = 0;
    bool noAD = false;
    bool doubleMoney = false;
    bool freeMoney = false;
    bool freeMoneyFromMenu = false;
    /// A message is showing.
    bool mes = false;
    SequenceHandle deathIE;

    /// Loads the profile, or with `mission` its snapshot. `start` also places the player and what
    /// he owns.
    void Init(bool start, bool mission);
    void Save(bool massage);
    /// An advert may follow a death, a mission's end or a job's: the player has not bought the game
    /// free of them, and a video is ready.
    bool MayShowEndAdvert() const;
    void MissionSave();
    /// Pays, or with a negative value charges as far as the money goes.
    void TakeMoney(int value);
    /// The same with no counting on the HUD: the shop counts on its own label.
    void TakeMoneyInShop(int value);

    /// Gives one magazine, as a pickup does.
    void TakeWeapon(const std::shared_ptr<const Weapon>& weap);
    /// Gives so many magazines or rounds, and selects the weapon.
    void TakeWeapon(int id, int magazine, bool isMagazine);
    bool HaveWeapon(int id, int& ammo) const;
    void UpdateAmmo();

    /// Each of these replaces the copy that was placed before.
    void TakeCar(const Object& place);
    void TakeTank();
    void TakeJetpack();
    void ChangeMaterial(const MaterialPtr& mat);
    /// Clears away what was dropped during play. The argument has no effect.
    void DestroingObjects(bool all = true);
    void MinimapIcons();
    /// Brings every cash machine up to date with the calendar, and back onto the map.
    void InitCashMachines();

    void UITick();
    void ImageForCrouch(bool crouch);
    /// Dropped while another message shows, unless `stop` takes that one down.
    void TextMessage(float time, std::string text, bool stop);
    /// Takes a showing message down, and shows `text` afterwards unless `time` is 0.
    void StopMes(float time, std::string text = {});
    void MassiveText(std::string text);
    /// Fades to black, or back from it, on real time.
    void BlackPanel(bool up);
    /// Moves the player to `point` behind a fade.
    void BlackScreenTransform(Ref<Object> point);

    /// Starts the death sequence, unless it is running.
    void Death(bool hideMesh);
    // The two buttons of `repeatPanel`.
    void RepeatMis();
    void StopDeath();

    /// Pays and saves after a mission, and puts the player, and a copy of his car, at its end. An
    /// empty `point` leaves him where he is.
    Sequence MissionSuccessIE(int reward, RepeatMissions mission, int id, Ref<Object> point,
                              Ref<Object> carPoint, bool outCar);
    /// A success with no reward, at the first save point.
    void FastSuccess();
    /// Gives the running mission up.
    void RefuseMission();

    void OnFrame() override { UITick(); }
    void OnDestroy() override;

private:
    enum class Pace { RealTime, GameTime };

    void LoadLooksAndFlags();
    void LoadCondition(save::Slot from);
    void Store(save::Slot to);
    void PlaceBelongings();
    Ref<Object> Replace(std::vector<Ref<Object>>& copies, const Recipe& recipe,
                        const Object& place);

    void LoadWeapons(save::Slot from);
    std::vector<RuntimeWeapon*> RuntimeWeapons(int id) const;

    void ShowCondition();
    void ShowAmmo();
    void SprintTick(Sprint& sp);
    void Refill(Sprint& sp);
    void Blink(Sprint& sp);
    Sequence TakeMoneyIE();
    Sequence TextMessageIE(float time, std::string text);
    Sequence MesDownOnly(float time, std::string text);
    Sequence MassiveTextIE(std::string text);

    void ShowBlack(float alpha);
    Sequence FadeToBlack(Pace pace);
    /// The panel's own fade back takes half a second; the end of a mission lingers for a whole one.
    Sequence FadeFromBlack(float alphaPerSecond = 2);
    Sequence BlackScreenTransformIE(Ref<Object> point);
    Sequence FirstPlayCinema();

    Sequence DeathIE(bool hideMesh);
    Sequence AnnounceFailure();
    Sequence AnnounceDeath();
    void ShowMeshes(bool shown);
    void ResetUnderBlack();
    /// Boarding, the body, the HUD, the camera, the input and the weapon HUD as at a new start.
    void ReinitHero();
    Sequence Retry();
    Sequence Respawn();
    /// Shows the advert of a death, if one may come, and waits until it has closed.
    Sequence DeathAdvert();

    /// Shows a caption that stays until it is hidden.
    void Caption(Object& caption, std::string text);
    void PutDownVehicle();
    Sequence RefuseMissionIE();

    // The rising and the falling alpha of a blink, which both bars share.
    float minAlphaZ = 0.1f;
    float maxAlphaZ = 1;
    int uiMoney = 0;
    SequenceHandle moneyCounter;
    /// The city's shop, found once: the search walks the whole scene.
    Ref<GunShop> shop;
    SequenceHandle textCor;
    SequenceHandle stopText;
    SequenceHandle bp;
    std::vector<Ref<Object>> ownCars;
    std::vector<Ref<Object>> ownTanks;
};

}  // namespace Corvane
