#pragma once

#include <cstdint>

namespace testing_support {

// A loopback port that refuses every connection for as long as this object lives: a socket
// bound to it that never listens. A port merely closed again may be taken at once by a server
// of another test running beside this one.
class RefusingPort {
  public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    // 0 when no port could be bound.
    uint16_t port() const { return port_; }

  private:
    int v4_ = -1;
    int v6_ = -1;
    uint16_t port_ = 0;
};

}  // namespace testing_support
