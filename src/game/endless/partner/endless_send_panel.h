#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "base/base_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/endless/partner/endless_hire_unit.h"
#include "services/global_event.h"

namespace game {

// The dispatch window of the endless hire market: the own partners, strongest first, two to a
// line, each with its button "派出" (or "已派出" while dispatched). Made anew at every opening;
// its close button and a touch outside the panel close it through the trial's controller.
class EndlessSendPanel : public base::BaseView,
                         public std::enable_shared_from_this<EndlessSendPanel> {
  public:
    static constexpr double kWidth = 700;
    static constexpr double kHeight = 572;
    static constexpr double kListWidth = 677;
    static constexpr double kListHeight = 449;
    static constexpr double kLineStep = 114;  // row height 105 and 9 between lines

    static std::shared_ptr<EndlessSendPanel> New();
    EndlessSendPanel();
    ~EndlessSendPanel() override;

    void showPartnerList();
    void selectUnit(int64_t position);
    void registerEvents(bool on);
    void closeView();

    const std::map<int64_t, std::shared_ptr<EndlessHireUnit>>& getUnits() const { return units; }
    const std::shared_ptr<engine::ScrollView>& getList() const { return list; }

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    engine::LayoutPtr panel;
    std::shared_ptr<engine::ScrollView> list;
    std::map<int64_t, std::shared_ptr<EndlessHireUnit>> units;  // by partner id
    services::GlobalEvent::Handle attr_event = 0;
    uint64_t serial = 0;
};

}  // namespace game
