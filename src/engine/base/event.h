// A list of callbacks that are called together.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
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

}  // namespace Engine
