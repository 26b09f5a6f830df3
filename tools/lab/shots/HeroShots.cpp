/*
 * Pictures the hero on arrival, close up, sprinting and swimming, in one run through the city.
 */
#include "lab/CitySet.h"
#include "platform/input/InputFeed.h"

namespace lab {
namespace {

void ShootHero(Studio& studio) {
    Corvane::StatesManager& hero = EnterCity(studio);
    studio.Shoot("hero-first-view");
    const Object& body = hero.Owner();
    studio.ShootFrom("hero-close-up", body.ToWorldPoint({0.9f, 1.5f, 2.2f}),
                     body.ToWorldPoint({0, 1.1f, 0}), 45);

    PlaceHero(studio, content::places::kBeach);
    // Neither key is let go, so the sprint of the first picture carries on through the 15 seconds
    // before the swimming one.
    InputFeed::KeyDown(Key::W);
    InputFeed::KeyDown(Key::LeftShift);
    studio.RunSeconds(1.5f);
    studio.Shoot("hero-sprinting");
    studio.RunSeconds(15);
    studio.Shoot("hero-swimming");
}

const Subject kHero{"hero", ShootHero};

}  // namespace
}  // namespace lab
