// The listeners of an ad event.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Morva::VexelSDK {

/// A callback with an identity: it equals its copies, so keep one to unregister it.
template <class... Args>
class EventListAction {
public:
    EventListAction() = default;

    /// An empty callback, such as a null function, makes an empty entry, which equals every other empty one.
    template <std::invocable<Args...> Callback>
    EventListAction(Callback callback) {
        std::function<void(Args...)> wrapped(std::move(callback));
        if (wrapped) function = std::make_shared<std::function<void(Args...)>>(std::move(wrapped));
    }

    bool operator==(const EventListAction&) const = default;

    /// An empty one does nothing.
    void Invoke(Args... args) const {
        // Held, because the callback may drop this very object.
        if (const auto held = function) (*held)(args...);
    }

private:
    std::shared_ptr<std::function<void(Args...)>> function;
};

template <class... Args>
class EventList {
public:
    /// One that is registered twice is called twice.
    void Register(EventListAction<Args...> action) {
        actions.push_back(std::move(action));
        ++changes;
    }

    /// Removes its first entry, if it has one.
    void UnRegister(const EventListAction<Args...>& action) {
        const auto found = std::ranges::find(actions, action);
        if (found == actions.end()) return;
        actions.erase(found);
        ++changes;
    }

    /// Throws, and calls no more listeners, when one of them changes the list.
    void Fire(Args... args) {
        const unsigned changesAtStart = changes;
        for (size_t i = 0; i < actions.size(); ++i) {
            actions[i].Invoke(args...);
            if (changes != changesAtStart) throw std::logic_error("An event list was changed while it fired");
        }
    }

private:
    std::vector<EventListAction<Args...>> actions;
    unsigned changes = 0;
};

}  // namespace Morva::VexelSDK
