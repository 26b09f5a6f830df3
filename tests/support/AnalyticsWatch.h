#pragma once

#include <algorithm>

#include "platform/online/LocalAnalytics.h"

/// Takes the analytics events of the present world from now on.
class AnalyticsWatch {
public:
    AnalyticsWatch() { platform::Analytics::SetProvider(provider); }

    const std::deque<std::string>& Sent() const { return provider->Recent(); }
    int Count(std::string_view name) const {
        return static_cast<int>(std::ranges::count(Sent(), name));
    }

private:
    std::shared_ptr<platform::LocalAnalytics> provider =
        std::make_shared<platform::LocalAnalytics>();
};
