// Lets two objects that do not refer to each other share data, by both naming the same asset.
#pragma once

#include <map>

#include "engine/scene/asset.h"

namespace Game {

/// Has no content: it is only a key.
template <class T>
struct ConnectionToken : Engine::Asset {};

template <class T>
class ConnectionTable {
public:
    /// Made on the first request.
    T& GetData(const ConnectionToken<T>& token) { return connections[token.GetInstanceId()]; }

private:
    std::map<int, T> connections;
};

}  // namespace Game
