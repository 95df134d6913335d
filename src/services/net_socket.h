#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace services::net {

// Owns one file descriptor; closes it on destruction.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& o) noexcept : fd_(o.release()) {}
    UniqueFd& operator=(UniqueFd&& o) noexcept {
        if (this != &o) reset(o.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1);

  private:
    int fd_ = -1;
};

struct Address {
    sockaddr_storage storage{};
    socklen_t length = 0;
    int family = 0;
};

// The addresses of a numeric host for a TCP connection, at once and without the name
// service; empty for a host name (Resolver looks those up).
std::vector<Address> resolveNumeric(const std::string& host, uint16_t port);

// Resolves a host name without blocking the caller: start() hands the name to the C library's
// asynchronous lookup (getaddrinfo_a), poll() asks once whether it has finished. The library
// may run the lookup on a helper thread of its own; none of our code runs there.
class Resolver {
  public:
    enum class Status { Idle, Pending, Done, Failed };
    Resolver();
    ~Resolver();  // abandons a pending lookup
    Resolver(const Resolver&) = delete;
    Resolver& operator=(const Resolver&) = delete;

    // False when the lookup cannot even start (logged).
    bool start(const std::string& host, uint16_t port);
    // Never blocks. Done: the addresses are in `out`; Failed: logged.
    Status poll(std::vector<Address>& out);
    void cancel();
    bool pending() const { return request_ != nullptr; }

    struct Request;

  private:
    std::unique_ptr<Request> request_;
};
bool setNonBlocking(int fd);
// The socket's pending error (SO_ERROR), or errno when it cannot be read.
int pendingError(int fd);
std::string describe(const Address& address);

}  // namespace services::net
