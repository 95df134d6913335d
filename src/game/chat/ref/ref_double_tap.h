#pragma once

#include <cstdint>
#include <optional>

namespace game {

// The link pages' share gesture: a second tap on the same entry at most one second after the
// first, by the server clock, shares it; a third tap starts over.
class RefDoubleTap {
  public:
    static constexpr double kWindow = 1;
    // True when this tap shares the entry.
    bool tap(int64_t key);

  private:
    std::optional<int64_t> double_bid;
    double click_sec = 0;
};

}  // namespace game
