/*
 * Runs a program through `env` in a forked child and collects what it prints in a file in its own
 * folder. The parent polls for the end and keeps the exit status, on which finish(), terminate()
 * and the destructor rely.
 */
#include "tests/host/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <sstream>

#include "engine/storage/Files.h"
#include "tests/support/Eventually.h"

namespace lullamoor {

Process::Process(std::vector<std::string> words) {
    words.insert(words.begin(), "env");
    std::vector<char*> arguments;
    // These pointers reach into the words, which must not change from here on.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("no process could be started");
    if (id_ > 0) return;

    // Covers a test program that dies before its destructors run.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(folder_.path().c_str()) == 0) {
        const int output = open("output", O_WRONLY | O_CREAT | O_APPEND, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
    }
    // Leaves without running the exit handlers copied from the parent.
    _exit(127);
}

Process::~Process() {
    if (hasEnded()) return;
    terminate();
    if (eventually([this] { return hasEnded(); })) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

bool Process::hasEnded() {
    // The id may be reused once waitpid has reaped the child, so a known status is not asked for
    // again.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return status_.has_value();
}

std::optional<int> Process::finish() {
    if (!eventually([this] { return hasEnded(); }) || !WIFEXITED(*status_)) return std::nullopt;
    return WEXITSTATUS(*status_);
}

void Process::terminate() const {
    if (!status_) kill(id_, SIGTERM);
}

std::string Process::output() const {
    // The file may not exist until the child has opened it.
    return engine::readFile(folder_ / "output").value_or("");
}

std::vector<std::string> Process::lines() const {
    std::vector<std::string> all;
    std::istringstream text(output());
    for (std::string line; std::getline(text, line);) all.push_back(line);
    return all;
}

int Process::timesSaid(const std::string& line) const {
    return static_cast<int>(std::ranges::count(lines(), line));
}

}  // namespace lullamoor
