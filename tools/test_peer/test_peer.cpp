/*
 * Runs a non-blocking TCP server on the loopback address that a test drives by hand. Each poll
 * moves bytes between the sockets and two buffers and cuts the input into frames, which pile up in
 * a list until they are cleared. Several positions point into that list and into the raw byte log,
 * so whatever removes entries must move those positions along. Output waits in its buffer while
 * there is no client or the socket is full. A second, smaller listener fills its own accept queue
 * so that further connects hang.
 */
#include "test_peer/test_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/core/log.h"

namespace test_peer {
namespace {

// 8 MiB, compared with the length field of a frame, which also counts the number and the flag.
constexpr size_t kMaxFrameBody = size_t{8} << 20;

sockaddr_in loopback(uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Returns an invalid descriptor on failure and then leaves `bound` as it was.
services::net::UniqueFd listenOn(uint16_t port, int backlog, uint16_t& bound) {
    services::net::UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!fd.valid()) return fd;
    // Lets a fixed port be bound again while connections of an earlier run are still in TIME_WAIT.
    const int one = 1;
    ::setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in a = loopback(port);
    socklen_t len = sizeof(a);
    if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 ||
        ::listen(fd.get(), backlog) != 0 ||
        ::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        engine::logError("test peer: cannot listen on port %u: %s", port, std::strerror(errno));
        return {};
    }
    // getsockname() has overwritten `a`, so for port 0 this is the port the system picked.
    bound = ntohs(a.sin_port);
    return fd;
}

}  // namespace

// Writes the lowest `width` bytes, highest first: 0x0102 with width 2 shifts by 8, then by 0, and
// gives 01 02. `shift` must be signed, as the loop ends when it falls below 0.
BodyWriter& BodyWriter::be(uint64_t v, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes_.push_back(static_cast<uint8_t>(v >> shift));
    return *this;
}

