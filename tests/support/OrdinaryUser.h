#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `work` as a user without root's power to create files in any folder: in a child process
// that has given up root (as nobody) when the test runs as root, else in this process. Returns
// whether `work` returned true. The paths `work` touches must be reachable for that user.
template <typename Work> bool runAsOrdinaryUser(Work work)
{
    if (::geteuid() != 0)
        return work();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && work();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}
