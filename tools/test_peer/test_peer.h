#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "services/net_socket.h"

namespace test_peer {

// One frame as the peer received it.
struct Frame {
    uint16_t number = 0;
    uint8_t flag = 0;
    std::vector<uint8_t> body;
};

// Composes frame bodies in the wire format: BodyWriter().u8(1).text("ok").u16(2).bytes().
class BodyWriter {
  public:
    BodyWriter& u8(uint8_t v) { return be(v, 1); }
    BodyWriter& i8(int8_t v) { return be(static_cast<uint8_t>(v), 1); }
    BodyWriter& u16(uint16_t v) { return be(v, 2); }
    BodyWriter& i16(int16_t v) { return be(static_cast<uint16_t>(v), 2); }
    BodyWriter& u32(uint32_t v) { return be(v, 4); }
    BodyWriter& i32(int32_t v) { return be(static_cast<uint32_t>(v), 4); }
    BodyWriter& i64(int64_t v) { return be(static_cast<uint64_t>(v), 8); }
    BodyWriter& text(std::string_view s);   // u16 length, then the bytes
    BodyWriter& block(std::string_view s);  // u32 length, then the bytes
    BodyWriter& raw(const std::vector<uint8_t>& b);
    const std::vector<uint8_t>& bytes() const { return bytes_; }

  private:
    BodyWriter& be(uint64_t v, int width);
    std::vector<uint8_t> bytes_;
};

// A complete frame: length, number, flag, body.
std::vector<uint8_t> frameBytes(uint16_t number, const std::vector<uint8_t>& body,
                                uint8_t flag = 0);
std::string hex(const std::vector<uint8_t>& bytes);

// A TCP server on 127.0.0.1 speaking the frame format, driven by poll() from the test: no
// threads. It talks to one client at a time; a newly accepted client replaces the current one.
class TestPeer {
  public:
    explicit TestPeer(uint16_t port = 0);  // 0: an ephemeral port
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    bool listening() const { return listener_.valid(); }
    uint16_t port() const { return port_; }

    // Accepts, reads and cuts frames, writes what is queued. Never blocks.
    void poll();
    // Waits until one of `fds` or the peer's own sockets is readable, at most `ms`.
    void waitForActivity(int ms, std::initializer_list<int> fds = {}) const;
    // Polls the peer and runs `clientPoll` until `done` holds; false after `limitMs` of real
    // time (a failure guard, not a timing).
    bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& clientPoll,
                   int clientFd = -1, int limitMs = 5000);

    bool hasClient() const { return client_.valid(); }
    int accepted() const { return accepted_; }
    // Set when the client closed its end (read end of stream).
    bool clientClosed() const { return clientClosed_; }

    const std::vector<Frame>& received() const { return received_; }
    // How many frames of received() scripts have matched or passed over: the next script's
    // expects go on from there, so no request is matched twice. clearReceived() starts it anew.
    size_t matched() const { return matched_; }
    void setMatched(size_t frames) { matched_ = frames; }
    // Every byte received from the clients, frame boundaries included.
    const std::vector<uint8_t>& receivedBytes() const { return receivedBytes_; }
    void clearReceived();
    // Where in received() the current client's frames begin: what comes before it, earlier
    // clients sent.
    size_t firstOfClient() const { return clientFrom_; }
    // Drops what earlier clients sent, so that received() and matched() hold the current
    // client's frames only: a reconnect's script matches nothing of the connection before it.
    void dropEarlierClients();

    void send(uint16_t number, const std::vector<uint8_t>& body, uint8_t flag = 0);
    void sendRaw(const std::vector<uint8_t>& bytes);
    void closeClient();

  private:
    void acceptClients();
    void readClient();
    void writeClient();

    services::net::UniqueFd listener_;
    services::net::UniqueFd client_;
    uint16_t port_ = 0;
    int accepted_ = 0;
    bool clientClosed_ = false;
    std::vector<uint8_t> in_;
    std::vector<uint8_t> out_;
    std::vector<Frame> received_;
    size_t matched_ = 0;
    std::vector<uint8_t> receivedBytes_;
    size_t clientFrom_ = 0;       // the first frame of received_ from the current client
    size_t clientBytesFrom_ = 0;  // and its first byte of receivedBytes_
};

// A listener whose accept queue is full, so a connect to it stays in progress: the way to
// test connect time-outs without a remote host.
class StalledListener {
  public:
    StalledListener();
    uint16_t port() const { return port_; }
    bool ready() const { return ready_; }

  private:
    services::net::UniqueFd listener_;
    services::net::UniqueFd filler_;
    services::net::UniqueFd filler2_;
    uint16_t port_ = 0;
    bool ready_ = false;
};

}  // namespace test_peer
