/*
 * Makes one request through curl's multi interface, which moves on a little at each `IsDone` call
 * instead of blocking. The transfer exists only while the request runs, and the request counts as
 * failed until a good outcome is read.
 */
#include "platform/online/WebRequest.h"

#include <curl/curl.h>

#include "platform/online/WebAddress.h"

namespace platform {

struct WebRequest::Transfer {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();

    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
};

WebRequest::WebRequest(const std::string& address, float limitSeconds) {
    if (!IsWebAddress(address)) return;
    transfer = std::make_unique<Transfer>();
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    // Asks for the headers alone, without the page.
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    // Makes a status of 400 or above a failure, which curl would otherwise count as a success.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Curl wants whole milliseconds: 3 seconds become 3000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limitSeconds * 1000));
    // Otherwise giving up would wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    if (curl_multi_add_handle(transfer->multi, easy) != CURLM_OK) transfer.reset();
}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() {
    if (!transfer) return true;
    int running = 0;
    if (curl_multi_perform(transfer->multi, &running) == CURLM_OK && running > 0) return false;
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(transfer->multi, &queued);
    // Ending without any message is a failure too.
    failed = !outcome || outcome->data.result != CURLE_OK;
    // Later calls return true at once and leave the result as it is.
    transfer.reset();
    return true;
}

}  // namespace platform
