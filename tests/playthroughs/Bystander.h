/*
 * Spawns a person who stays where he is put, his body ticked each frame for as long as he lives.
 */
#pragma once

#include "content/art/people/Looks.h"
#include "content/templates/Person.h"

/// Drives a person who has no brain, and so just stands there.
class Bystander : public Component {
public:
    static Corvane::StatesManager& StandAt(Vec3 position, float yaw = 0) {
        const Recipe recipe{"Bystander", [](Object& root) {
                                content::AddPerson(root, content::looks::Men().front());
                                root.Add<Bystander>();
                            }};
        auto& body =
            *Object::Spawn(recipe, position, Euler(0, yaw, 0)).Get<Corvane::StatesManager>();
        // Called here by hand so that the body is ready before OnFrame first ticks it and before
        // the caller uses it.
        body.Init();
        return body;
    }

    void OnFrame() override {
        Corvane::StatesManager& body = *Owner().Get<Corvane::StatesManager>();
        if (!body.states.isDead) body.AITick(Clock::Delta());
    }
};
