/*
 * Holds the one client that the game's code reaches through the static calls, each of which looks
 * up the `GameServices` system in the world. The input stage polls whichever client is held at
 * that moment, so a replacement is polled without further steps.
 */
#include "platform/online/GameServices.h"

#include "platform/host/Application.h"
#include "platform/online/LocalGameServices.h"
#include "platform/scene/World.h"

namespace platform {

GameServices::GameServices()
    : client(std::make_shared<LocalGameServices>(Application::DataFolder())) {
    RunAt(Stage::Input, [this] { client->Poll(); });
}

GameServicesClient& GameServices::Client() {
    return *World::Use<GameServices>().client;
}

void GameServices::SetClient(std::shared_ptr<GameServicesClient> client) {
    World::Use<GameServices>().client = std::move(client);
}

Event<ServicesScreen, std::string>& GameServices::ScreenRequests() {
    return World::Use<GameServices>().screenRequests;
}

}  // namespace platform
