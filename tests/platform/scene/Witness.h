#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/Object.h"

/// Writes each hook that it gets into a diary, as "name.hook ", and can act in any of them.
struct Witness : platform::Component {
    std::string& diary;
    std::string name;
    std::map<std::string, std::function<void()>> actions;

    Witness(std::string& diary, std::string name) : diary(diary), name(std::move(name)) {}

    void Note(const std::string& hook) {
        diary += name + "." + hook + " ";
        if (actions.contains(hook)) actions[hook]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
