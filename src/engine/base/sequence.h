// A function that can wait: a coroutine that yields values, or other sequences to run to their end.
//
//     Sequence Blink(Ref<GameObject> lamp) {  // parameters by value: the caller's are gone after the first wait
//         lamp->SetActive(true);
//         co_yield WaitForSeconds(0.5f);
//         Sequence fade = FadeOut(lamp);      // a named local, because g++ 12 frees a lambda, an aggregate or a ?:
//         co_yield std::move(fade);           // inside a co_yield operand twice or too early
//     }
//
// What a yielded value means is up to whoever steps the sequence.
#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <memory>

namespace Engine {

/// A handle: copies step the same coroutine. It does not run until it is advanced.
class Sequence {
    struct Frame;

public:
    struct promise_type {
        // Were it an aggregate, g++ 12 would fill it with the coroutine's arguments.
        promise_type() = default;

        std::any current;
        std::exception_ptr error;

        Sequence get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class Value>
        std::suspend_always yield_value(Value&& value) {
            current = std::forward<Value>(value);
            return {};
        }
    };

    /// One that has ended.
    Sequence() = default;

    /// Runs on to the next yielded value that is not a sequence, and returns it; null once the sequence has ended. The
    /// value is good until the next call. The sequence may drop this handle while it runs, so callers that go on to
    /// read the value step a copy. An exception ends the sequence that threw it and reaches the caller.
    const std::any* Advance() const;

private:
    std::shared_ptr<Frame> frame;
};

}  // namespace Engine
