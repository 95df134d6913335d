#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "common/common_background.h"

namespace game {

class ArenaView;

// The ranked arena window: the standard frame with one page (ArenaView) and a hidden tab bar
// that only selects it. Every opening builds the page anew, which asks 17901 and 17902, and
// runs the one-second timer "ArenaMainUiTicket"; closing deletes the page and the timer.
class ArenaMainUi : public common::CommonBackground,
                    public std::enable_shared_from_this<ArenaMainUi> {
  public:
    static constexpr const char* kTicket = "ArenaMainUiTicket";

    explicit ArenaMainUi(std::optional<int64_t> type = std::nullopt);
    ~ArenaMainUi() override;

    void openView(std::optional<int64_t> type = std::nullopt);
    void openTabByName(int64_t name);
    ArenaView* getArenaView() const { return arenaView.get(); }
    bool isCompleted() const { return completed; }

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void changeTab(int index);
    void tick();

    std::map<int, std::shared_ptr<ArenaView>> views;
    std::shared_ptr<ArenaView> arenaView;
    int64_t type = 1;
    bool completed = false;
};

}  // namespace game
