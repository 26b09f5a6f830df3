#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Fwd.h"

namespace platform {

/// A template for objects: a function that builds and wires a tree under a new, dormant root.
/// No hook runs until it returns. Cheap to copy; a default one is empty.
class Recipe {
public:
    using Build = std::function<void(Object& root)>;

    Recipe() = default;
    Recipe(std::string name, Build build)
        : steps(std::make_shared<const Steps>(Steps{std::move(name), std::move(build)})) {}

    explicit operator bool() const { return steps != nullptr; }
    bool operator==(const Recipe&) const = default;

private:
    friend class Object;

    struct Steps {
        std::string name;
        Build build;
    };

    std::shared_ptr<const Steps> steps;
};

}  // namespace platform
