/*
 * Runs the client's one TCP connection to the game server from the frame loop, with non-blocking
 * sockets. A scheduled poll drives the connect, flushes queued frames, reads bytes into a buffer,
 * cuts them into length-prefixed frames, decodes each and delivers it to the bindings of its
 * number. Closing empties the buffers and sets the connection id to 0, so code that has called out
 * to handlers compares ids to learn whether its connection still stands. On the way the frames of
 * a fight can be kept, and a replay feeds them through the same decoding and delivery.
 */
#include "services/game_net.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <exception>
#include <unordered_map>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "services/net_socket.h"

namespace services {
namespace {

// A frame is a four-byte big-endian length, a two-byte number, one flag byte and the body. The
// length counts all but itself: a body of 5 bytes gives length 8 and 12 bytes in all.
constexpr size_t kNetLengthField = 4;
constexpr size_t kFrameHeader = 3;  // number and flag
// Bounds one poll's reading, so a flooding peer cannot hold the frame loop.
constexpr size_t kReadBudget = 2 * GameNet::kMaxFrameBody;

// Big-endian, so the bytes 0, 0, 1, 2 give 258. The caller makes sure four bytes are there.
uint32_t be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

double engineNow() {
    return engine::Director::getInstance().getTime();
}

// One handler of a message number. Delivery snapshots share it, so live tells a walk in progress
// that the binding was taken off meanwhile. The function has its own shared pointer so that it can
// be swapped while the old one is still running.
struct Binding {
    std::string name;
    std::shared_ptr<const GameNet::Handler> fn;
    bool live = true;
};

// One frame of a fight as it came: its number, its time after the fight's start, its body.
struct KeptFrame {
    uint32_t number = 0;
    double at = 0;
    std::vector<uint8_t> body;
};

// Counts the record itself too, so that many frames with empty bodies also reach the bound.
size_t keptCost(size_t bodySize) {
    return sizeof(KeptFrame) + bodySize;
}

}  // namespace

// The members from fd to outBytes serve one connection, and closeConnection resets or disarms
// them. Host, port and timeout outlive it, so that restartNetManager can connect again.
struct GameNet::Impl {
    std::string host;
    uint16_t port = 0;
    int timeoutMs = 0;
    // Counts up from one connection to the next, so that an id kept from an earlier connection
    // does not match a later one.
    int lastId = 0;

    net::UniqueFd fd;
    // A host name is looked up across frames; a numeric host needs no lookup.
    net::Resolver resolver;
    std::vector<net::Address> addresses;
    size_t nextAddress = 0;
    int connectError = 0;  // a connect that failed at once, reported on the next poll
    bool hasDeadline = false;
    double deadline = 0;

    // Received bytes not yet cut into frames; they may end in the middle of one.
    std::vector<uint8_t> in;
    std::deque<std::vector<uint8_t>> out;
    // How much of the front frame the socket has already taken.
    size_t outOffset = 0;
    size_t outBytes = 0;  // queued and not yet taken by the socket

    // Shared so that a delivery can walk a snapshot while handlers change the bindings.
    std::unordered_map<uint32_t, std::vector<std::shared_ptr<Binding>>> bindings;
    Decoder decoder;
    ErrorHook errorHook;
    SendGate sendGate;
    MessageGate messageGate;
    DeliveryWatch deliveryWatch;
    std::function<void(State)> listener;

    bool synced = false;
    double serverBase = 0;
    double engineAtSync = 0;

    engine::ScheduleId pollEntry = 0;
    bool stopped = false;
    bool polling = false;

    // The fight being kept (open from its start to its result) and the last whole one.
    BattleFrames battleFrames;
    bool recording = false;
    bool recordCut = false;  // passed the bound: nothing of this fight is kept
    double recordStart = 0;
    size_t recordBytes = 0;
    std::vector<KeptFrame> record;
    std::vector<KeptFrame> lastBattle;

