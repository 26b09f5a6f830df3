#pragma once

#include <string>
#include <thread>

/// A web server on this machine that gives every request the same status.
class LoopbackServer {
public:
    static constexpr int kNeverAnswers = 0;

    explicit LoopbackServer(int status = 200);
    ~LoopbackServer();

    const std::string& Address() const { return address; }

private:
    void Serve(int status) const;

    int listener;
    std::string address;
    std::thread thread;
};
