/*
 * Each poll() accepts the waiting peers, then moves every connection on as far as its socket
 * allows and drops those marked done. A connection first gathers bytes in readRequest() until head
 * and body are whole; startAnswer() then turns the matching route into a head and body pieces,
 * which serveConnection() sends, with their pauses, over as many polls as it takes. All progress
 * is kept in the Connection, so no call waits for a peer. A route is looked up once its request is
 * complete, so it must be set before then.
 */
#include "support/http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/director.h"

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

// Head and body together may take 64 MiB (64 x 1,048,576 bytes); a connection that sends more is
// closed without an answer.
constexpr size_t kMaxRequest = 64u << 20;

std::string lower(std::string s) {
    // The unsigned char matters: tolower() is undefined for negative values other than EOF, which
    // a plain char above 127 can be.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 206:
            return "Partial Content";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        // An unlisted status, say 418, still goes out with its own number; only the phrase is
        // generic.
        default:
            return "Status";
    }
}

// HTTP gives 1xx, 204 and 304 answers no body, so a client would not take bytes after such a head
// as part of it.
bool statusHasBody(int status) {
    return status != 204 && status != 304 && !(status >= 100 && status < 200);
}

}  // namespace

// The state of one exchange between polls. It owns its socket, so erasing it from connections_ is
// what closes the connection.
struct HttpTestServer::Connection {
    int fd = -1;
    std::string in;
    bool answering = false;
    bool hanging = false;
    bool sentContinue = false;
    std::string out;
    size_t outPos = 0;
    std::vector<std::string> pieces;  // body pieces still to send
    size_t nextPiece = 0;
    Clock::duration pause{};
    Clock::time_point nextAt{};
    bool done = false;  // everything is sent (or the peer left): close

    ~Connection() {
        if (fd >= 0) ::close(fd);
    }
};

std::string HttpTestServer::Request::header(const std::string& name) const {
    const std::string want = lower(name);
    for (const auto& [k, v] : headers) {
        if (lower(k) == want) return v;
    }
    return {};
}

HttpTestServer::HttpTestServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("HttpTestServer: no socket");
    const int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, so servers running side by side do not clash.
    addr.sin_port = 0;
    // The destructor does not run when the constructor throws, so the socket is closed by hand on
    // this path.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 64) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("HttpTestServer: cannot listen on loopback");
    }
    // The kernel's choice of port has to be read back from the socket; it comes in network byte
    // order.
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
}

HttpTestServer::~HttpTestServer() {
    auto& scheduler = engine::Director::getInstance().getScheduler();
    // The scheduled callback holds `this`, so it must go before the server does. A director reset
    // may have dropped the entry already, hence the check.
    if (entry_ != 0 && scheduler.isScheduled(entry_)) scheduler.unschedule(entry_);
    connections_.clear();
    if (listenFd_ >= 0) ::close(listenFd_);
}

void HttpTestServer::ensureAttached() {
    auto& scheduler = engine::Director::getInstance().getScheduler();
    if (entry_ != 0 && scheduler.isScheduled(entry_)) return;
    entry_ = scheduler.scheduleUpdate([this](double) { poll(); }, this,
                                      engine::Scheduler::kPrioritySystem + 1);
}

std::string HttpTestServer::url(const std::string& path) {
    ensureAttached();
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpTestServer::route(const std::string& path, Route r) {
    ensureAttached();
    routes_[path] = std::move(r);
}

void HttpTestServer::serve(const std::string& path, std::string body, int status) {
    Route r;
    r.status = status;
    r.body = std::move(body);
    route(path, std::move(r));
}

void HttpTestServer::serveFile(const std::string& path, const std::filesystem::path& file,
                               int status) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("HttpTestServer: cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    serve(path, bytes.str(), status);
}

void HttpTestServer::answer(const std::string& path, int status) {
    serve(path, "", status);
}

void HttpTestServer::slow(const std::string& path, std::string body, int pieces, double pause) {
    Route r;
    r.body = std::move(body);
    r.pieces = pieces;
    r.pause = pause;
    route(path, std::move(r));
}

void HttpTestServer::cut(const std::string& path, std::string body, size_t bytesBeforeClose) {
    Route r;
    r.body = std::move(body);
    r.cutAfter = bytesBeforeClose;
    route(path, std::move(r));
}

void HttpTestServer::hang(const std::string& path) {
    Route r;
    r.hang = true;
    route(path, std::move(r));
}

int HttpTestServer::requestCount(const std::string& path) const {
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                          [&path](const Request& r) { return r.path == path; }));
}

void HttpTestServer::poll() {
    while (true) {
        // The flags are given again because an accepted socket does not inherit non-blocking mode
        // on Linux. The first failure, normally an empty queue, ends the loop.
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) break;
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        connections_.push_back(std::move(c));
    }
    for (auto& c : connections_)
        serveConnection(*c);
    // Finished connections are only marked during the loop above; erasing them there would
    // invalidate its iterators.
    std::erase_if(connections_, [](const std::unique_ptr<Connection>& c) { return c->done; });
}