    bool replaying = false;
    // Index in lastBattle of the next frame to deliver.
    size_t replayNext = 0;
    double replayStart = 0;
    engine::ScheduleId replayEntry = 0;
};

namespace {

void reportError(const GameNet::ErrorHook& hook, const std::string& what,
                 const std::string& where) {
    if (!hook) {
        engine::logError("GameNet: %s in %s", what.c_str(), where.c_str());
        return;
    }
    try {
        // A copy, since the hook may replace itself while it runs. A hook that throws is only
        // logged, so that the delivery or state change that reported the error can go on.
        const GameNet::ErrorHook call = hook;
        call(what, where);
    } catch (...) {
        engine::logError("GameNet: the error hook threw while reporting '%s' in %s", what.c_str(),
                         where.c_str());
    }
}

}  // namespace

GameNet& GameNet::getInstance() {
    static GameNet instance;
    return instance;
}

GameNet::GameNet() : impl_(std::make_unique<Impl>()) {
    ensurePolled();
    // The director clears the scheduler after its hooks run, so the poll entry is made again
    // when the next connection starts.
    engine::Director::getInstance().addResetHook("GameNet", [this] {
        impl_->listener = nullptr;
        closeConnection(false);
        // The decoder, the error hook, the gates, the delivery watch and the battle callbacks are
        // not touched here and outlast a reset.
        impl_->bindings.clear();
        impl_->synced = false;
        impl_->stopped = false;
        impl_->host.clear();
        impl_->port = 0;
        impl_->timeoutMs = 0;
        // Zero makes ensurePolled schedule a new entry without asking about the old id.
        impl_->pollEntry = 0;
        // The scheduler entry goes with the reset; nothing of this run's battles is kept.
        impl_->replaying = false;
        impl_->replayEntry = 0;
        dropBattleRecord();
        impl_->lastBattle.clear();
        impl_->lastBattle.shrink_to_fit();
    });
}

GameNet::~GameNet() = default;

// Can be called repeatedly: an entry the scheduler still knows is kept, so a frame does not poll
// twice.
void GameNet::ensurePolled() {
    auto& scheduler = engine::Director::getInstance().getScheduler();
    if (impl_->pollEntry != 0 && scheduler.isScheduled(impl_->pollEntry)) return;
    impl_->pollEntry = scheduler.scheduleUpdate([this](double) { poll(); }, this,
                                                engine::Scheduler::kPrioritySystem + 1);
}

// ---- connection

void GameNet::setServerAddress(const std::string& host, uint16_t port) {
    impl_->host = host;
    impl_->port = port;
}

// Starts an attempt and returns without waiting. True means only that the attempt has begun; its
// outcome reaches the state listener later, from poll.
bool GameNet::AsyncConnectLoginServer(int timeoutMs) {
    Impl& m = *impl_;
    if (m.stopped) {
        engine::logError("GameNet: the net manager is stopped; restartNetManager first");
        return false;
    }
    // An existing connection is given up here, before the address is checked, so it is gone even
    // when the call then returns false.
    if (state_ != State::Disconnected) closeConnection(true);
    if (m.host.empty() || m.port == 0) {
        engine::logError("GameNet: no server address to connect to");
        return false;
    }
    std::vector<net::Address> addresses = net::resolveNumeric(m.host, m.port);
    // A host that is not numeric yields no address and goes to the resolver; until that is done
    // there is no socket.
    const bool lookUp = addresses.empty();
    if (lookUp && !m.resolver.start(m.host, m.port)) return false;  // logged

    m.addresses = std::move(addresses);
    m.nextAddress = 0;
    m.timeoutMs = timeoutMs;
    // Zero or less means no deadline. With 5000 ms at engine time 12 the deadline is 17, and it
    // covers the lookup and all addresses together.
    m.hasDeadline = timeoutMs > 0;
    m.deadline = engineNow() + timeoutMs / 1000.0;
    m.in.clear();
    m.out.clear();
    m.outOffset = 0;
    m.outBytes = 0;
    connectionId_ = ++m.lastId;
    ensurePolled();
    // If each address fails at once, fd stays invalid and connectError holds the reason. The next
    // poll reports it, so the listener hears Connecting before Disconnected.
    if (!lookUp) startNextAddress();
    setState(State::Connecting);
    return true;
}

// Begins a connect to the next address that allows one, closing the previous socket first. When
// the addresses run out, fd is left invalid, which pollConnecting takes as failure.
void GameNet::startNextAddress() {
    Impl& m = *impl_;
    m.fd.reset();
    while (m.nextAddress < m.addresses.size()) {
        const net::Address& a = m.addresses[m.nextAddress++];
        net::UniqueFd fd(::socket(a.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (!fd.valid()) {
            m.connectError = errno;
            continue;
        }
        // Turns off Nagle's algorithm, so that a short request need not wait for the
        // acknowledgement of earlier data.
        const int one = 1;
        ::setsockopt(fd.get(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        // A non-blocking connect usually reports EINPROGRESS; its real outcome is read in
        // pollConnecting.
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&a.storage), a.length) == 0 ||
            errno == EINPROGRESS) {
            m.fd = std::move(fd);
            m.connectError = 0;
            return;
        }
        m.connectError = errno;
    }
}

void GameNet::failConnect(const std::string& why) {
    engine::logError("GameNet: cannot connect to %s:%u: %s", impl_->host.c_str(), impl_->port,
                     why.c_str());
    closeConnection(true);
}

void GameNet::pollConnecting() {
    Impl& m = *impl_;
    if (m.resolver.pending()) {
        switch (m.resolver.poll(m.addresses)) {
            case net::Resolver::Status::Pending:
                // There is no socket yet, so the check at the end of this method is not reached
                // and the deadline has to be tested here.
                if (m.hasDeadline && engineNow() >= m.deadline)
                    failConnect(
                        engine::formatText("the name did not resolve within %d ms", m.timeoutMs));
                return;
            case net::Resolver::Status::Failed:
                failConnect("the name does not resolve");
                return;
            default:
                // The lookup has just supplied the addresses. The first one is tried and polled in
                // this same call.
                m.nextAddress = 0;
                startNextAddress();
        }
    }
    // Goes round again for each address that failed, and leaves when one is connected, one is
    // still undecided or none is left.
    for (;;) {
        if (!m.fd.valid()) {
            failConnect(std::strerror(m.connectError ? m.connectError : ECONNREFUSED));
            return;
        }
        pollfd p{m.fd.get(), POLLOUT, 0};
        const int ready = ::poll(&p, 1, 0);
        // Nothing decided yet; the next frame asks again, unless the deadline has passed.
        if (ready <= 0) break;
        // Being writable does not prove success, since a refused connect also wakes the poll. The
        // socket's pending error tells the two apart.
        const int err = net::pendingError(m.fd.get());
        if (err == 0 && (p.revents & POLLOUT) && !(p.revents & (POLLERR | POLLHUP))) {
            engine::logInfo("GameNet: connected to %s:%u", m.host.c_str(), m.port);
            m.addresses.clear();
            setState(State::Connected);
            return;
        }
        // This address refused; the name may have more.
        m.connectError = err ? err : ECONNREFUSED;
        // With no address left, fd stays invalid and the top of the loop reports the last error.
        startNextAddress();
    }
    if (m.hasDeadline && engineNow() >= m.deadline)
        failConnect(engine::formatText("no answer within %d ms", m.timeoutMs));
}

// Ends the current connection or attempt, and with it any recording and replay. Frames still
// queued for sending are dropped. With notify false the state changes without a call to the
// listener.
void GameNet::closeConnection(bool notify) {
    Impl& m = *impl_;
    // A fight cut short by the connection has no result to replay to; a lost connection ends
    // the fight on the screen, replayed or not.
    dropBattleRecord();
    stopReplay();
    m.resolver.cancel();
    m.fd.reset();
    m.addresses.clear();
    m.nextAddress = 0;
    m.connectError = 0;
    m.hasDeadline = false;
    m.in.clear();
    m.out.clear();
    m.outOffset = 0;
    m.outBytes = 0;
    // No open connection has id 0, so poll, dispatchFrames and sendFrame notice that theirs has
    // ended.
    connectionId_ = 0;
    // The listener comes last: one that connects again at once starts from cleared buffers, and
    // nothing here wipes its new connection afterwards.
    if (notify) {
        setState(State::Disconnected);
    } else {
        state_ = State::Disconnected;
    }
}

void GameNet::DisconnectLoginServer() {
    if (state_ == State::Disconnected) return;
    engine::logInfo("GameNet: disconnecting from %s:%u", impl_->host.c_str(), impl_->port);
    closeConnection(true);
}

void GameNet::setStateListener(std::function<void(State)> listener) {
    impl_->listener = std::move(listener);
}

// Stores the state before calling the listener, which therefore sees the new one. Setting the
// current state again calls nobody, and an exception from the listener is reported instead of
// reaching the caller.
void GameNet::setState(State s) {
    if (state_ == s) return;
    state_ = s;
    // A copy: the listener may replace itself.
    const std::function<void(State)> listener = impl_->listener;
    if (!listener) return;
    try {
        listener(s);
    } catch (const std::exception& e) {
        reportError(impl_->errorHook, e.what(), "the connection state listener");
    } catch (...) {
        reportError(impl_->errorHook, "unknown exception", "the connection state listener");
    }
}

int GameNet::nativeHandle() const {
    return impl_->fd.get();
}

// ---- messages

void GameNet::RegisterMsgOperate(uint32_t number, Handler fn, const std::string& name) {
    if (!fn) {
        engine::logError("GameNet.RegisterMsgOperate(%u, '%s'): no handler function", number,
                         name.c_str());
        return;
    }
    auto handler = std::make_shared<const Handler>(std::move(fn));
    auto& list = impl_->bindings[number];
    for (auto& b : list) {
        // The same number and name replace the function inside the shared binding. A delivery in
        // progress that has not reached this binding yet will call the new function.
        if (b->name == name) {
            b->fn = std::move(handler);  // keeps its place in the order
            return;
        }
    }
    // A handler added during a delivery is not in that delivery's snapshot; it gets the messages
    // that follow.
    list.push_back(std::make_shared<Binding>(Binding{name, std::move(handler), true}));
}

// Marks the binding dead as well as erasing it, because a snapshot may still hold it. With its
// last binding the number's entry goes too, so deliver treats the number as having no handler.
void GameNet::UnregisterMsgOperate(uint32_t number, const std::string& name) {
    auto it = impl_->bindings.find(number);
    if (it == impl_->bindings.end()) return;
    auto& list = it->second;
    for (auto b = list.begin(); b != list.end(); ++b) {
        if ((*b)->name == name) {
            (*b)->live = false;
            list.erase(b);
            break;
        }
    }
    if (list.empty()) impl_->bindings.erase(it);
}

size_t GameNet::bindingCount(uint32_t number) const {
    const auto it = impl_->bindings.find(number);
    return it == impl_->bindings.end() ? 0 : it->second.size();
}

void GameNet::setDecoder(Decoder decoder) {
    impl_->decoder = std::move(decoder);
}

void GameNet::setErrorHook(ErrorHook hook) {
    impl_->errorHook = std::move(hook);
}

void GameNet::setSendGate(SendGate gate) {
    impl_->sendGate = std::move(gate);
}

void GameNet::setMessageGate(MessageGate gate) {
    impl_->messageGate = std::move(gate);
}

void GameNet::setDeliveryWatch(DeliveryWatch watch) {
    impl_->deliveryWatch = std::move(watch);
}

// Runs the watch's before call, the message gate, the handlers in their registered order and the
// watch's after call. The watch sees the message as decoded, while the handlers get the gate's
// version if it returned one. A handler that throws is reported and the next ones still run.
// Without a binding neither watch nor gate is asked.
void GameNet::deliver(uint32_t number, const engine::Value& message) {
    const auto it = impl_->bindings.find(number);
    if (it == impl_->bindings.end()) {
        engine::logDebug("GameNet: no handler for message %u", number);
        return;
    }
    // Held for the whole delivery: a handler may set another.
    const DeliveryWatch watch = impl_->deliveryWatch;
    if (watch.before) watch.before(number, message);
    std::optional<engine::Value> bounded;
    if (impl_->messageGate) bounded = impl_->messageGate(number, message);
    const engine::Value& delivered = bounded ? *bounded : message;
    const std::vector<std::shared_ptr<Binding>> snapshot = it->second;
    for (const auto& b : snapshot) {
        if (!b->live) continue;  // unregistered by an earlier handler of this message
        // Holds the function during its own call, in case the handler registers a new one under
        // the same name.
        const std::shared_ptr<const Handler> fn = b->fn;
        try {
            (*fn)(delivered);
        } catch (const std::exception& e) {
            reportError(impl_->errorHook, e.what(),
                        engine::formatText("handler '%s' of message %u", b->name.c_str(), number));
        } catch (...) {
            reportError(impl_->errorHook, "unknown exception",
                        engine::formatText("handler '%s' of message %u", b->name.c_str(), number));
        }
    }
    if (watch.after) watch.after(number);
}

// Serves network frames and replayed ones alike. A frame the decoder gives no message for is
// logged and dropped while the connection goes on, because the length field has already told where
// the next frame starts.
void GameNet::handleFrame(uint32_t number, const uint8_t* body, size_t size) {
    if (!impl_->decoder) {
        engine::logError("GameNet: no message decoder installed; message %u dropped", number);
        return;
    }
    std::optional<engine::Value> message;
    try {
        message = impl_->decoder(number, body, size);
    } catch (const std::exception& e) {
        engine::logError("GameNet: decoding message %u failed: %s", number, e.what());
        return;
    }
    if (!message) {
        engine::logError("GameNet: message %u (%zu bytes) could not be decoded; dropped", number,
                         size);
        return;
    }
    deliver(number, *message);
}

// Takes a complete frame, length field included. True means that it was queued and the connection
// survived the first attempt to write; it does not mean the server has received it.
bool GameNet::sendFrame(int connection, std::vector<uint8_t> frame) {
    if (connection <= 0 || connection != connectionId_ || state_ != State::Connected) {
        engine::logError("GameNet: connection %d is not open; frame dropped", connection);
        return false;
    }
    // The size test must come first: be32 reads four bytes and the gate below reads the two after
    // them. A frame of 12 bytes has to carry the length 8.
    if (frame.size() < kNetLengthField + kFrameHeader ||
        be32(frame.data()) != frame.size() - kNetLengthField ||
        frame.size() - kNetLengthField > kMaxFrameBody) {
        engine::logError("GameNet: refusing a malformed frame of %zu bytes", frame.size());
        return false;
    }
    if (impl_->sendGate) {
        const uint32_t number =
            (uint32_t{frame[kNetLengthField]} << 8) | frame[kNetLengthField + 1];
        if (!impl_->sendGate(number)) return false;  // the gate logs why
    }
    // A whole frame or none: the server must never see part of one.
    if (impl_->outBytes + frame.size() > kMaxQueuedBytes) {
        engine::logError(
            "GameNet: the send queue holds %zu bytes the server has not taken; a frame of %zu "
            "bytes would pass the bound of %zu; not sent",
            impl_->outBytes, frame.size(), kMaxQueuedBytes);
        return false;
    }
    impl_->outBytes += frame.size();
    impl_->out.push_back(std::move(frame));
    flushWrites();
    // The flush may have hit a write error and closed the connection, in which case the queued
    // frame is gone.
    return connectionId_ == connection;
}

// Writes from the front of the queue until it is empty or the socket takes no more. If 600 bytes
// of a 1000-byte frame were taken, outOffset stays at 600 and the next call goes on from there.
void GameNet::flushWrites() {
    Impl& m = *impl_;
    while (!m.out.empty() && m.fd.valid()) {
        const std::vector<uint8_t>& f = m.out.front();
        // MSG_NOSIGNAL turns a write to a closed peer into an error code; without it SIGPIPE would
        // by default end the process.
        const ssize_t n =
            ::send(m.fd.get(), f.data() + m.outOffset, f.size() - m.outOffset, MSG_NOSIGNAL);
        if (n > 0) {
            m.outOffset += static_cast<size_t>(n);
            m.outBytes -= static_cast<size_t>(n);
            if (m.outOffset == f.size()) {
                m.out.pop_front();
                m.outOffset = 0;
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // The socket's buffer is full; the rest stays queued for a later flush.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        engine::logError("GameNet: writing to %s:%u failed: %s", m.host.c_str(), m.port,
                         std::strerror(n < 0 ? errno : EPIPE));
        // Closing empties the queue that f refers into, so f must not be used after this.
        closeConnection(true);
        return;
    }
}

// Reads what the socket has; gives false when the stream ended (closed or failed).
bool GameNet::readAvailable() {
    Impl& m = *impl_;
    uint8_t chunk[64 * 1024];
    size_t budget = kReadBudget;
    while (budget > 0) {
        const ssize_t n = ::recv(m.fd.get(), chunk, sizeof(chunk), 0);
        if (n > 0) {
            m.in.insert(m.in.end(), chunk, chunk + n);
            // The last chunk can be larger than what is left of the budget; the minimum keeps the
            // unsigned value from wrapping round. Unread data waits in the socket for the next
            // poll.
            budget -= std::min(budget, static_cast<size_t>(n));
            continue;
        }
        // Zero bytes is the peer's orderly end of the stream. What was read before it stays in the
        // buffer, and poll still delivers its whole frames.
        if (n == 0) {
            engine::logWarning("GameNet: the server %s:%u closed the connection", m.host.c_str(),
                               m.port);
            return false;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        engine::logError("GameNet: reading from %s:%u failed: %s", m.host.c_str(), m.port,
                         std::strerror(errno));
        return false;
    }
    return true;
}

// Cuts and delivers the complete frames of the input buffer. Handlers may close or replace
// the connection; then the rest of the buffer belongs to a connection that is gone.
void GameNet::dispatchFrames() {
    Impl& m = *impl_;
    const int connection = connectionId_;
    size_t off = 0;
    while (m.in.size() - off >= kNetLengthField) {
        const uint32_t length = be32(m.in.data() + off);
        // Tested before waiting for the body, since an oversized length would otherwise have the
        // buffer grow while waiting for it.
        if (length < kFrameHeader || length > kMaxFrameBody) {
            // Nothing tells where the next frame starts.
            engine::logError("GameNet: frame length %u outside 3..%zu; closing the connection",
                             length, kMaxFrameBody);
            closeConnection(true);
            return;
        }
        // The frame is not complete. Its length field stays in the buffer too and is read again
        // when more bytes have come.
        if (m.in.size() - off - kNetLengthField < length) break;
        const uint8_t* frame = m.in.data() + off + kNetLengthField;
        const uint32_t number = (uint32_t{frame[0]} << 8) | frame[1];
        off += kNetLengthField + length;
        const uint8_t* body = frame + kFrameHeader;
        const size_t size = length - kFrameHeader;
        // Asked before the handlers run: for a start frame it gives the count of fights so far, to
        // be compared once they have run.
        const std::optional<uint64_t> start = keepBattleFrame(number, body, size);
        handleFrame(number, body, size);
        // A handler that closed the connection took the buffer and the fight with it.
        if (connectionId_ != connection) return;
        // The body points into the input buffer, so this has to come after the check that the
        // connection, and with it the buffer, still stands.
        if (start) beginBattleRecord(number, body, size, *start);
    }
    // Consumed frames are removed in one go, which moves the remaining bytes once and not after
    // each frame.
    if (off > 0) m.in.erase(m.in.begin(), m.in.begin() + static_cast<std::ptrdiff_t>(off));
}

void GameNet::poll() {
    Impl& m = *impl_;
    // A nested call must do nothing: it would read into the buffer whose frames the outer call is
    // still cutting.
    if (m.polling || m.stopped || state_ == State::Disconnected) return;
    m.polling = true;
    // Clears the flag on whichever return path is taken, so that the next frame can poll again.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{m.polling};

    if (state_ == State::Connecting) pollConnecting();
    // A connect that has just succeeded goes on to write and read in the same frame.
    if (state_ != State::Connected) return;
    const int connection = connectionId_;
    flushWrites();
    if (connectionId_ != connection) return;
    const bool open = readAvailable();
    // Runs even when the stream has ended, so that whole messages sent before the close still
    // arrive.
    dispatchFrames();
    if (connectionId_ != connection) return;
    if (!open) {
        closeConnection(true);
        return;
    }
    // Another try for what the handlers queued and the socket did not take at once.
    flushWrites();
}

// ---- server time

double GameNet::getTime() const {
    // Synced to server time 1000 at engine time 50, a call at engine time 53 gives 1003. Before
    // the first sync the director's calendar time stands in.
    if (impl_->synced) return impl_->serverBase + (engineNow() - impl_->engineAtSync);
    return engine::Director::getInstance().getCalendarTime();
}

void GameNet::setServerTime(double serverSeconds) {
    impl_->serverBase = serverSeconds;
    impl_->engineAtSync = engineNow();
    impl_->synced = true;
}

// ---- developer tools

void GameNet::stopNetManager() {
    DisconnectLoginServer();
    // Holds off poll and AsyncConnectLoginServer until restartNetManager or a director reset
    // clears it.
    impl_->stopped = true;
    engine::logInfo("GameNet: net manager stopped");
}

void GameNet::setBattleFrames(BattleFrames frames) {
    impl_->battleFrames = std::move(frames);
}

// Ends the recording and discards its frames; the finished fight in lastBattle stays.
void GameNet::dropBattleRecord() {
    Impl& m = *impl_;
    m.recording = false;
    m.recordCut = false;
    m.recordBytes = 0;
    m.record.clear();
    m.record.shrink_to_fit();
}

// Sees network frames before their handlers do; replayed frames do not pass here, so a replay is
// not recorded again. Only a start frame gives a value, the number of fights begun so far, and its
// recording is left to beginBattleRecord.
std::optional<uint64_t> GameNet::keepBattleFrame(uint32_t number, const uint8_t* body,
                                                 size_t size) {
    Impl& m = *impl_;
    if (!m.battleFrames.kind) return std::nullopt;
    const BattleFrame kind = m.battleFrames.kind(number);
    if (kind == BattleFrame::Other) return std::nullopt;
    if (kind == BattleFrame::Start) {
        if (m.replaying) {
            engine::logInfo("GameNet: a fight begins; the replay stops");
            stopReplay();
            if (m.battleFrames.replayCut) m.battleFrames.replayCut();
        }
        // Whether it begins a fight is the battle's to say, once its handlers have run.
        return m.battleFrames.fightsBegun ? m.battleFrames.fightsBegun() : 0;
    }
    if (!m.recording) return std::nullopt;
    recordBattleFrame(number, body, size);
    if (kind == BattleFrame::End) {
        // Tested after the end frame was added, because that frame itself may pass the bound. For
        // a cut fight lastBattle stays empty, as it was cleared when the recording began.
        if (!m.recordCut) m.lastBattle = std::move(m.record);
        dropBattleRecord();
    }
    return std::nullopt;
}

// Runs after the start frame's handlers. If the count went from 4 to 5 a fight has begun; if it is
// still 4, any recording under way and the kept fight stay as they are. Without a fightsBegun
// callback each start frame counts as a new fight.
void GameNet::beginBattleRecord(uint32_t number, const uint8_t* body, size_t size,
                                uint64_t before) {
    Impl& m = *impl_;
    if (m.battleFrames.fightsBegun && m.battleFrames.fightsBegun() == before) {
        engine::logInfo("GameNet: fight data %u began no fight; nothing kept changes", number);
        return;
    }
    // One battle is kept: the last one goes as the next begins.
    dropBattleRecord();
    m.lastBattle.clear();
    m.lastBattle.shrink_to_fit();
    m.recording = true;
    m.recordStart = engineNow();
    recordBattleFrame(number, body, size);
}

// Adds a frame with its time since the fight's start. The body is copied, since the caller's bytes
// lie in the input buffer. Once the bound is passed the flag refuses the later frames too, so that
// no fight is kept with a gap in it.
void GameNet::recordBattleFrame(uint32_t number, const uint8_t* body, size_t size) {
    Impl& m = *impl_;
    if (m.recordCut) return;
    if (m.recordBytes + keptCost(size) > kMaxBattleBytes) {
        engine::logWarning(
            "GameNet: the fight's frames pass %zu bytes; it is not kept for a replay",
            kMaxBattleBytes);
        m.recordCut = true;
        m.record.clear();
        m.record.shrink_to_fit();
        return;
    }
    m.recordBytes += keptCost(size);
    m.record.push_back(
        KeptFrame{number, engineNow() - m.recordStart, std::vector<uint8_t>(body, body + size)});
}

bool GameNet::isReplaying() const {
    return impl_->replaying;
}

// Plays the kept fight from its first frame, unless a replay or a fight is on or nothing is kept.
// The frames go to the ordinary handlers.
void GameNet::replay() {
    Impl& m = *impl_;
    if (m.replaying) {
        engine::logWarning("GameNet: a replay is playing; no second one");
        return;
    }
    if (m.recording || (m.battleFrames.inFight && m.battleFrames.inFight())) {
        engine::logWarning("GameNet: a fight is on; no replay");
        return;
    }
    if (m.lastBattle.empty()) {
        engine::logWarning("GameNet: no battle to replay yet");
        return;
    }
    engine::logInfo("GameNet: replaying the last battle (%zu frames)", m.lastBattle.size());
    m.replaying = true;
    m.replayNext = 0;
    m.replayStart = engineNow();
    m.replayEntry = engine::Director::getInstance().getScheduler().scheduleUpdate(
        [this](double) { replayDue(); }, &m.replayEntry, engine::Scheduler::kPrioritySystem + 1);
    replayDue();  // the fight's start at once
}

// Delivers the frames whose time has come. With frames at 0, 0.5 and 2 seconds, a first call at 0
// gives one and a call at 0.6 the second; after a long pause several come together, in order. The
// loop tests replaying each time because a handler can end the replay, for example by closing the
// connection.
void GameNet::replayDue() {
    Impl& m = *impl_;
    const double elapsed = engineNow() - m.replayStart;
    while (m.replaying && m.replayNext < m.lastBattle.size() &&
           m.lastBattle[m.replayNext].at <= elapsed) {
        // A copy: a handler may begin a real fight, which drops the kept one.
        const KeptFrame frame = m.lastBattle[m.replayNext++];
        handleFrame(frame.number, frame.body.data(), frame.body.size());
    }
    if (m.replaying && m.replayNext >= m.lastBattle.size()) stopReplay();
}

// Leaves lastBattle in place, so the same fight can be replayed again.
void GameNet::stopReplay() {
    Impl& m = *impl_;
    if (!m.replaying) return;
    m.replaying = false;
    if (m.replayEntry != 0)
        engine::Director::getInstance().getScheduler().unschedule(m.replayEntry);
    m.replayEntry = 0;
}

// Connects to the remembered address with the timeout of the last attempt, replacing a connection
// that is still open. Without an address it only lets polling and connecting resume.
void GameNet::restartNetManager() {
    impl_->stopped = false;
    ensurePolled();
    engine::logInfo("GameNet: net manager restarted");
    if (!impl_->host.empty() && impl_->port != 0) AsyncConnectLoginServer(impl_->timeoutMs);
}

}  // namespace services
