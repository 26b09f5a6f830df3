/*
 * Sets up the hub for tests of start points: a dialogue box, a mission panel, three start points
 * and the queue that opens them. The constructor builds the objects inside Build, then stores a
 * queue position and initialises the profile, which reads it. The helpers below it take a start
 * point's index and read its state from the trigger and the canvas images. The private builders
 * wire the components by hand and leave box and panel hidden.
 */
#pragma once

#include <functional>
#include <memory>

#include "game/HubTest.h"
#include "missions/dialogue/DialogeSystem.h"
#include "missions/dialogue/MissionDialogManager.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "missions/starts/Mission.h"
#include "missions/starts/MissionTimer.h"
#include "missions/starts/QueueMissions.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"

/// An end action that tells the test when it ran, and whether the box was still up then.
class RecordedAction : public Corvane::Events::EventSystem {
public:
    explicit RecordedAction(std::function<void()> run) : run(std::move(run)) {}
    void Something() const override { run(); }

private:
    std::function<void()> run;
};

/// The hub with the dialogue box, the mission panel, a queue of three start points and the
/// minimap's start point icons.
class StartPointFixture : public HubTest {
protected:
    static constexpr int kQueueLength = 3;

    StartPointFixture() {
        Build([this](Object& root) {
            runner = root.AddChild("Missions").Add<Corvane::RepeatMissionManager>();
            audio->text = root.AddChild("Typing").Add<SoundSource>();
            AddDialogueBox(root.AddChild("Dialogue"));
            AddPanel(root.AddChild("Mission panel"));
            queue = root.AddChild("Queue").Add<QueueMissions>();
            for (int i = 0; i < kQueueLength; ++i) {
                // Kinds 1 to 3 go with the IDs 0 to 2.
                const auto kind = static_cast<Corvane::RepeatMissions>(i + 1);
                Corvane::MissionTimer& start = AddStartPoint(root, kind, i);
                // The same start point goes into three lists in the same order, so one index means
                // the same point for the fixture, the city and the queue.
                starts.emplace_back(start);
                city->missions.emplace_back(start);
                queue->missions.push_back({start.Owner(), kind, i});
            }
            minimap->repMisPref = {"Start point icon", [](Object& icon) {
                                       icon.AddChild("Picture").Add<SpriteRenderer>();
                                   }};
            // Six slots, more than the three kinds used here need.
            minimap->repMisSprts.resize(6);
        });
        // Loading applies the queue: open all three, then forget it, so that each test chooses.
        Prefs::SetInt("QueueMis", kQueueLength - 1);
        profile->Init(true, false);
        queue->ResetPref();
        feet = hero->Owner().Add<BoxCollider>();
        RunFrames(2);
    }

    Corvane::Mission& TriggerOf(int start) const { return *starts[start]->Trigger(); }
    bool DialogueUp() const { return dialogue->dialogeUI->Owner().IsActiveSelf(); }
    std::string Typed() const { return dialogue->textDialoge->GetText(); }
    std::string Countdown(int start) const { return starts[start]->textTimer->GetText(); }
    // Cooling down asks for the lock in place of the mission's picture as well as a trigger that
    // refuses.
    bool IsCooling(int start) const {
        return TriggerOf(start).cantTake && starts[start]->lockImage->IsActiveSelf() &&
               !starts[start]->misImage->IsActiveSelf();
    }
    // Not simply the opposite of IsCooling: a start point whose trigger is hidden is neither ready
    // nor cooling.
    bool IsReady(int start) const {
        return starts[start]->mission->IsActiveSelf() && !TriggerOf(start).cantTake &&
               starts[start]->misImage->IsActiveSelf() && !starts[start]->lockImage->IsActiveSelf();
    }

    static std::shared_ptr<Corvane::Dialoge> Conversation(
        std::vector<Corvane::Dialoge::Page> pages, std::function<void()> end = [] {}) {
        // Shared, so that the test and the dialogue can both hold the conversation while it is on.
        auto dial = std::make_shared<Corvane::Dialoge>();
        dial->pages = std::move(pages);
        dial->portraits = {Sprite{}, Sprite{}};
        // The end action is empty unless the test hands one in, so a conversation can be closed
        // without a check for it.
        dial->endDial = std::make_shared<RecordedAction>(std::move(end));
        return dial;
    }

    Ref<Corvane::RepeatMissionManager> runner;
    Ref<Corvane::DialogeSystem> dialogue;
    Ref<Corvane::MissionDialogManager> panel;
    Ref<QueueMissions> queue;
    std::vector<Ref<Corvane::MissionTimer>> starts;
    Ref<BoxCollider> feet;

private:
    void AddDialogueBox(Object& root) {
        Corvane::DialogeSystem& system = root.Add<Corvane::DialogeSystem>();
        Object& box = root.AddChild("Box");
        // One clip of half a second serves all three states, which gives the box's animations a
        // known length.
        const auto still = MakeClip({.seconds = 0.5f});
        system.dialogeUI = box.Add<Animator>(
            MakeController({{}, {{.states = {{"Up", still}, {"Down", still}, {"Ding", still}}}}}));
        system.nameNPS = box.AddChild("Name").Add<Text>();
        system.textDialoge = box.AddChild("Text").Add<Text>();
        system.portrait = box.AddChild("Portrait").Add<Image>();
        system.arrow = box.AddChild("Arrow");
        system.arrow->SetActive(false);
        // Hidden last, so DialogueUp is false until a conversation opens the box.
        box.SetActive(false);
        dialogue = system;
    }

    void AddPanel(Object& root) {
        Corvane::MissionDialogManager& manager = root.Add<Corvane::MissionDialogManager>();
        manager.missionPanel = root.AddChild("Panel");
        manager.shootPanel = manager.missionPanel->AddChild("Shooting range");
        manager.warningPanel = manager.missionPanel->AddChild("Warning");
        manager.missionPanel->SetActive(false);
        // Two rooms share the ID 1, so whatever is done for that ID has to reach both of them.
        for (const int id : {0, 1, 1}) {
            Object& room = manager.shootPanel->AddChild("Room");
            Object& lock = room.AddChild("Lock");
            // Rooms start unlocked.
            lock.SetActive(false);
            manager.rooms.push_back({.btn = room.Add<Button>(),
                                     .lockImage = lock,
                                     .timerUI = room.AddChild("Timer").Add<Text>(),
                                     .ID = id});
        }
        panel = manager;
    }

    /// Its children as the start points of the city have them: the trigger, then the canvas.
    static Corvane::MissionTimer& AddStartPoint(Object& root, Corvane::RepeatMissions kind,
                                                int id) {
        Object& point = root.AddChild("Start point");
        Corvane::MissionTimer& start = point.Add<Corvane::MissionTimer>();
        start.missionName = kind;
        start.mis_ID = id;
        start.mission = point.AddChild("Trigger");
        start.mission->Add<Corvane::Mission>();
        Object& canvas = point.AddChild("Canvas");
        // The order matters as well as the names: these three come first and the countdown's text
        // is added after them.
        for (const char* part : {"Image", "Image mission", "Text mission"}) canvas.AddChild(part);
        start.textTimer = canvas.AddChild("Text").Add<Text>();
        // Called once the children exist for it to find. The lock and mission images that IsReady
        // and IsCooling read are not set by hand here.
        start.FindObjs();
        return start;
    }
};
