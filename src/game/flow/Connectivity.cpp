/*
 * Polls the request once a frame and gives its answer once, false if it failed.
 */
#include "game/flow/Connectivity.h"

#include "platform/host/Application.h"
#include "platform/online/WebRequest.h"

Sequence CheckInternetConnection(std::function<void(bool online)> answer) {
    WebRequest request{Application::ProbeAddress()};
    while (!request.IsDone()) co_await NextFrame();
    answer(!request.HasFailed());
}
