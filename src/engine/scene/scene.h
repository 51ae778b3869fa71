// A set of root objects that come and go together.
#pragma once

#include "engine/scene/transform.h"

namespace Engine {

class Scene {
public:
    Scene(std::string name, std::string path, bool live) : name(std::move(name)), path(std::move(path)), live(live) {}
    Scene(const Scene&) = delete;

    const std::string& GetName() const { return name; }
    /// "scenes/" and the name; empty for a scene that has no file.
    const std::string& GetPath() const { return path; }
    /// In sibling order. Making or moving a root object invalidates the span.
    std::span<Transform* const> Roots() const { return roots; }

private:
    friend class Hierarchy;
    friend class Transform;

    std::string name;
    std::string path;
    bool live;  // objects are active only in a live scene: not while it is built, and never among the templates
    std::vector<Transform*> roots;
};

}  // namespace Engine
