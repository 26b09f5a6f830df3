#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/System.h"

namespace platform {

/// Whoever takes the game's events.
class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    virtual void Record(std::string_view name) = 0;
};

/// Reports events by name, to a LocalAnalytics until another provider is set.
class Analytics : public System {
public:
    Analytics();

    static void Send(std::string_view name);
    static void SetProvider(std::shared_ptr<AnalyticsProvider> provider);

private:
    std::shared_ptr<AnalyticsProvider> provider;
};

}  // namespace platform
