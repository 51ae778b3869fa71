/*
 * Steps a coroutine whose frame is shared by its handles and destroyed with the last one. Advance
 * first steps a yielded sequence and resumes the outer coroutine only when the inner one has
 * ended, so the caller sees nested sequences as one flat run of values.
 */
#include "engine/base/sequence.h"

#include <stdexcept>
#include <utility>

namespace Engine {

struct Sequence::Frame {
    explicit Frame(std::coroutine_handle<promise_type> handle) : handle(handle) {}
    Frame(const Frame&) = delete;
    ~Frame() { handle.destroy(); }

    std::coroutine_handle<promise_type> handle;
    bool running = false;
};

Sequence Sequence::promise_type::get_return_object() {
    Sequence sequence;
    sequence.frame = std::make_shared<Frame>(std::coroutine_handle<promise_type>::from_promise(*this));
    return sequence;
}

const std::any* Sequence::Advance() const {
    const std::shared_ptr<Frame> kept = frame;
    if (!kept) return nullptr;
    if (kept->running) throw std::logic_error("A sequence cannot advance itself");

    promise_type& promise = kept->handle.promise();
    while (!kept->handle.done()) {
        if (const auto* nested = std::any_cast<Sequence>(&promise.current)) {
            if (const std::any* value = nested->Advance()) return value;
        }
        promise.current.reset();
        kept->running = true;
        kept->handle.resume();
        // Reached after an exception too, because the promise stores it instead of letting it
        // leave resume.
        kept->running = false;
        // Cleared as it is thrown, so later calls find an ended coroutine and return null.
        if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
        if (!kept->handle.done() && !std::any_cast<Sequence>(&promise.current)) return &promise.current;
    }
    return nullptr;
}

}  // namespace Engine
