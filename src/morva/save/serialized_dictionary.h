// Small maps that can be saved and authored, as {"keys": [...], "values": [...]}.
#pragma once

#include <span>

#include "engine/reflect/type_of.h"

namespace Morva::Save {

/// Keeps the order of insertion. A look-up walks the keys, so it suits tens of entries.
template <class K, class V>
class SerializedDictionary {
public:
    std::span<const K> Keys() const { return keys; }
    std::span<const V> Values() const { return values; }

    /// Null for an absent key.
    const V* Find(const K& key) const { return IndexOf(key) < keys.size() ? &values[IndexOf(key)] : nullptr; }

    /// Throws for an absent key.
    const V& At(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("The key " + Engine::WriteValue(key).Dump() + " is not in the dictionary");
    }

    /// Adds a default value for an absent key.
    V& operator[](const K& key) {
        const size_t index = IndexOf(key);
        if (index == keys.size()) {
            keys.push_back(key);
            values.emplace_back();
        }
        return values[index];
    }

    void OnAfterDeserialize() {
        const bool tooFewValues = values.size() < keys.size();
        values.resize(keys.size());
        if (tooFewValues) throw Engine::JsonError("there are fewer values than keys");
        for (size_t i = 0; i < keys.size(); ++i) {
            if (IndexOf(keys[i]) != i)
                throw Engine::JsonError("the key " + Engine::WriteValue(keys[i]).Dump() + " is there twice");
        }
    }

    ENGINE_FIELDS(SerializedDictionary, keys, values)

private:
    size_t IndexOf(const K& key) const { return std::ranges::find(keys, key) - keys.begin(); }

    std::vector<K> keys;
    std::vector<V> values;
};

namespace SerializedDataStructures {

class CountMap : public SerializedDictionary<std::string, int> {
public:
    /// 0 for an absent key.
    int GetNumber(const std::string& key) const { return Find(key) ? At(key) : 0; }
    void Increase(const std::string& key, int n) { (*this)[key] += n; }

    /// "[a, 1],[b, 2]"
    std::string ToString() const {
        std::string text;
        for (const std::string& key : Keys())
            text += (text.empty() ? "[" : ",[") + key + ", " + std::to_string(At(key)) + "]";
        return text;
    }
};

}  // namespace SerializedDataStructures
}  // namespace Morva::Save
