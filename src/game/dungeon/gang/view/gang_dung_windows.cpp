/*
 * Ties window kinds to maker functions. Five view types go through the GangDungWindowOf adapter,
 * while the week-target box is itself a GangDungWindow and is returned directly.
 */
#include "game/dungeon/gang/view/gang_dung_windows.h"

#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/view/gang_dung_award_preview_panel.h"
#include "game/dungeon/gang/view/gang_dung_rank_panel.h"
#include "game/dungeon/gang/view/gang_dung_select_panel.h"
#include "game/dungeon/gang/view/gang_dung_week_target_ui.h"
#include "game/dungeon/gang/view/gang_setting_view.h"

namespace game {

namespace {

// T needs a static New() that takes the controller, plus the members the adapter forwards to. The
// view is made when the maker runs, not at registration.
template <class T>
void add(GangDungWindow::Kind kind) {
    addGangDungWindow(
        kind, [] { return std::make_shared<GangDungWindowOf<T>>(T::New(GangDungCtrl::self())); });
}

}  // namespace

void registerGangDungWindows() {
    using Kind = GangDungWindow::Kind;
    add<GangDungSelectPanel>(Kind::Select);
    add<GangSettingView>(Kind::Setting);
    add<GangDungRankPanel>(Kind::Rank);
    add<GangDungAwardPreviewPanel>(Kind::Award);
    add<GangDungScoreShopPanel>(Kind::ScoreShop);
    // A new box for every opening.
    addGangDungWindow(Kind::WeekTarget, [] { return GangDungWeekTargetUI::New(); });
}

}  // namespace game
