#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bench_support {

// Server messages encoded once from a server script's sends (docs/protocol.md, "Server
// scripts"), then handed over as the connection hands a frame: decoded by the message codec
// and delivered to every handler bound to its number. The catalogue must be loaded.
class ServerMessages {
  public:
    ServerMessages() = default;
    explicit ServerMessages(const std::string& scriptJson);

    // False when the script did not parse; why() tells.
    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }
    size_t size() const { return frames_.size(); }
    size_t bytes() const;
    uint16_t number(size_t i) const { return frames_[i].first; }

    // Decodes and delivers every message in order; false when one did not decode.
    bool deliver() const;
    bool deliver(size_t i) const;

  private:
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> frames_;
    bool ok_ = false;
    std::string why_;
};

// A whole number as JSON text.
std::string n(int64_t v);
// One frame of the game at 60 frames a second: the director's clock, timers and actions.
void frame();

// A JSON list of `n` elements made by `element(i)` for i from 1.
template <class F>
std::string jsonList(int n, F element) {
    std::string out = "[";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) out += ",";
        out += element(i);
    }
    return out + "]";
}

}  // namespace bench_support
