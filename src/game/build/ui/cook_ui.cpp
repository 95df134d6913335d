/*
 * Runs the cooking page: fills a grid of foods from the LivePeng table, marks each as open, to
 * learn or locked, and points a guide finger at the window's learn or make button while certain
 * missions are held. Cells appear one after another on timers; makeCell and refresh both go
 * through refreshCell, so a late cell still gets the current state. A cook is noted in cooks_ when
 * sent and taken off when its answer comes, before the base class plays the effect. Flags on the
 * controller keep a guide from starting again.
 */
#include "game/build/ui/cook_ui.h"

#include <cmath>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/tips_help.h"
#include "engine/text/label.h"
#include "game/build/build_const.h"
#include "game/build/build_ctrl.h"
#include "game/build/build_help.h"
#include "game/build/ui/build_main_ui.h"
#include "game/build/ui/build_ui_consts.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

const BuildSkillPage::Look kCook{BuildConst::SKILL::COOK,
                                 "烹饪",
                                 "cook_bg",
                                 "消耗活力，你可以随机烹饪出下列食物中的一种",
                                 "E60504",
                                 0.3};
using build_ui::kCellsPerSecond;
using build_ui::kGridDx;
using build_ui::kGridDy;
using build_ui::kGridX;
using build_ui::kGridY;

bool missionHeld(const Value& bid) {
    return FeatureLinks::call("MissionCtrl.getMissionByBid", {bid}).isTable();
}

}  // namespace

CookUI::CookUI(BuildMainUI& window) : BuildSkillPage(kCook, window) {}

std::shared_ptr<CookUI> CookUI::New(const engine::NodePtr& parent, BuildMainUI& window) {
    auto page = std::make_shared<CookUI>(window);
    page->build(parent);
    return page;
}

// A food with lev_min 20 and no learn item is locked at level 19 and open at 20. With a learn item
// it is toLearn from 20 on, until its out_item_bid is in stack_foods. A learned food is open even
// below its lev_min. While stack_foods is unset, nothing counts as learned.
CookUI::FoodState CookUI::foodState(const Value& row, int64_t lev) {
    const bool reached = row["lev_min"].toInt(0) <= lev;
    const auto& learned = BuildCtrl::getInstance().stack_foods;
    if ((reached && row["learn_item_bid"].toInt(0) == 0) ||
        (learned && learned->contains(row["out_item_bid"].toInt(0))))
        return FoodState::open;
    return reached ? FoodState::toLearn : FoodState::locked;
}

void CookUI::buildPage() {
    const Value table = base::Config::get("LivePeng");
    const std::weak_ptr<BuildSkillPage> weak = weak_from_this();
    for (int64_t i = 1; i <= table.size(); ++i) {
        const Value row = table[i];
        // Spreads the creation over time: cell 30 comes half a second after the build. The page is
        // held weakly, since it may be gone when a timer fires.
        common::delayRun(root, static_cast<double>(i) / kCellsPerSecond, [weak, i, row] {
            if (const auto self = std::static_pointer_cast<CookUI>(weak.lock()))
                self->makeCell(i, row);
        });
    }
    // Asked for only while the controller has no list; until there is one, reached foods with a
    // learn item show as still to learn.
    if (!ctrl->stack_foods) ctrl->getFoodList();
    if (FeatureLinks::call("BuffManager.isBuffExist", {Value("pengren")}).truthy()) {
        const Value icon = FeatureLinks::call("BuffManager.createBuffIcon", {Value("pengren")});
        if (auto node = icon.toObject<engine::Node>(); engine::isLive(node)) {
            node->setPosition(kRightX + 420, kHeight - 30);
            // An icon that already hangs somewhere stays with its parent, as a node can have only
            // one.
            if (!node->getParent()) root->addChild(node);
        }
    }
}

void CookUI::makeCell(int64_t i, const Value& row) {
    const int64_t out = row["out_item_bid"].toInt(0);
    // Five cells to a row, with i counted from 1. Cell 7 has column 1 and row 1, so x = 49 + 89 =
    // 138 and y = 385 - 82 = 303.
    auto cell = common::createLayout(root, kGridX + static_cast<double>((i - 1) % 5) * kGridDx,
                                     kGridY - std::floor(static_cast<double>(i - 1) / 5) * kGridDy);
    cell->setName("food_" + std::to_string(out));
    auto frame = common::createImage(cell, common::PathTool::getBgRes("cell"), 0, 0);
    frame->setName("frame");
    common::createImage(cell, "", 0, 0)->setName("icon");
    auto label = common::createLabel(18, engine::Color4B{255, 255, 255, 255}, {}, 40, -40, "", cell,
                                     2, {1, 0});
    label->enableShadow();
    label->setName("state");
    frame->setTouchEnabled(true);
    const std::weak_ptr<BuildSkillPage> weak = weak_from_this();
    const int64_t learn = row["learn_item_bid"].toInt(0);
    // The handler keeps the two ids but reads the state at the touch, so the tip follows a food
    // that was learned or reached after its cell was made.
    common::handleTouchEnded(frame, [weak, out, learn](engine::Widget* w) {
        const auto self = std::static_pointer_cast<CookUI>(weak.lock());
        if (!self) return;
        const engine::Vec2 p = w->getTouchEndPosition();
        if (self->food_states[out] == FoodState::toLearn)
            common::TipsHelp::showCookTips(out, learn, 1, p);
        else
            common::TipsHelp::showCookItemTips(out, p);
    });
    // Must come before refreshCell, which looks the cell up here and returns when it is missing.
    foods[out] = cell;
    refreshCell(row, level());
}