// The caller keeps the text within 65535 bytes, the most the u16 length can state; the script
// encoder checks this beforehand.
BodyWriter& BodyWriter::text(std::string_view s) {
    u16(static_cast<uint16_t>(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
}

BodyWriter& BodyWriter::block(std::string_view s) {
    u32(static_cast<uint32_t>(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
}

BodyWriter& BodyWriter::raw(const std::vector<uint8_t>& b) {
    bytes_.insert(bytes_.end(), b.begin(), b.end());
    return *this;
}

std::vector<uint8_t> frameBytes(uint16_t number, const std::vector<uint8_t>& body, uint8_t flag) {
    BodyWriter w;
    // The length counts what follows it: 2 bytes of number, 1 of flag and the body. A body of 2
    // bytes gives a length of 5 and 9 bytes in all.
    w.u32(static_cast<uint32_t>(body.size() + 3)).u16(number).u8(flag).raw(body);
    return w.bytes();
}

std::string hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TestPeer::TestPeer(uint16_t port) {
    listener_ = listenOn(port, 8, port_);
}

void TestPeer::poll() {
    readClient();  // what the current client sent before a new one replaces it
    acceptClients();
    writeClient();
    // A client accepted just now may have sent its first frames already; this picks them up in the
    // same poll.
    readClient();
}

void TestPeer::acceptClients() {
    if (!listener_.valid()) return;
    // Empties the accept queue, so if several clients are waiting, the last one stays.
    for (;;) {
        services::net::UniqueFd fd(
            ::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!fd.valid()) return;
        // Without this, small frames could be held back until earlier ones are acknowledged.
        const int one = 1;
        ::setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        client_ = std::move(fd);
        clientClosed_ = false;
        in_.clear();  // a partial frame of the previous client; queued output goes to the new one
        // Both marks are taken at the same moment, so they name the same boundary in the frame
        // list and in the byte log.
        clientFrom_ = received_.size();
        clientBytesFrom_ = receivedBytes_.size();
        ++accepted_;
    }
}

void TestPeer::readClient() {
    if (!client_.valid()) return;
    uint8_t chunk[16 * 1024];
    for (;;) {
        const ssize_t n = ::recv(client_.get(), chunk, sizeof(chunk), 0);
        if (n > 0) {
            in_.insert(in_.end(), chunk, chunk + n);
            receivedBytes_.insert(receivedBytes_.end(), chunk, chunk + n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // Reached at the end of the stream and on a real error. Bytes read before it are still in
        // in_ and are cut into frames below.
        clientClosed_ = true;
        client_.reset();
        break;
    }
    size_t off = 0;
    while (in_.size() - off >= 4) {
        const uint32_t length = (uint32_t{in_[off]} << 24) | (uint32_t{in_[off + 1]} << 16) |
                                (uint32_t{in_[off + 2]} << 8) | in_[off + 3];
        // Less than 3 cannot hold the number and the flag. closeClient() empties in_, so the
        // method must return here: the erase at the end would reach past the emptied buffer.
        // Frames cut before this one stay in received_.
        if (length < 3 || length > kMaxFrameBody) {
            engine::logError("test peer: frame length %u out of range; closing the client", length);
            closeClient();
            return;
        }
        // The rest of the frame is still on its way; its start stays in in_ for the next read.
        if (in_.size() - off - 4 < length) break;
        const uint8_t* f = in_.data() + off + 4;
        received_.push_back(
            Frame{static_cast<uint16_t>((f[0] << 8) | f[1]), f[2], {f + 3, f + length}});
        // Frames are removed together after the loop, so the buffer is not shifted once per frame.
        off += 4 + length;
    }
    in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(off));
}

void TestPeer::writeClient() {
    size_t done = 0;
    while (client_.valid() && done < out_.size()) {
        // send() may take just a part, so `done` counts what went out and the rest stays queued.
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the test.
        const ssize_t n =
            ::send(client_.get(), out_.data() + done, out_.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        clientClosed_ = true;
        client_.reset();
    }
    out_.erase(out_.begin(), out_.begin() + static_cast<std::ptrdiff_t>(done));
}

void TestPeer::waitForActivity(int ms, std::initializer_list<int> fds) const {
    std::vector<pollfd> set;
    for (const int fd : {listener_.get(), client_.get()}) {
        if (fd >= 0) set.push_back({fd, POLLIN, 0});
    }
    for (const int fd : fds) {
        if (fd >= 0) set.push_back({fd, POLLIN, 0});
    }
    // With nothing to watch it returns at once instead of sleeping for `ms`.
    if (set.empty()) return;
    ::poll(set.data(), set.size(), ms);
}

bool TestPeer::pumpUntil(const std::function<bool()>& done, const std::function<void()>& clientPoll,
                         int clientFd, int limitMs) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        // Polled before and after the client's turn: first to hand over what is queued, then to
        // collect what the client has just written, so `done` sees it in the same round. `done` is
        // tested before the limit, so at least one full round runs.
        poll();
        if (clientPoll) clientPoll();
        poll();
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= limit) return false;
        // Waits 20 ms at most, so a condition that depends on time and not on a socket is tested
        // again soon.
        waitForActivity(20, {clientFd});
    }
}

void TestPeer::clearReceived() {
    received_.clear();
    receivedBytes_.clear();
    matched_ = 0;
    clientFrom_ = 0;
    clientBytesFrom_ = 0;
}

void TestPeer::dropEarlierClients() {
    received_.erase(received_.begin(),
                    received_.begin() + static_cast<std::ptrdiff_t>(clientFrom_));
    receivedBytes_.erase(receivedBytes_.begin(),
                         receivedBytes_.begin() + static_cast<std::ptrdiff_t>(clientBytesFrom_));
    // Moves the position along with the frames: with 3 frames dropped, 5 becomes 2. A position of
    // 2 becomes 0, as an unsigned subtraction would wrap round.
    matched_ = matched_ > clientFrom_ ? matched_ - clientFrom_ : 0;
    clientFrom_ = 0;
    clientBytesFrom_ = 0;
}

void TestPeer::send(uint16_t number, const std::vector<uint8_t>& body, uint8_t flag) {
    sendRaw(frameBytes(number, body, flag));
}

// Adds no framing, so broken or partial frames can be sent. It tries to write at once and leaves
// the rest to later polls.
void TestPeer::sendRaw(const std::vector<uint8_t>& bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    writeClient();
}

// Drops queued output too, so nothing meant for this client reaches the next. clientClosed_ is
// left alone, as the peer did the closing here.
void TestPeer::closeClient() {
    client_.reset();
    in_.clear();
    out_.clear();
}

StalledListener::StalledListener() {
    // A backlog of 1 holds two finished connections; with both taken, later SYNs are dropped.
    listener_ = listenOn(0, 1, port_);
    if (!listener_.valid()) return;
    services::net::UniqueFd fillers[2];
    for (auto& f : fillers) {
        f.reset(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        const sockaddr_in a = loopback(port_);
        if (!f.valid() ||
            (::connect(f.get(), reinterpret_cast<const sockaddr*>(&a), sizeof(a)) != 0 &&
             errno != EINPROGRESS)) {
            return;
        }
        // A non-blocking connect turns writable when it ends, whether it succeeded or not, so the
        // pending error has to be read as well.
        pollfd p{f.get(), POLLOUT, 0};
        if (::poll(&p, 1, 2000) != 1 || services::net::pendingError(f.get()) != 0) return;
    }
    // Kept open for the life of the object, since nothing accepts them and they must go on filling
    // the queue. On an early return above, ready_ stays false.
    filler_ = std::move(fillers[0]);
    filler2_ = std::move(fillers[1]);
    ready_ = true;
}

}  // namespace test_peer