void HttpTestServer::serveConnection(Connection& c) {
    if (!c.answering) {
        if (!readRequest(c)) return;
    } else {
        // Notice a peer that went away; anything else it sends is ignored.
        char buf[4096];
        const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
        // A close seen here ends only a hanging connection: a peer that shut just its sending side
        // can still read an answer under way, and for one wholly gone send() reports the error.
        if (n == 0 && c.hanging) {
            c.done = true;
            return;
        }
    }
    if (c.hanging) return;
    while (true) {
        while (c.outPos < c.out.size()) {
            // MSG_NOSIGNAL turns a write to a departed peer into an error return; SIGPIPE would by
            // default end the whole test process.
            const ssize_t n =
                ::send(c.fd, c.out.data() + c.outPos, c.out.size() - c.outPos, MSG_NOSIGNAL);
            if (n < 0) {
                // A full socket buffer is no failure: outPos keeps the place and the next poll
                // goes on from there.
                if (errno != EAGAIN && errno != EWOULDBLOCK) c.done = true;
                return;
            }
            c.outPos += static_cast<size_t>(n);
        }
        // Closing after the last piece also marks the end of a body sent without a length.
        if (c.nextPiece >= c.pieces.size()) {
            c.done = true;
            return;
        }
        // This is the real clock, not the director's time, so many quick frames may pass before a
        // piece is due.
        if (Clock::now() < c.nextAt) return;
        c.out = c.pieces[c.nextPiece++];
        c.outPos = 0;
        c.nextAt = Clock::now() + c.pause;
    }
}

bool HttpTestServer::readRequest(Connection& c) {
    char buf[16384];
    while (true) {
        const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
        if (n == 0) {
            c.done = true;
            return false;
        }
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            c.done = true;
            return false;
        }
        c.in.append(buf, static_cast<size_t>(n));
        if (c.in.size() > kMaxRequest) {
            c.done = true;
            return false;
        }
    }
    // Until the request is whole, each poll parses it again from the start of `in`; nothing is
    // recorded before that, so a request counts once.
    const size_t headEnd = c.in.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;

    Request r;
    std::istringstream head(c.in.substr(0, headEnd));
    std::string line;
    std::getline(head, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream first(line);
    first >> r.method >> r.target;
    // Without a '?' find() gives npos and the whole target is the path; "/a?b=1" gives "/a".
    r.path = r.target.substr(0, r.target.find('?'));
    while (std::getline(head, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        r.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    const std::string lengthText = r.header("Content-Length");
    const size_t length = lengthText.empty() ? 0 : std::stoul(lengthText);
    // The 4 is the blank line that ends the head: with the head ending at byte 120 and a length of
    // 10, 134 bytes are needed.
    if (c.in.size() < headEnd + 4 + length) {
        // A client that sends this header may hold its body back until told to go on. The flag
        // keeps later polls from repeating the interim answer.
        if (!c.sentContinue && lower(r.header("Expect")) == "100-continue") {
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            ::send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
            c.sentContinue = true;
        }
        return false;
    }
    r.body = c.in.substr(headEnd + 4, length);
    requests_.push_back(r);
    startAnswer(c, r);
    return true;
}

void HttpTestServer::startAnswer(Connection& c, const Request& request) {
    c.answering = true;
    const auto it = routes_.find(request.path);
    Route r;
    if (it != routes_.end()) {
        // The route is copied, so changing it later does not alter an answer already begun.
        r = it->second;
    } else {
        r.status = 404;
        r.body = "no route for " + request.path;
        r.contentType = "text/plain";
    }
    if (r.hang) {
        c.hanging = true;
        return;
    }
    const bool hasBody = statusHasBody(r.status) && request.method != "HEAD";
    std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) + "\r\n";
    if (hasBody) head += "Content-Type: " + r.contentType + "\r\n";
    // The length is taken before any cut, and for HEAD too: a 100-byte body cut after 40 still
    // announces 100, which lets the client notice the loss.
    if (r.sendLength) head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    head += "Connection: close\r\n";
    for (const std::string& h : r.headers)
        head += h + "\r\n";
    head += "\r\n";
    c.out = std::move(head);
    c.outPos = 0;

    std::string body = hasBody ? r.body : std::string();
    if (r.cutAfter < body.size()) body.resize(r.cutAfter);
    const int pieces = std::max(1, r.pieces);
    double pause = std::max(0.0, r.pause);
    // There is one pause fewer than pieces: 5 pieces with 1 second asked get 0.25 each, 1 second
    // in all.
    if (pieces > 1) pause = std::min(pause, 1.0 / (pieces - 1));
    // Rounded up so that no more pieces come out than asked: 10 bytes in 4 pieces go as 3, 3, 3
    // and 1. A short body may give fewer.
    const size_t step = (body.size() + pieces - 1) / pieces;
    for (size_t at = 0; at < body.size(); at += std::max<size_t>(step, 1))
        c.pieces.push_back(body.substr(at, step));
    if (!c.pieces.empty()) {
        // The first piece goes with the head; the rest after their pauses.
        c.out += c.pieces.front();
        c.nextPiece = 1;
    }
    c.pause = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pause));
    c.nextAt = Clock::now() + c.pause;
}

}  // namespace testing_support
