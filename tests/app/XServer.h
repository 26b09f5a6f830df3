#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>

/// A shell command that runs until it is told to end.
class Process {
public:
    explicit Process(const std::string& command) : id(fork()) {
        if (id != 0) return;
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(127);
    }
    ~Process() { End(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool IsRunning() {
        if (id > 0 && waitpid(id, &ending, WNOHANG) == id) id = 0;
        return id > 0;
    }

    /// Its exit status, or -1 if it crashed.
    int End() {
        if (id > 0 && kill(id, SIGTERM) == 0) waitpid(std::exchange(id, 0), &ending, 0);
        return WIFEXITED(ending) ? WEXITSTATUS(ending) : -1;
    }

private:
    pid_t id;
    int ending = 0;
};

/// A display of its own with nothing on it, and the commands that run there.
class XServer {
public:
    /// Keeps what it needs in `folder`. A test fails if the server does not start.
    XServer(const std::filesystem::path& folder, const std::string& screenSize) {
        using namespace std::chrono_literals;
        const std::string numberFile = folder / "display";
        // A server that reset itself after the first client left could turn the game away.
        server.emplace(
            fmt::format("Xvfb -displayfd 3 -screen 0 {}x24 -nolisten tcp -noreset 3>'{}'",
                        screenSize, numberFile));
        int number = -1;
        while (!(std::ifstream{numberFile} >> number)) {
            if (!server->IsRunning()) {
                ADD_FAILURE() << "Xvfb did not start";
                return;
            }
            std::this_thread::sleep_for(50ms);
        }
        environment = fmt::format("env DISPLAY=:{} ALSOFT_DRIVERS=null", number);
    }

    /// The words to put before a command that should run on this display.
    const std::string& Environment() const { return environment; }

    /// Runs xdotool with these arguments. False if it failed, or waited for over a minute.
    bool Xdotool(std::string_view arguments) const {
        return std::system(Command(arguments).c_str()) == 0;
    }

    /// What xdotool prints, less the line's end.
    std::string XdotoolSays(std::string_view arguments) const {
        const std::string command = Command(arguments);
        std::string said;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            for (int letter; (letter = std::fgetc(pipe)) != EOF;) said += static_cast<char>(letter);
            pclose(pipe);
        }
        while (!said.empty() && said.back() == '\n') said.pop_back();
        return said;
    }

private:
    std::string Command(std::string_view arguments) const {
        return fmt::format("{} timeout 60 xdotool {}", environment, arguments);
    }

    std::optional<Process> server;
    std::string environment;
};
