#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace services {

// The game connection: one non-blocking TCP connection polled by the frame loop, the frames
// of docs/protocol.md, and the dispatch of decoded server messages to their handlers.
class GameNet {
  public:
    enum class State { Disconnected, Connecting, Connected };
    using Handler = std::function<void(const engine::Value& message)>;
    // Turns one frame body of a number into a message record; nothing when it cannot (the
    // decoder logs why). The message codec installs it.
    using Decoder = std::function<std::optional<engine::Value>(uint32_t number, const uint8_t* body,
                                                               size_t size)>;
    // Receives an error thrown by a handler (the error handling of the framework installs one).
    using ErrorHook = std::function<void(const std::string& what, const std::string& where)>;
    // Whether a request of a number may go out now. The layer above sets it to hold its own
    // rules on every request, whichever way it was written; a refused one is not queued.
    using SendGate = std::function<bool(uint32_t number)>;
    // Sees every message before its handlers do and may bound it (the layer above cuts the lists
    // it carries), whichever handler or view reads it later. What it returns is delivered in the
    // message's place, so that the frame it came from is freed; none: the message as it is.
    using MessageGate =
        std::function<std::optional<engine::Value>(uint32_t number, const engine::Value& message)>;
    // Where a frame stands in a fight, for keeping the last battle; the battle feature knows its
    // numbers and tells through `setBattleFrames`.
    enum class BattleFrame { Other, Start, During, End };
    struct BattleFrames {
        std::function<BattleFrame(uint32_t number)> kind;
        // A fight is on the screen (its result shown included): no replay then.
        std::function<bool()> inFight;
        // A replay stopped before its result (a real fight begins): the fight it showed ends
        // at once, before the real one's first frame is handled.
        std::function<void()> replayCut;
        // How many fights the battle has begun. A start frame is kept only when its handlers
        // began one: a start the battle drops (one during a running fight) changes nothing
        // kept. None: every start frame begins a fight.
        std::function<uint64_t()> fightsBegun;
    };

    // The largest `length` of a frame (everything after the length field).
    static constexpr size_t kMaxFrameBody = size_t{8} << 20;
    // The most values one frame may decode into: every field of every record and every list
    // element counts one. A value costs up to about 64 bytes decoded, so a frame costs at most
    // some 32 MiB beyond its long texts; without a bound a legal frame of one-byte records would
    // cost about 80 times its size. A frame over the budget is dropped.
    static constexpr size_t kMaxFrameValues = size_t{1} << 19;
    // The most bytes of frames the socket has not taken yet; a send that would pass it fails
    // whole. Twice the largest frame body.
    static constexpr size_t kMaxQueuedBytes = size_t{16} << 20;
    // The most bytes the kept battle may take (bodies and their bookkeeping); a battle that
    // passes it is not kept (logged). A whole battle takes some hundred KiB.
    static constexpr size_t kMaxBattleBytes = size_t{4} << 20;

    static GameNet& getInstance();

    // ---- connection
    void setServerAddress(const std::string& host, uint16_t port);
    // Starts connecting; the result arrives on a later frame. False when it cannot even start
    // (no address, the name does not resolve, stopped). timeoutMs <= 0: no time-out.
    bool AsyncConnectLoginServer(int timeoutMs);
    void DisconnectLoginServer();
    bool IsLoginServerConnect() const { return state_ == State::Connected; }
    State state() const { return state_; }
    // The connection handle passed to UserMsgAdapter::Send; 0 while none is open.
    int game_net_id() const { return connectionId_; }
    // Called on every change of state (connected, lost, refused).
    void setStateListener(std::function<void(State)> listener);

    // ---- messages
    // One binding per number and handler name; registering the same pair again replaces it,
    // other names on the same number keep theirs. Each message goes to every binding of its
    // number, in the order they were first made.
    void RegisterMsgOperate(uint32_t number, Handler fn, const std::string& name);
    void UnregisterMsgOperate(uint32_t number, const std::string& name);
    size_t bindingCount(uint32_t number) const;
    void setDecoder(Decoder decoder);
    void setErrorHook(ErrorHook hook);
    // One gate for the run; setting another replaces it, an empty one lets every request go.
    void setSendGate(SendGate gate);
    // One gate for the run, as the send gate; an empty one passes every message as it came.
    void setMessageGate(MessageGate gate);
    // Sees every message delivered to handlers: before its gate and handlers, and after them
    // (the screen tests' refresh case looks at the screens around each). One for the run; empty
    // members see nothing.
    struct DeliveryWatch {
        std::function<void(uint32_t number, const engine::Value& message)> before;
        std::function<void(uint32_t number)> after;
    };
    void setDeliveryWatch(DeliveryWatch watch);
    // Delivers a decoded message to its handlers as if it had arrived (developer tools, tests).
    void deliver(uint32_t number, const engine::Value& message);
    // Queues one complete frame on a connection; false when that connection is not open, the
    // send gate refuses its number or the queue has no room for the whole frame (logged).
    bool sendFrame(int connection, std::vector<uint8_t> frame);

    // ---- server time
    // Seconds of server time: the last synchronised server time plus the engine clock's time
    // since then; the device's calendar (the director's) before the first synchronisation.
    double getTime() const;
    void setServerTime(double serverSeconds);

    // ---- developer tools
    void stopNetManager();
    void restartNetManager();
    // The frames of a fight, from its start to its result, are kept as they arrived (the last
    // whole battle only); kept across resets of the run, as the decoder is.
    void setBattleFrames(BattleFrames frames);
    // Plays the last battle again: its frames go through the decoder, the message gate and
    // the handlers at the pace they came. Nothing (logged) before any whole battle, while a
    // fight is on or while a replay plays.
    void replay();
    bool isReplaying() const;

    // One poll of the socket: connect progress, reads, writes, dispatch. The director calls it
    // every frame; tests may call it directly.
    void poll();
    // The socket descriptor while a connection is open or opening, else -1 (tests wait on it).
    int nativeHandle() const;

    GameNet(const GameNet&) = delete;
    GameNet& operator=(const GameNet&) = delete;

  private:
    GameNet();
    ~GameNet();
    void ensurePolled();
    void startNextAddress();
    void pollConnecting();
    void failConnect(const std::string& why);
    void closeConnection(bool notify);
    void setState(State s);
    void handleFrame(uint32_t number, const uint8_t* body, size_t size);
    void flushWrites();
    bool readAvailable();
    void dispatchFrames();
    // Before a frame's handlers: a frame of the fight being kept joins it, and a start ends a
    // replay. A start gives the battle's count of fights begun, for beginBattleRecord after.
    std::optional<uint64_t> keepBattleFrame(uint32_t number, const uint8_t* body, size_t size);
    void beginBattleRecord(uint32_t number, const uint8_t* body, size_t size, uint64_t before);
    void recordBattleFrame(uint32_t number, const uint8_t* body, size_t size);
    void dropBattleRecord();
    void replayDue();
    void stopReplay();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    State state_ = State::Disconnected;
    int connectionId_ = 0;
};

}  // namespace services
