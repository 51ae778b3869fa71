/*
 * Records SIGINT and SIGTERM in one flag that Received reads. The constructor swaps in the handler
 * and keeps the former ones, which the destructor puts back.
 */
#include "engine/platform/quit_signals.h"

#include <atomic>
#include <csignal>

namespace Engine {
namespace {

std::atomic<bool> received = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

void NoteSignal(int) { received = true; }

}  // namespace

QuitSignals::QuitSignals()
    : formerInterrupt(std::signal(SIGINT, NoteSignal)), formerTerminate(std::signal(SIGTERM, NoteSignal)) {}

QuitSignals::~QuitSignals() {
    std::signal(SIGINT, formerInterrupt);
    std::signal(SIGTERM, formerTerminate);
    // Cleared last, when NoteSignal is no longer installed.
    received = false;
}

bool QuitSignals::Received() { return received; }

}  // namespace Engine