void CookUI::refreshCell(const Value& row, int64_t lev) {
    const int64_t out = row["out_item_bid"].toInt(0);
    const auto it = foods.find(out);
    // refresh walks the whole table while cells may still be waiting for their timers; such a cell
    // is filled by makeCell later.
    if (it == foods.end()) return;
    const FoodState state = foodState(row, lev);
    food_states[out] = state;
    const int64_t learn = row["learn_item_bid"].toInt(0);
    // A food still to learn shows the item that teaches it instead of the dish.
    const int64_t iconBid = state == FoodState::toLearn && learn > 0 ? learn : out;
    const std::string path = common::PathTool::getItemResByBid(iconBid);
    // The icon reloads only when its picture changes.
    if (icon_paths[out] != path) {
        icon_paths[out] = path;
        if (auto icon =
                std::dynamic_pointer_cast<engine::ImageView>(it->second->getChildByName("icon")))
            common::updateImage(icon, path, 0, 0);
    }
    if (auto label =
            std::dynamic_pointer_cast<engine::Label>(it->second->getChildByName("state"))) {
        switch (state) {
            case FoodState::open:
                label->setString("");
                break;
            case FoodState::toLearn:
                label->setString("未学习");
                break;
            case FoodState::locked:
                label->setString("lv." + std::to_string(row["lev_min"].toInt(0)));
                break;
        }
    }
}

void CookUI::refresh(int64_t lev) {
    const Value row = BuildHelp::getCookItem(lev);
    // An empty table stands in when no cook item fits the level, so the cost below reads as 0.
    cook_item_data = row.isTable() ? row : Value::table();
    // The cost after the buff is stored, so the vitality check at a press uses the same number the
    // window shows.
    cook_use_huoli = buffedHuoli(cook_item_data["huoli"].toInt(0));
    const Value table = base::Config::get("LivePeng");
    for (int64_t i = 1; i <= table.size(); ++i)
        refreshCell(table[i], lev);
}

void CookUI::sendMake() {
    // Covers the time from the request to its answer, when busy is still false.
    if (!cooks_.empty()) return;
    ctrl->cookFood();
    cooks_.add(true);
}

void CookUI::updateResult(int64_t skill, int64_t code, int64_t itemBid) {
    // Taken off whatever the code is, so a refused cook can be sent again.
    if (skill == view_flag) cooks_.take();
    BuildSkillPage::updateResult(skill, code, itemBid);
}

void CookUI::onShown(bool shown) {
    // Runs on hiding as well as on showing, so an effect cut short by a page change does not leave
    // the button blocked.
    busy = false;
    // A page out of sight hears no answer: shown again, it cooks afresh.
    cooks_.clear();
    checkLearnGuide(shown);
}

void CookUI::removeGuide() {
    // The member is emptied along with the removal, because checkLearnGuide starts no guide while
    // finger is set.
    common::doRemoveFromParent(std::exchange(finger, nullptr));
}

// The target and the action cross the feature link wrapped as Value objects, the action as a
// shared_ptr to a std::function. An empty action is passed as nil.
engine::NodePtr CookUI::newFinger(const engine::NodePtr& target, std::function<void()> action) {
    const Value guide = FeatureLinks::call("GuiderVo.New");
    FeatureLinks::call("GuiderVo.useFinger", {guide});
    const Value act =
        action ? Value::object(std::make_shared<std::function<void()>>(std::move(action)))
               : Value();
    const Value made = FeatureLinks::call("GuiderCtrl.newAutoSetUp",
                                          {Value::object(target), act, Value(), Value(), guide});
    return made.toObject<engine::Node>();
}

// Each run of the finger's action replaces it with a new finger and one less to go. With 5,
// fingers are made for 5, 4, 3, 2 and 1; at 0 the finger is removed and checkLearnGuide may go on
// to the learning guide.
void CookUI::guideUpFive(int64_t remaining) {
    const auto w = window();
    if (!w || !w->btn_learn || !engine::isLive(root)) return;
    removeGuide();
    if (remaining <= 0) {
        checkLearnGuide(true);
        return;
    }
    const std::weak_ptr<BuildSkillPage> weak = weak_from_this();
    const engine::NodePtr btn = w->btn_learn->getRoot()->shared_from_this();
    finger = newFinger(btn, [weak, remaining] {
        if (const auto self = std::static_pointer_cast<CookUI>(weak.lock()))
            self->guideUpFive(remaining - 1);
    });
}

void CookUI::checkLearnGuide(bool shown) {
    if (!shown) {
        removeGuide();
        return;
    }
    if (finger) return;
    const Value funs = base::Config::get("LeadMisFuns");
    int64_t count = 0;
    // A pair holds a mission id and a number of presses. There is no break, so with several held
    // missions the last one with a positive number decides.
    for (const Value& pair : funs["CookUpFiveTimes"].elements())
        if (missionHeld(pair[1]) && pair[2].toInt(0) > 0) count = pair[2].toInt(0);
    const auto w = window();
    if (count > 0 && w && w->btn_learn && !ctrl->cookUp5) {
        // Set before the guide starts: its last step calls checkLearnGuide again, which would
        // otherwise begin the same count anew.
        ctrl->cookUp5 = true;
        guideUpFive(count);
        return;
    }
    if (ctrl->cookLearnGuild) return;
    // The first held mission ends the search. If the make button is missing then, the flag stays
    // unset and a later call can try again.
    for (const Value& bid : funs["CookLearn"].elements()) {
        if (!missionHeld(bid)) continue;
        if (w && w->btn_build) {
            ctrl->cookLearnGuild = true;
            finger = newFinger(w->btn_build->getRoot()->shared_from_this(), {});
        }
        return;
    }
}

}  // namespace game
