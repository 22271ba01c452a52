#pragma once
// A fresh folder for one test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pp-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Runs fn in a child process that signals readiness through a pipe; returns its pid once it is ready.
/// The child never returns into the test runner. Returns -1 when the child ended without getting ready.
template <class F> pid_t ForkReady(F&& fn) {
    int fds[2];
    if (::pipe(fds) != 0) std::abort();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        fn([fd = fds[1]] {
            char c = 'r';
            (void)!::write(fd, &c, 1);
        });
        ::_exit(0);
    }
    ::close(fds[1]);
    char c = 0;
    bool ready = ::read(fds[0], &c, 1) == 1;
    ::close(fds[0]);
    if (ready) return pid;
    ::waitpid(pid, nullptr, 0);
    return -1;
}

/// Runs the tests matching `filter` in a fresh copy of this test program, with `variable` set to `value`
/// (a process of its own, without this one's threads); returns its exit status, or -1 when it did not exit.
inline int RunSelf(const char* filter, const char* variable, const char* value) {
    pid_t child = ::fork();
    if (child == 0) {
        ::setenv(variable, value, 1);
        std::string option = std::string("--gtest_filter=") + filter;
        ::execl("/proc/self/exe", "engine_tests", option.c_str(), nullptr);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Starts the tests matching `filter` in a fresh copy of this test program, with `variable` set to `value`,
/// and returns once the copy called SignalReady() (or -1 when it ended first). A fresh program has none of
/// this one's threads, so it is safe where a bare fork of a many-threaded test program is not.
inline pid_t SpawnSelfReady(const char* filter, const char* variable, const char* value) {
    int fds[2];
    if (::pipe(fds) != 0) std::abort();
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ::setenv(variable, value, 1);
        ::setenv("PP_TEST_READY_FD", std::to_string(fds[1]).c_str(), 1);
        std::string option = std::string("--gtest_filter=") + filter;
        ::execl("/proc/self/exe", "engine_tests", option.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(fds[1]);
    char c = 0;
    bool ready = ::read(fds[0], &c, 1) == 1;
    ::close(fds[0]);
    if (ready) return child;
    ::waitpid(child, nullptr, 0);
    return -1;
}

/// Tells the program that started this one with SpawnSelfReady that it may go on.
inline void SignalReady() {
    if (const char* fd = std::getenv("PP_TEST_READY_FD")) {
        char c = 'r';
        (void)!::write(std::atoi(fd), &c, 1);
    }
}

inline void Kill(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

} // namespace test_support
