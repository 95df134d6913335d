#pragma once

#include <sys/socket.h>

#include <cstdint>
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

// Resolves a numeric address or a host name for a TCP connection; empty on failure (logged).
std::vector<Address> resolve(const std::string& host, uint16_t port);
bool setNonBlocking(int fd);
// The socket's pending error (SO_ERROR), or errno when it cannot be read.
int pendingError(int fd);
std::string describe(const Address& address);

}  // namespace services::net
