#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scheduler.h"

namespace testing_support {

// A small scriptable HTTP/1.1 server on 127.0.0.1 with a port of its own, for tests that need
// a real peer. It runs on the test's thread: poll() serves without blocking, and the server
// polls itself on every director frame (before the engine's transfers) from the first url() or
// route() call after a director reset, so stepping the director drives both ends.
//
// Every answer closes its connection. An unknown path gets 404.
class HttpTestServer {
  public:
    struct Route {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        std::vector<std::string> headers;  // extra "Name: value" lines
        // Without a length the body ends when the connection closes (size unknown to the client).
        bool sendLength = true;
        // Close the connection after this many body bytes; the length still names the whole.
        size_t cutAfter = std::string::npos;
        // The body goes out in this many pieces with `pause` real seconds between them; the
        // pauses together are held to one second at most.
        int pieces = 1;
        double pause = 0;
        // Read the request and never answer.
        bool hang = false;
    };

    struct Request {
        std::string method;
        std::string target;  // as sent, query included
        std::string path;    // without the query
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        // The first header of that name (any case), or "".
        std::string header(const std::string& name) const;
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path);

    void route(const std::string& path, Route r);
    void serve(const std::string& path, std::string body, int status = 200);
    // The file is read now; later changes to it are not seen.
    void serveFile(const std::string& path, const std::filesystem::path& file, int status = 200);
    // A bare status (304, 500, ...) with an empty body.
    void answer(const std::string& path, int status);
    void slow(const std::string& path, std::string body, int pieces, double pause);
    void cut(const std::string& path, std::string body, size_t bytesBeforeClose);
    void hang(const std::string& path);

    // Complete requests seen for the path (the query does not count).
    int requestCount(const std::string& path) const;
    const std::vector<Request>& requests() const { return requests_; }
    // Connections accepted and not yet closed.
    size_t openConnections() const { return connections_.size(); }

    void poll();

  private:
    struct Connection;
    void ensureAttached();
    void serveConnection(Connection& c);
    bool readRequest(Connection& c);
    void startAnswer(Connection& c, const Request& request);

    int listenFd_ = -1;
    uint16_t port_ = 0;
    std::map<std::string, Route> routes_;
    std::vector<Request> requests_;
    std::vector<std::unique_ptr<Connection>> connections_;
    engine::ScheduleId entry_ = 0;
};

}  // namespace testing_support
