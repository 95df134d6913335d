#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"
#include "services/global_event.h"

namespace game {

class AlchemyData;
class AlchemyPanel;

// The alchemy furnace (14801-14812): the own furnace and another role's, filled from the bag,
// helped and refined by request; the own wanted totals kept in step with the market.
class AlchemyCrtl : public base::Controller<AlchemyCrtl> {
  public:
    // Which furnace an opener waits for.
    enum class Opening { None, Own, Other };

    AlchemyData& getData();
    AlchemyPanel& getMainPanel();
    void openMainPanel();
    void closeMainPanel();
    bool isMainPanelOpen() const;

    // Opens the own furnace once its answer came (when the day's mission is taken).
    bool openAlchemyAction();
    // Opens another role's furnace; the own key opens the own. Nil when refused: below the
    // level, or a role key that is not a server id and a role id (whole number or decimal text).
    engine::Value openOtherRoleAlchemy(const engine::Value& srvId, const engine::Value& rid);
    Opening pendingOpening() const { return opening; }

    std::vector<std::pair<int64_t, int64_t>> getGoodsList() const;
    std::vector<std::pair<int64_t, int64_t>> getGroupList() const;

    void sender14801() const;
    void sender14802(const std::string& srvId, int64_t rid) const;
    void sender14806(int64_t ord) const;
    void sender14807() const;
    void sender14811(int64_t ord) const;
    void sender14812(const std::string& srvId, int64_t rid, int64_t ord) const;
    // Fills a slot of the furnace on screen, another role's, from the own bag.
    void helpGoods(int64_t ord) const;

    void hander14801(const engine::Value& msg);
    void hander14802(const engine::Value& msg);
    void hander14803(const engine::Value& msg);
    void hander14806(const engine::Value& msg);
    void hander14807(const engine::Value& msg);
    void hander14811(const engine::Value& msg);
    void hander14812(const engine::Value& msg);

    ~AlchemyCrtl() override;

  private:
    friend class base::Controller<AlchemyCrtl>;
    AlchemyCrtl();
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    void expect(Opening kind);
    void store(uint32_t number, const engine::Value& msg, bool own);
    void onOwnStored();
    void onOtherStored();
    void showPanel();

    std::unique_ptr<AlchemyData> data;
    HeldScreen<AlchemyPanel> mainPanel;
    Opening opening = Opening::None;
    services::GlobalEvent::Handle relink_evt = 0;
};

}  // namespace game
