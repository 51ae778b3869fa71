// A weighted draw without replacement, which refills itself when it runs empty.
#pragma once

#include <vector>

#include "engine/base/random.h"

namespace Morva::Core {

template <class T>
class Bucket {
public:
    /// The element comes out `number` times in each cycle, the running one included.
    void Add(const T& element, int number) {
        if (number == 0) return;
        list.push_back({element, number});
        pickList.push_back({element, number});
    }

    /// A default value when there is nothing to draw.
    T PickRandom() {
        if (pickList.empty()) pickList = list;
        int total = 0;
        for (const Element& entry : pickList) total += entry.number;

        int remaining = Engine::Random().Range(0, total);
        for (auto entry = pickList.begin(); entry != pickList.end(); ++entry) {
            remaining -= entry->number;
            if (remaining >= 0) continue;
            T drawn = entry->element;
            if (--entry->number <= 0) pickList.erase(entry);
            return drawn;
        }
        return T();
    }

    bool IsEmpty() const { return list.empty(); }

    void Clear() {
        list.clear();
        pickList.clear();
    }

private:
    struct Element {
        T element;
        int number;
    };

    std::vector<Element> list;
    std::vector<Element> pickList;  // what is left of this cycle
};

}  // namespace Morva::Core
