#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/action/hefu/action_new_rank_view.h"
#include "services/global_event.h"

namespace game {

// The couple ranking page: the three leading couples (asked once in the page's life with
// 12994) as pairs of heads in the base's head strip, and the own couple place.
class ActionLoveRankView : public ActionNewRankView {
  public:
    static void registerPanelTypes();

    ActionLoveRankView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid);
    ~ActionLoveRankView() override;

    void updateRankData(const engine::Value& rankList) override;
    void onRankUpdate();
    void registerRankEvents(bool on);

    bool doSomething = false;
    struct Couple {
        std::shared_ptr<ActionRankHead> left, right;
    };
    std::array<Couple, 3> couple_heads;

  protected:
    void onViewDelete() override;

  private:
    services::GlobalEvent::Handle qyRank_evt = 0;
};

}  // namespace game
