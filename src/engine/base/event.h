// A list of callbacks that are called together.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

/// Listeners may be added and removed while the event is raised: an added one is first called the next time, a removed
/// one no more. The event itself must outlive the call.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns the key for Remove.
    int Add(Listener listener) {
        entries.push_back({++lastKey, std::make_shared<Listener>(std::move(listener))});
        return lastKey;
    }

    void Remove(int key) {
        std::erase_if(entries, [key](const Entry& entry) { return entry.key == key; });
    }

    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

    void operator()(Args... args) const {
        const int newestKey = lastKey;
        for (auto next = entries.begin(); next != entries.end() && next->key <= newestKey;) {
            const Entry entry = *next;
            (*entry.listener)(args...);
            next = std::ranges::upper_bound(entries, entry.key, {}, &Entry::key);
        }
    }

private:
    struct Entry {
        int key;
        std::shared_ptr<Listener> listener;  // shared, so that it survives its own removal while it runs
    };

    std::vector<Entry> entries;
    int lastKey = 0;
};

/// An event that any thread may add listeners to or remove them from. Raising it calls the listeners that it had when
/// it began, outside its lock, so a listener may add or remove others, itself included.
template <class... Args>
class SharedEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns the key for Remove.
    int Add(Listener listener) {
        const std::scoped_lock lock(mutex);
        entries.push_back({++lastKey, std::make_shared<const Listener>(std::move(listener))});
        return lastKey;
    }

    void Remove(int key) {
        const std::scoped_lock lock(mutex);
        std::erase_if(entries, [key](const Entry& entry) { return entry.key == key; });
    }

    void Clear() {
        const std::scoped_lock lock(mutex);
        entries.clear();
    }

    void operator()(Args... args) const {
        std::vector<Entry> due;
        {
            const std::scoped_lock lock(mutex);
            due = entries;
        }
        for (const Entry& entry : due) (*entry.listener)(args...);
    }

private:
    struct Entry {
        int key;
        std::shared_ptr<const Listener> listener;
    };

    mutable std::mutex mutex;
    std::vector<Entry> entries;
    int lastKey = 0;
};

}  // namespace Engine
