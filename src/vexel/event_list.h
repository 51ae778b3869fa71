// The listeners of an ad event.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Morva::VexelSDK {

/// A callback with an identity, so that the one who registered it can unregister it by making it again. Two are equal
/// when they call the same free function, the same member function of the same target, or the same lambda with the same
/// captures (pointers, references, handles and plain values). A callback whose captures cannot be compared, such as a
/// std::function or a lambda that holds a text, equals only the copies of its EventListAction: keep one to unregister.
template <class... Args>
class EventListAction {
public:
    EventListAction() = default;

    /// An empty callback, such as a null function, makes an empty entry, which equals every other empty one.
    template <std::invocable<Args...> Callback>
    EventListAction(Callback callback) {
        if constexpr (!std::is_empty_v<Callback> && std::is_constructible_v<bool, const Callback&>) {
            if (!static_cast<bool>(callback)) return;
        }
        held = std::make_shared<const Held<Callback>>(std::move(callback));
    }

    /// Calls `method` on `*target`. `target` is a pointer or a reference to an object, compared as such.
    template <class Target, class Method>
    requires std::equality_comparable<Target> && std::is_member_function_pointer_v<Method> EventListAction(
        Target target, Method method)
        : EventListAction(BoundMethod<Target, Method>{target, method}) {}

    bool operator==(const EventListAction& other) const {
        if (!held || !other.held) return !held && !other.held;
        return held == other.held || held->SameAs(*other.held);
    }

    /// An empty one does nothing.
    void Invoke(Args... args) const {
        // Held, because the callback may drop this very object.
        if (const auto keep = held) keep->Call(args...);
    }

private:
    template <class Target, class Method>
    struct BoundMethod {
        Target target;
        Method method;

        void operator()(Args... args) const { std::invoke(method, *target, args...); }
        bool operator==(const BoundMethod&) const = default;
    };

    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(Args... args) const = 0;
        virtual bool SameAs(const Callable& other) const = 0;
    };

    template <class Callback>
    struct Held final : Callable {
        explicit Held(Callback callback) : callback(std::move(callback)) {}

        void Call(Args... args) const override { std::invoke(callback, args...); }

        bool SameAs(const Callable& other) const override {
            const auto* same = dynamic_cast<const Held*>(&other);
            return same && Equal(callback, same->callback);
        }

        static bool Equal(const Callback& a, const Callback& b) {
            if constexpr (std::is_empty_v<Callback>) {
                return true;
            } else if constexpr (std::equality_comparable<Callback>) {
                return a == b;
            } else if constexpr (std::is_trivially_copyable_v<Callback>) {
                // A lambda's captures of pointers, references and plain values. Padding can only make equal ones
                // differ, never different ones equal.
                return std::memcmp(&a, &b, sizeof(Callback)) == 0;
            } else {
                return false;
            }
        }

        mutable Callback callback;  // a mutable lambda changes itself when called
    };

    std::shared_ptr<const Callable> held;
};

template <class... Args>
class EventList {
public:
    /// One that is registered twice is called twice.
    void Register(EventListAction<Args...> action) {
        actions.push_back(std::move(action));
        ++changes;
    }

    /// Removes the first entry equal to `action`, if there is one.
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
