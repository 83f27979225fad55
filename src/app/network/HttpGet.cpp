#include "app/network/HttpGet.h"

#include "drawing/database/runtime/OdError.h"

#include <QUrl>
#include <curl/curl.h>

#include <memory>

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

struct Answer {
    qsizetype maxBytes = 0;
    QByteArray body;
    bool isTooLong = false;
};

size_t receive(char* bytes, size_t, size_t count, void* target)
{
    auto& answer = *static_cast<Answer*>(target);
    const size_t taken = std::min<size_t>(count, answer.maxBytes - answer.body.size());
    answer.body.append(bytes, static_cast<qsizetype>(taken));
    answer.isTooLong = taken < count;
    // Taking less than was offered stops the transfer.
    return taken;
}

} // namespace

QByteArray httpGet(const QString& url, const HttpOptions& options)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(request.get(), option, value); };

    Answer answer{options.maxBytes};
    char reason[CURL_ERROR_SIZE] = {};
    set(CURLOPT_URL, QUrl(url).toEncoded().constData());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTime.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTime.count()));
    set(CURLOPT_USERAGENT, options.userAgent);
    set(CURLOPT_ERRORBUFFER, reason);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, &answer);

    const CURLcode result = curl_easy_perform(request.get());
    if (answer.isTooLong && !options.cutLongAnswer)
        throw OdError(eCantOpenFile, "The server's answer is too large");
    if (result != CURLE_OK && !answer.isTooLong)
        throw OdError(eCantOpenFile, *reason ? reason : curl_easy_strerror(result));
    return answer.body;
}
