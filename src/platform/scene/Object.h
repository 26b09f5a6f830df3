#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Recipe.h"

namespace platform {

enum class Inactive { Skip, Include };

/// A named place in a scene's tree, with its transform, its children and its components.
class Object final : public Tracked {
public:
    /// What `SetParent` leaves as it is.
    enum class Keep { WorldPose, LocalPose };

    /// An empty object at the top of the active scene.
    static Object& Create(std::string name);
    /// A new copy, where its recipe puts it. Its `OnCreate` and `OnEnable` have run on return.
    static Object& Spawn(const Recipe& recipe, Ref<Object> parent = {});
    static Object& Spawn(const Recipe& recipe, Vec3 position, Quat rotation = kNoRotation,
                         Ref<Object> parent = {});

    /// An empty child on this object's layer.
    Object& AddChild(std::string name, Vec3 localPosition = Vec3{0},
                     Quat localRotation = kNoRotation);
    /// A copy of `recipe` as a child. In a tree that is being built it wakes with the tree.
    Object& AddChild(const Recipe& recipe);
    /// The recipe that made this object, or an empty one. A copy is that recipe spawned again.
    const Recipe& MadeFrom() const { return recipe; }

    /// Removes the object and all below it after `OnLateFrame`, once `seconds` of game time are up.
    void Destroy(float seconds = 0);
    /// Every Ref reads as empty on return. The memory lasts to the end of the frame.
    void DestroyNow();
    /// Takes the tree out of its scene, so that it outlives scene changes.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view value) { tag = value; }
    bool HasTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerOfTree(int value);
    /// Unique within a run, and the same in a twin run.
    int Id() const { return id; }

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on, as is everything above it.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    Ref<Object> Parent() const { return parent; }
    /// An empty `newParent` moves the object to the top of its scene.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPose);
    Object& Root();
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;
    /// Not to be held while the tree changes.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const;
    Ref<Object> FindChild(std::string_view childName) const;
    /// At any depth, active or not.
    Ref<Object> FindDescendant(std::string_view descendantName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEuler() const { return ToEuler(local.rotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local.rotation}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local.position, rotation}); }
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalPose(const Pose& pose);
    void SetLocalScale(Vec3 scale);

    const Pose& WorldPose() const {
        if (stale) UpdateWorldPose();
        return world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The scales down the tree multiplied axis by axis: there is no shear.
    Vec3 Scale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Mat4 LocalToWorld() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetWorldPose(const Pose& pose);
    /// Along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// By Euler angles about the object's own axes.
    void Turn(Vec3 angles) { SetLocalRotation(glm::normalize(local.rotation * Euler(angles))); }
    /// Does nothing for the object's own position.
    void LookAt(Vec3 point, Vec3 up = kUp);
    Vec3 ToWorldPoint(Vec3 localPoint) const;
    Vec3 ToLocalPoint(Vec3 worldPoint) const;
    Vec3 ToWorldDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 ToLocalDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// On an object that is awake, `OnCreate` and `OnEnable` have run on return.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T`, enabled or not.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// This object first, then upwards.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    /// This object first, then depth first through the children that are switched on.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const Object* child : children) {
            if (!child->IsSearched(inactive)) continue;
            if (const Ref<T> found = child->GetInChildren<T>(inactive)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Collect(found, inactive);
        return found;
    }

    /// Gives a notice to every live component: `Notify([](Component& c) { c.OnSomething(); })`.
    template <class Notice>
    void Notify(Notice&& notice) {
        // Those to tell are listed first, as a notice may add or remove components. Most objects
        // have a handful, which are listed on the stack.
        constexpr std::size_t kListedOnStack = 16;
        const auto tell = [&notice](const Ref<Component>& component) {
            if (component && component->IsLive()) component->Guarded([&] { notice(*component); });
        };
        if (components.size() > kListedOnStack) {
            for (const Ref<Component>& component : LiveComponents()) tell(component);
            return;
        }
        std::array<Ref<Component>, kListedOnStack> live;
        const std::size_t count = ListLiveComponents(live);
        for (std::size_t i = 0; i < count; ++i) tell(live[i]);
    }

    bool IsSearched(Inactive inactive) const { return activeSelf || inactive == Inactive::Include; }

private:
    friend class Component;
    friend class Scene;
    friend class World;

    Object(std::string name, Scene& scene, Object* parent, bool dormant);

    static Object& Build(const Recipe& recipe, Scene& scene, Object* parent);
    /// Runs every `OnCreate` of the trees, then every `OnEnable`.
    static void Wake(const std::vector<Object*>& roots);
    /// Runs every `OnDisable` of the trees, then every `OnDestroy`, and only then empties the Refs.
    static void DestroyTogether(const std::vector<Ref<Object>>& roots);
    static void SortByCreation(std::vector<Ref<Component>>& list);

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Inactive inactive) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const Object* child : children) {
            if (child->IsSearched(inactive)) child->Collect(found, inactive);
        }
    }

    template <class Visit>
    void ForEachInTree(const Visit& visit) {
        visit(*this);
        for (Object* child : children) child->ForEachInTree(visit);
    }

    void Attach(std::unique_ptr<Component> component);
    void Detach(Component& component);
    std::vector<Ref<Component>> LiveComponents() const;
    /// Fills the start of `list`, which is long enough for all, and gives how many it listed.
    std::size_t ListLiveComponents(std::span<Ref<Component>> list) const;
    std::vector<Object*>& Siblings() const;
    void Relink(Scene& newScene, Object* newParent);
    void Bury();
    void RefreshActive();
    void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
    void MarkMoved();
    void TellWatchers(Component::Change change);
    void UpdateWorldPose() const;

    // What a move reads comes first and together, as a moving tree passes it on to every object
    // below.
    mutable bool stale = true;
    Object* parent;
    /// Owned, as the top objects are by their scene, until `DestroyNow` hands them to the world.
    std::vector<Object*> children;
    std::vector<Component*> watchers;
    Pose local;
    Vec3 localScale{1};
    mutable Pose world;
    mutable Vec3 worldScale{1};
    std::string name;
    std::string tag;
    Recipe recipe;
    Scene* scene;
    std::vector<std::unique_ptr<Component>> components;
    int id;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool dormant;
    bool buried = false;
};

}  // namespace platform
