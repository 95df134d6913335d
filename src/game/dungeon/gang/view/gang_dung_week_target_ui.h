#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/widgets/layout.h"
#include "game/dungeon/gang/gang_dung_window.h"
#include "services/global_event.h"

namespace common {
class ScrollVerticalView;
}

namespace game {

// The week-target box of the guild defence: the own targets, one per kind, with their
// progress; it asks 21107 on each opening and fills once from the first answer. A touch ending
// outside the box closes it and still reaches what lies beneath.
class GangDungWeekTargetUI : public GangDungWindow,
                             public std::enable_shared_from_this<GangDungWeekTargetUI> {
  public:
    static constexpr double kWidth = 354;
    static constexpr double kHeight = 366;

    static std::shared_ptr<GangDungWeekTargetUI> New();
    GangDungWeekTargetUI() = default;
    ~GangDungWeekTargetUI() override;

    void open(const engine::Value& arg = {}) override;
    void close() override;
    bool isOpen() const override;
    engine::NodePtr container() const override { return main_container; }
    void setOpenCallFunc(std::function<void(bool)> fn) { open_callback = std::move(fn); }
    void onListUpdate();

    const std::shared_ptr<common::ScrollVerticalView>& list() const { return list_; }
    const engine::LayoutPtr& root() const { return root_wnd; }

  private:
    void build();
    void unbind();
    engine::LayoutPtr root_wnd;
    engine::LayoutPtr main_container;
    std::shared_ptr<common::ScrollVerticalView> list_;
    bool isInited = false;
    services::GlobalEvent::Handle mission_evt = 0;
};

}  // namespace game
