/*
 * Points the standard error descriptor itself at /dev/null, which also silences code that bypasses
 * stdio, and keeps a duplicate of the old target to restore.
 */
#include "engine/base/muted_standard_error.h"

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

MutedStandardError::MutedStandardError() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStandardError::~MutedStandardError() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
}

}  // namespace Engine
