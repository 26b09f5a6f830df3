/*
 * Answers HTTP requests on a loopback port from a thread of its own, one connection at a time,
 * until the destructor stops it.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

LoopbackServer::LoopbackServer(int status)
    : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, so the system picks a free one, which getsockname then reads back for
    // the address.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    auto* generic = reinterpret_cast<sockaddr*>(&place);
    if (bind(listener, generic, size) != 0 || listen(listener, 16) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::runtime_error{"No port could be opened on loopback"};
    }
    address = fmt::format("http://127.0.0.1:{}/", ntohs(place.sin_port));
    // Without the thread, clients can still connect to the listening socket but get no reply.
    if (status != kNeverAnswers) thread = std::thread{&LoopbackServer::Serve, this, status};
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept, which then fails and ends the loop; joining first would wait
    // forever.
    shutdown(listener, SHUT_RDWR);
    if (thread.joinable()) thread.join();
    close(listener);
}

void LoopbackServer::Serve(int status) const {
    const std::string answer =
        fmt::format("HTTP/1.1 {} Status\r\nContent-Length: 0\r\n\r\n", status);
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
        std::array<char, 4096> request;
        if (recv(client, request.data(), request.size(), 0) > 0)
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
}
