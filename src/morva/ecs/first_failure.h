// Lets a structural change run to its end when a hook throws, so that the columns stay in step.
#pragma once

#include <exception>

#include "engine/base/log.h"

namespace Morva::Ecs {

/// For use inside a catch block, on an error that cannot be passed on because another is on its way.
inline void LogSecondFailure() {
    try {
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "in a component hook");
    } catch (...) {
        Engine::Log::Error("Unknown failure in a component hook");
    }
}

class FirstFailure {
public:
    /// Keeps the first exception for Rethrow, and logs any others.
    template <class Step>
    void Guard(Step step) {
        try {
            step();
        } catch (...) {
            if (first) return LogSecondFailure();
            first = std::current_exception();
        }
    }

    void Rethrow() const {
        if (first) std::rethrow_exception(first);
    }

private:
    std::exception_ptr first;
};

}  // namespace Morva::Ecs
