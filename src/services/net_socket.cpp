/*
 * Turns host names into socket addresses and wraps a few descriptor calls. Numeric hosts resolve
 * at once through resolveNumeric; names go through Resolver, where start() hands a heap-held
 * Request to glibc, poll() collects the result, and cancel() drops it. Since glibc keeps pointers
 * into a running Request, one that cannot be cancelled moves to a process-wide list, which the
 * next start() sweeps. Both routes share tcpHints and addressesOf, so they yield addresses of the
 * same form.
 */
#include "services/net_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/core/log.h"

namespace services::net {

void UniqueFd::reset(int fd) {
    // -1 marks an empty holder, so only a real descriptor is closed.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

namespace {

addrinfo tcpHints(int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    // The port is passed as decimal text such as "443", so no service name has to be looked up.
    hints.ai_flags = AI_NUMERICSERV | flags;
    return hints;
}

std::vector<Address> addressesOf(const addrinfo* list) {
    std::vector<Address> out;
    for (const addrinfo* ai = list; ai != nullptr; ai = ai->ai_next) {
        // An address larger than the storage would overrun the copy below, so it is skipped.
        if (ai->ai_addrlen > sizeof(sockaddr_storage)) continue;
        Address a;
        std::memcpy(&a.storage, ai->ai_addr, ai->ai_addrlen);
        a.length = ai->ai_addrlen;
        a.family = ai->ai_family;
        out.push_back(a);
    }
    return out;
}

}  // namespace

std::vector<Address> resolveNumeric(const std::string& host, uint16_t port) {
    if (host.empty()) return {};
    // AI_NUMERICHOST: never asks the name service, so never blocks.
    const addrinfo hints = tcpHints(AI_NUMERICHOST);
    const std::string service = std::to_string(port);
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &list) != 0) return {};
    std::vector<Address> out = addressesOf(list);
    ::freeaddrinfo(list);
    return out;
}

// The library writes into the control block until the lookup ends, so it lives on its own and
// outlives an abandoned lookup until the library lets go of it.
struct Resolver::Request {
    std::string host;
    std::string service;
    addrinfo hints{};
    gaicb cb{};

    ~Request() {
        if (cb.ar_result != nullptr) ::freeaddrinfo(cb.ar_result);
    }
    bool finished() { return ::gai_error(&cb) != EAI_INPROGRESS; }
};

namespace {

// Lookups abandoned while the library still held them; dropped once it has finished with them.
std::vector<std::unique_ptr<Resolver::Request>>& abandoned() {
    static std::vector<std::unique_ptr<Resolver::Request>> list;
    return list;
}

void reapAbandoned() {
    auto& list = abandoned();
    std::erase_if(list, [](const std::unique_ptr<Resolver::Request>& r) { return r->finished(); });
}

}  // namespace

Resolver::Resolver() = default;

Resolver::~Resolver() {
    cancel();
}

bool Resolver::start(const std::string& host, uint16_t port) {
    // One lookup at a time: an earlier one is given up before its slot is reused.
    cancel();
    reapAbandoned();
    if (host.empty()) {
        engine::logError("net: no host to connect to");
        return false;
    }
    auto r = std::make_unique<Request>();
    r->host = host;
    r->service = std::to_string(port);
    r->hints = tcpHints(0);
    // The control block points into r's own strings and hints, so these must not change or move
    // while the lookup runs; moving the unique_ptr leaves them in place.
    r->cb.ar_name = r->host.c_str();
    r->cb.ar_service = r->service.c_str();
    r->cb.ar_request = &r->hints;
    gaicb* list[] = {&r->cb};
    const int rc = ::getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr);
    if (rc != 0) {
        engine::logError("net: cannot start resolving '%s': %s", host.c_str(), ::gai_strerror(rc));
        return false;
    }
    request_ = std::move(r);
    return true;
}

Resolver::Status Resolver::poll(std::vector<Address>& out) {
    if (!request_) return Status::Idle;
    const int rc = ::gai_error(&request_->cb);
    if (rc == EAI_INPROGRESS) return Status::Pending;
    // Taking the request out frees it on each return below, and the next poll() reports Idle.
    const std::unique_ptr<Request> r = std::move(request_);
    if (rc != 0) {
        engine::logError("net: cannot resolve '%s': %s", r->host.c_str(), ::gai_strerror(rc));
        return Status::Failed;
    }
    out = addressesOf(r->cb.ar_result);
    if (out.empty()) {
        engine::logError("net: '%s' has no usable address", r->host.c_str());
        return Status::Failed;
    }
    return Status::Done;
}

void Resolver::cancel() {
    if (!request_) return;
    std::unique_ptr<Request> r = std::move(request_);
    // The lookup may end between the two calls, so a refused cancel is checked again; only a
    // request still in progress has to be kept alive.
    if (::gai_cancel(&r->cb) == EAI_NOTCANCELED && !r->finished())
        abandoned().push_back(std::move(r));
}

bool setNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    // The flags already set are read first and kept, since F_SETFL replaces the whole set.
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

int pendingError(int fd) {
    int err = 0;
    socklen_t len = sizeof(err);
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return errno;
    return err;
}

std::string describe(const Address& address) {
    char text[INET6_ADDRSTRLEN] = "?";
    uint16_t port = 0;
    if (address.family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address.storage);
        ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text));
        port = ntohs(in->sin_port);
        return std::string(text) + ":" + std::to_string(port);
    }
    if (address.family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&address.storage);
        ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof(text));
        port = ntohs(in6->sin6_port);
    }
    // IPv6 is bracketed to set its colons apart from the port, as in "[::1]:80"; another family
    // gives "[?]:0".
    return std::string("[").append(text).append("]:").append(std::to_string(port));
}

}  // namespace services::net
