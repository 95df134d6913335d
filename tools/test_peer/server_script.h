#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace test_peer {

class TestPeer;

// A short stretch of a server, as a JSON list of steps (docs/protocol.md, "Server scripts"):
//   {"send": 10301, "fields": {"rid": 7, "name": "甲", "buffs": [{"bid": 3}]}}
//   {"send": 10301, "hex": "0007"}                 a raw body, for broken frames
//   {"expect": 10102, "fields": {"rid": 7}}         waits for that client request
//   {"wait": 1.5}                                   seconds of client time
// Server messages are encoded by the rules of the catalogue's server class of the number;
// fields left out are written as the zero of their letter, as the client does.
struct ScriptStep {
    enum class Kind { Send, Expect, Wait };
    Kind kind = Kind::Send;
    uint16_t number = 0;
    std::vector<uint8_t> body;  // Send: the encoded body
    engine::Value fields;       // Expect: the fields the request must carry (nil: any)
    double seconds = 0;         // Wait; Expect: the real-time guard
    int line = 0;               // the step's index in the list, from 1, for messages
};

struct ServerScript {
    std::vector<ScriptStep> steps;

    // Nothing, and the reason, when the text is not a list of well-formed steps or a message
    // cannot be encoded (no server class, a value that does not fit its letter). The catalogue
    // must be loaded.
    static std::optional<ServerScript> parse(const std::string& json, std::string& why);
    static std::optional<ServerScript> load(const std::string& path, std::string& why);
};

// Plays a script on the peer's current client, step by step, never blocking.
class ScriptRunner {
  public:
    enum class State { Running, Done, Failed };
    // How a wait passes: tests step the client's clock by the seconds; without it a wait takes
    // real time.
    using Advance = std::function<void(double seconds)>;

    ScriptRunner(TestPeer& peer, ServerScript script, Advance advance = {});

    // Runs every step that can run now. An expected request is looked for among the frames
    // the peer received since the previous expect, of this script or an earlier one on the
    // same peer (in order; earlier frames of other numbers are passed over).
    State poll();
    State state() const { return state_; }
    const std::string& failure() const { return failure_; }
    size_t nextStep() const { return next_; }

  private:
    bool matches(const ScriptStep& step, size_t frame) const;

    TestPeer& peer_;
    ServerScript script_;
    Advance advance_;
    size_t next_ = 0;
    State state_ = State::Running;
    std::string failure_;
    std::optional<double> deadline_;
};

}  // namespace test_peer
