/*
 * Binds a TCP socket to a loopback port and never calls listen on it, so a connect there is
 * refused while the object keeps the descriptor open.
 */
#include "support/refusing_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

RefusingPort::RefusingPort() {
    v4_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (v4_ < 0) return;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // sin_port is still zero here, so bind lets the kernel pick a free port, and getsockname
    // writes that number back into a.
    if (::bind(v4_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(v4_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return;
    port_ = ntohs(a.sin_port);
    // "localhost" may also name ::1: hold the same port there, where the machine has it.
    v6_ = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (v6_ < 0) return;
    const int only = 1;
    ::setsockopt(v6_, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
    sockaddr_in6 b{};
    b.sin6_family = AF_INET6;
    b.sin6_addr = in6addr_loopback;
    // The result is dropped on purpose: without ::1, port_ still holds for IPv4.
    b.sin6_port = htons(port_);
    (void)::bind(v6_, reinterpret_cast<sockaddr*>(&b), sizeof b);
}

RefusingPort::~RefusingPort() {
    if (v4_ >= 0) ::close(v4_);
    if (v6_ >= 0) ::close(v6_);
}

}  // namespace testing_support
