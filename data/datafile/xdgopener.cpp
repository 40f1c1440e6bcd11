#include "xdgopener.h"

#include <cerrno>
#include <csignal>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// A status as a shell reports it: the exit code, or 128 plus the signal.
int ExitStatus(int waitStatus) {
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return 1;
}

// Starts xdg-open on the path in the folder; 0 when it could not be started.
pid_t StartXdgOpen(const QByteArray& path, const QByteArray& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return 0;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return 0;
    }
    sigset_t noSignals;
    sigemptyset(&noSignals);
    pid_t pid = 0;
    char program[] = "xdg-open";
    char* const arguments[] = {program, const_cast<char*>(path.constData()), nullptr};
    // With its own session the editor is not hung up with the terminal the
    // program was started from.
    const bool ready =
        (folder.isEmpty() ||
         posix_spawn_file_actions_addchdir_np(&actions, folder.constData()) == 0) &&
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK) == 0 &&
        posix_spawnattr_setsigmask(&attributes, &noSignals) == 0;
    if (!ready || posix_spawnp(&pid, program, &actions, &attributes, arguments, environ) != 0)
        pid = 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Debian 12's <sys/pidfd.h> declares pidfd_open without C linkage.
int OpenProcessDescriptor(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

} // namespace

struct XdgOpener::Watch {
    pid_t pid = 0;
    int processDescriptor = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    Finished finished;
    // Set once its report has been made and has returned, so that the watch
    // can go.
    bool over = false;

    ~Watch() {
        notifier.reset();
        if (processDescriptor >= 0)
            ::close(processDescriptor);
    }

    void reportExit() {
        int status = 0;
        pid_t waited = 0;
        do
            waited = ::waitpid(pid, &status, WNOHANG);
        while (waited < 0 && errno == EINTR);
        if (waited == 0)
            return;
        notifier->setEnabled(false);
        // Reaped elsewhere (SIGCHLD ignored): its answer is lost, and guessing
        // one would tell the pupil something untrue.
        if (waited != pid) {
            over = true;
            return;
        }
        // The report may open a modal box, in which a later click may start
        // another action: nothing of this watch is touched after it.
        const Finished report = std::move(finished);
        if (report)
            report(ExitStatus(status));
        over = true;
    }
};

XdgOpener::XdgOpener() = default;

XdgOpener::~XdgOpener() = default;

bool XdgOpener::open(const QString& filePath, const QString& workingFolder, Finished finished) {
    std::erase_if(watches_, [](const std::unique_ptr<Watch>& watch) { return watch->over; });

    // xdg-open treats a relative argument as relative to its own working
    // folder at best and as a URL at worst; an absolute path means one thing.
    const pid_t pid = StartXdgOpen(QFile::encodeName(QFileInfo(filePath).absoluteFilePath()),
                                   QFile::encodeName(workingFolder));
    if (pid <= 0)
        return false;

    auto watch = std::make_unique<Watch>();
    watch->pid = pid;
    watch->finished = std::move(finished);
    // Readable once the process has ended. Without process descriptors (a
    // kernel before 5.3) the action goes unwatched, as it always went.
    watch->processDescriptor = OpenProcessDescriptor(pid);
    if (watch->processDescriptor < 0)
        return true;
    watch->notifier =
        std::make_unique<QSocketNotifier>(watch->processDescriptor, QSocketNotifier::Read);
    Watch* const watched = watch.get();
    QObject::connect(watch->notifier.get(), &QSocketNotifier::activated,
                     [watched] { watched->reportExit(); });
    watches_.push_back(std::move(watch));
    return true;
}
