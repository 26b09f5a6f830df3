/*
 * Passes events to the world's provider, at first a local one given the data folder.
 */
#include "platform/online/Analytics.h"

#include "platform/host/Application.h"
#include "platform/online/LocalAnalytics.h"
#include "platform/scene/World.h"

namespace platform {

Analytics::Analytics() : provider(std::make_shared<LocalAnalytics>(Application::DataFolder())) {}

void Analytics::Send(std::string_view name) {
    // With a null provider set, events are dropped silently.
    if (const auto& provider = World::Use<Analytics>().provider) provider->Record(name);
}

void Analytics::SetProvider(std::shared_ptr<AnalyticsProvider> provider) {
    World::Use<Analytics>().provider = std::move(provider);
}

}  // namespace platform
