/*
 * Forks a child that steps the install and reports over a pipe when the wanted frame is reached,
 * then holds still until the parent kills it. The parent waits for that one byte, kills and reaps
 * the child, and so leaves the files as the kill left them.
 */
#include "support/install_kill.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace testing_support {

bool killDuringInstall(const engine::PatchDownloader::Package& package,
                       const std::filesystem::path& journal, int installFrame,
                       const std::function<void()>& frame) {
    using engine::PatchDownloader;
    int ready[2];
    if (::pipe(ready) != 0) return false;
    // Output still buffered at the fork would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    // A failed fork must never reach kill(): -1 there means every process.
    if (child < 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return false;
    }
    if (child == 0) {
        ::close(ready[0]);
        PatchDownloader d;
        bool ended = false;
        d.setOnSuccess([&](int64_t) { ended = true; });
        d.setOnError([&](PatchDownloader::ErrorCode, const std::string&) { ended = true; });
        if (!d.download(package)) ::_exit(2);
        int seen = 0;
        for (int n = 0; n < 100000 && !ended; ++n) {
            frame();
            // Frames count only once the journal exists, so the download's length does not matter.
            if (std::filesystem::exists(journal) && ++seen == installFrame) {
                const char c = 'k';
                (void)!::write(ready[1], &c, 1);
                for (;;)
                    ::pause();  // waiting for the kill
            }
        }
        // The install ended, or the loop ran out, before the wanted frame; any byte but 'k' makes
        // the result false.
        const char c = 'x';
        (void)!::write(ready[1], &c, 1);
        ::_exit(3);
    }
    ::close(ready[1]);
    char got = 0;
    pollfd pfd{ready[0], POLLIN, 0};
    // The wait is held to 60 seconds, so a stuck child cannot hang the test.
    const bool answered = ::poll(&pfd, 1, 60000) == 1 && ::read(ready[0], &got, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return answered && got == 'k' && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace testing_support
