/*
 * Declares the window that joins a holiday's shop content to its countdown, with the stored record
 * deciding which bus events apply.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/common_background.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}

namespace game {

class ActionCtrl;
class ActionExShopView;

// The exchange holiday's shop window: the event countdown and ActionExShopView.
class ActionExchangeShop : public common::CommonBackground,
                           public std::enable_shared_from_this<ActionExchangeShop> {
  public:
    explicit ActionExchangeShop(ActionCtrl* ctrl);
    ~ActionExchangeShop() override;

    // Ignores a record that is not a table, leaving the window as it was.
    void openPanelByData(const engine::Value& record, bool asked);
    void setLessTime(int64_t seconds);
    const std::shared_ptr<ActionExShopView>& getMainView() const { return main_view; }
    int64_t shownBid() const { return holiday_vo["bid"].toInt(); }

    ActionCtrl* ctrl = nullptr;
    // The last accepted record; its bid filters the bus events.
    engine::Value holiday_vo;
    // Null until loadCallBack and again after closeCallBack, so callers of getMainView have to
    // check it.
    std::shared_ptr<ActionExShopView> main_view;
    std::shared_ptr<base::SizedLabel> time_label, time_caption;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    // Handles bound in loadCallBack, released on close or, failing that, in the destructor.
    std::vector<services::GlobalEvent::Handle> events;
};

}  // namespace game
