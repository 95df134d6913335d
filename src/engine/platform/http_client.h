#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpRequestId = uint64_t;

struct HttpOptions {
    // Each "Name: value".
    std::vector<std::string> headers;
    // Seconds on the director's clock; 0 sets no limit. `timeout` bounds the whole transfer,
    // `idleTimeout` the time without a received byte (connecting counts as idle).
    double timeout = 0;
    double idleTimeout = 0;
    // A longer body (text or file) fails the request as TooLarge; 0 allows only an empty one.
    uint64_t maxBodyBytes = 16u << 20;
};

struct HttpResponse {
    enum class Failure {
        None,
        Network,   // no answer, a refused address, a transfer cut short, a bad URL
        TimedOut,  // one of the options' time limits ran out
        TooLarge,  // the body passed maxBodyBytes
        Local,     // a local file could not be read or written
    };

    Failure failure = Failure::None;
    // The HTTP status; 200 for a file:// address that was read; 0 when no answer came.
    long status = 0;
    std::string body;  // empty for downloads into a file
    uint64_t bytesReceived = 0;
    std::string error;  // why it failed; empty on success
    int curlCode = 0;   // libcurl's result code (0: the transfer itself went through)

    // Came through with a status from 200 to 206.
    bool isSuccess() const { return failure == Failure::None && status >= 200 && status <= 206; }
};

struct HttpUpload {
    std::string fieldName = "file";
    // Sent as the part's file name; when empty, the base name of filePath.
    std::string fileName;
    // Read whole when the upload starts (a relative name is looked up like any file);
    // when empty, `bytes` are sent instead.
    std::string filePath;
    std::vector<uint8_t> bytes;
    // Plain form fields sent before the file.
    std::vector<std::pair<std::string, std::string>> fields;
};

// HTTP (and file://) transfers on libcurl's multi interface. Nothing blocks: transfers advance
// from a director update entry while any is active, and every callback runs from that entry
// on a frame after the one that started the request, never inside the starting call.
class HttpClient {
  public:
    using Callback = std::function<void(const HttpResponse&)>;
    // bytes so far, total (-1 while the size is unknown).
    using Progress = std::function<void(uint64_t bytes, int64_t total)>;

    static HttpClient& getInstance();

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Every start gives an id above 0; a request that cannot start reports its failure through
    // `done` like any other.
    HttpRequestId get(const std::string& url, Callback done, const HttpOptions& options = {});
    HttpRequestId post(const std::string& url, const std::string& body, Callback done,
                       const HttpOptions& options = {});
    // A multipart form POST carrying the fields and one file part.
    HttpRequestId upload(const std::string& url, const HttpUpload& what, Callback done,
                         const HttpOptions& options = {});
    // Streams the body into `filePath` (an absolute path, replaced), reporting progress each
    // frame that brought bytes. On failure the partial file is removed.
    HttpRequestId download(const std::string& url, const std::string& filePath, Progress progress,
                           Callback done, const HttpOptions& options = {});

    // Drops the request; none of its callbacks runs afterwards. False for an unknown id.
    bool cancel(HttpRequestId id);
    void cancelAll();
    // Started and not yet reported or cancelled.
    bool isActive(HttpRequestId id) const;
    // Requests started and not yet reported or cancelled.
    size_t activeCount() const;

  private:
    struct Impl;
    HttpClient();
    void poll();
    void ensurePolled();

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
