#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_events.h"
#include "game/action/view/action_base_view.h"
#include "game/action/view/action_reward_item.h"
#include "services/global_event.h"

namespace game {

// The paged goal pages (purchases, exchanges, cards): one cell per goal in two columns, six a
// page, the next page built when the list reaches its bottom; cells are kept for the page's
// life and re-filled by position on a full build, and a pushed record refreshes the built cells
// by aim. `Cell` is built with (ctrl, scroll area, holiday bid) and offers setDataVo(goal,
// effects or null), getAim, setVisible, isVisible, setPosition, getRoot and flyToBackPack.
template <class Cell>
class ActionCellPage : public ActionBaseView {
  public:
    using ActionBaseView::ActionBaseView;
    ~ActionCellPage() override { DeleteMe(); }

    void setDataVo(const HolidayDetailPtr& record, bool asked) override {
        if (!record || !engine::isLive(root_wnd)) return;
        holiday_vo = record;
        ActionBaseView::setDataVo(record);
        aim_list = record->aim_list;
        if (!asked) {
            for (const HolidayAim& goal : aim_list) {
                for (auto& [pos, cell] : item_list) {
                    if (cell->getAim() == goal.aim) {
                        cell->setDataVo(goal, nullptr);
                        break;
                    }
                }
            }
            return;
        }
        item_effects.clear();
        for (const HolidayDetail::ItemEffect& e : record->item_effect_list)
            item_effects[e.bid] = e;
        clearItemList();
        cur_page = 0;
        const auto n = static_cast<int64_t>(aim_list.size());
        pages_num = n == 0 ? 0 : (n - 1) / one_page_num + 1;
        createOnePageItem();
    }

    void createOnePageItem() {
        if (!pages_num || cur_page + 1 > *pages_num) return;
        cur_page += 1;
        const auto n = static_cast<int64_t>(aim_list.size());
        const int64_t last = std::min(n, cur_page * one_page_num);
        for (int64_t pos = (cur_page - 1) * one_page_num + 1; pos <= last; ++pos) {
            auto& cell = item_list[pos];
            if (!cell) {
                // A cell whose handlers reach it through its holder is made through its New.
                if constexpr (requires { Cell::New(ctrl, scroll_view, holiday_bid); })
                    cell = Cell::New(ctrl, scroll_view, holiday_bid);
                else
                    cell = std::make_shared<Cell>(ctrl, scroll_view, holiday_bid);
            }
            cell->setVisible(true);
            cell->setDataVo(aim_list[static_cast<size_t>(pos - 1)], &item_effects);
        }
        adjustPagesPos();
    }

    virtual void adjustPagesPos() {
        constexpr double kGap = 10, kColumnX = 38, kColumnStep = 25 + Cell::WIDTH;
        constexpr double kRowStep = Cell::HEIGHT + kGap;
        const auto n = static_cast<int64_t>(aim_list.size());
        const int64_t built = std::min(n, cur_page * one_page_num);
        const engine::Size view = scroll_view->getContentSize();
        const double rows = std::ceil(static_cast<double>(built) / 2);
        const double inner = std::max(view.height, rows * kRowStep + kGap);
        scroll_view->setInnerContainerSize(engine::Size{view.width, inner});
        for (int64_t k = 1; k <= built; ++k) {
            const auto it = item_list.find(k);
            if (it == item_list.end()) continue;
            it->second->setPosition(kColumnX + kColumnStep * static_cast<double>((k - 1) % 2),
                                    inner - kGap - kRowStep * static_cast<double>((k - 1) / 2));
        }
    }

    void clearItemList() {
        for (auto& [pos, cell] : item_list)
            if (engine::isLive(cell->getRoot())) cell->setVisible(false);
    }

    void DeleteMe() override {
        if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
        reward_evt_ = 0;
        // A cell its root keeps alive goes only with its root.
        for (auto& [pos, cell] : item_list)
            if (engine::isLive(cell->getRoot())) cell->getRoot()->removeFromParent();
        item_list.clear();
        ActionBaseView::DeleteMe();
    }

    // ---- fields (the design's names)
    std::vector<HolidayAim> aim_list;
    std::map<int64_t, std::shared_ptr<Cell>> item_list;  // by position from 1
    ActionRewardItem::Effects item_effects;
    int64_t one_page_num = 6;
    int64_t cur_page = 1;
    std::optional<int64_t> pages_num;

  protected:
    void initData() override {
        item_list.clear();
        one_page_num = 6;
        cur_page = 1;
        pages_num.reset();
    }

    void overrideView() override {
        const engine::Size area = bottom_container->getContentSize();
        scroll_view =
            common::createScrollView(area.width, area.height - 10, 0, 5, bottom_container);
        scroll_view->setName("scroll_view");
        scroll_view->setBounceEnabled(false);
        common::createImage(bottom_container, common::PathTool::getCommonRes("arrow"),
                            area.width / 2, 0);
    }

    void registerEvents() override {
        scroll_view->addEventListener(
            common::bindAlive(this, [this](engine::ScrollView*, engine::ScrollView::EventType t) {
                const auto end = horizontal() ? engine::ScrollView::EventType::SCROLL_TO_RIGHT
                                              : engine::ScrollView::EventType::SCROLL_TO_BOTTOM;
                if (t == end && pages_num && cur_page < *pages_num) createOnePageItem();
            }));
        reward_evt_ = services::GlobalEvent::getInstance().Bind(
            ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
                if (a.size() < 2 || !holiday_vo || holiday_vo->bid != a[0].toInt()) return;
                for (auto& [pos, cell] : item_list) {
                    if (cell->getAim() == a[1].toInt()) {
                        cell->flyToBackPack();
                        return;
                    }
                }
            }));
    }

    // A page of one row pages on at its right end.
    virtual bool horizontal() const { return false; }

  private:
    services::GlobalEvent::Handle reward_evt_ = 0;
};

}  // namespace game
