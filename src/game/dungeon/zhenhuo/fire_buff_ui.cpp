/*
 * Fills the card window of its base class with an offer of effects to buy for stars. showData()
 * takes the record, updates the stage line and bonus percentages, sorts the effects by cost and
 * asks the base to show that many cards; the base then calls makeCard() back for positions near
 * the view, also later while scrolling. The effects vector is therefore the link between the two
 * and must match the card positions as long as cards are shown. A purchase passes two local checks
 * before its request goes out.
 */
#include "game/dungeon/zhenhuo/fire_buff_ui.h"

#include <algorithm>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/ui/team_lobby.h"
#include "game/dungeon/zhenhuo/fire_view_consts.h"
#include "game/team/team_ctrl.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

using zhenhuo_view::kNotLeader;
constexpr const char* kNoStars = "您的星数不足";
constexpr const char* kCostText =
    "<div fontSize=24 fontcolor=#7b460e>消耗 %s星</div><img src='%s' />";
constexpr double kDescFont = 22;
// The bonus line: "加成：" and a mark per kind, room left for "100%" before the right edge.
constexpr double kBonusX = 300;
constexpr double kBonusY = FireChoiceView::kHeight - 72;
constexpr double kBonusFirst = 80;
// The three icons stand at x 380, 460 and 540; each value starts 40 right of its icon, which
// leaves 40 up to the middle of the next.
constexpr double kBonusPitch = 80;
constexpr int64_t kLetterColour = 301;  // light yellow
constexpr int64_t kValueColour = 302;   // white

// The icon number picks the sprite and also ends the node names, as in letter1001 and effect1001.
struct Bonus {
    int64_t icon;
    const char* letter;
};
// Attack, defence, healing: effect_type 1 to 3.
constexpr Bonus kBonuses[] = {{1001, "攻"}, {1011, "防"}, {1021, "疗"}};

}  // namespace

std::shared_ptr<FireBuffUI> FireBuffUI::New(DungeonCtrl& ctrl) {
    return std::make_shared<FireBuffUI>(ctrl);
}

FireBuffUI::FireBuffUI(DungeonCtrl& ctrl) : FireChoiceView(ctrl, "zhongtubuji") {}

int64_t FireBuffUI::costOf(int64_t effectId) {
    const Value row = base::Config::get("Effect")[effectId];
    return row.isTable() ? row["star_use"].toInt(1) : 1;
}

void FireBuffUI::createRootWnd() {
    // The base creates the panel that the labels below are added to, so it has to run first.
    FireChoiceView::createRootWnd();
    // Under the title's rule, above the cards and their selection frame.
    auto head = common::createLabel2(20, 302, {}, kBonusX, kBonusY, "加成：", panel);
    head->setAnchorPoint({0, 0.5});
    head->setName("bonus_head");
    for (int64_t kind = 1; kind <= 3; ++kind)
        bonus[kind - 1] = createEffectLabel(
            kBonusX + kBonusFirst + kBonusPitch * static_cast<double>(kind - 1), kBonusY, kind);
}

// Needs a kind from 1 to 3, as it indexes kBonuses unchecked. Only the value label is returned,
// since the icon and letter stay the same.
std::shared_ptr<base::SizedLabel> FireBuffUI::createEffectLabel(double x, double y, int64_t kind) {
    const Bonus& b = kBonuses[kind - 1];
    auto icon =
        common::createSprite(PathTool::getDungEffectRes(std::to_string(b.icon)), x, y, panel);
    icon->setScale(0.5);
    auto letter = common::createLabel2(16, kLetterColour, {}, x + 17, y, b.letter, panel);
    letter->setAnchorPoint({0, 0.5});
    letter->enableShadow();
    letter->setName("letter" + std::to_string(b.icon));
    auto value = common::createLabel2(16, kValueColour, {}, x + 40, y, "0%", panel);
    value->setAnchorPoint({0, 0.5});
    value->setName("effect" + std::to_string(b.icon));
    return value;
}

// Reached from the base's closeCallback(). Emptying the controller's slot is put off, so the view
// is not released by it in the middle of its own closing.
void FireBuffUI::dropFromCtrl() {
    const std::weak_ptr<FireChoiceView> weak = weak_from_this();
    common::delayOnce(
        [weak] {
            const auto self = weak.lock();
            DungeonCtrl& c = DungeonCtrl::getInstance();
            // By now the view may be gone, reopened or replaced in the slot; the slot is emptied
            // only if it still holds this very view and the view is closed.
            if (self && !self->isOpen() && c.fire_buff_ui.toObject<FireBuffUI>() == self)
                c.fire_buff_ui = Value();
        },
        0);
}

void FireBuffUI::showData(const Value& record) {
    const Value& state = ctrl.zhen_huo_data;
    std::string shown = record.isTable() ? record.debugString() : std::string();
    // The same offer again refreshes only the round and stars; cards, scroll position and
    // selection stay as they are.
    if (!shown.empty() && shown == shown_offer) {
        setStage(state.isTable() ? state["round"].toInt(1) : 1, ctrl.getFireStar());
        return;
    }
    shown_offer = std::move(shown);
    clearCards();
    record_ = record;
    setStage(state.isTable() ? state["round"].toInt(1) : 1, ctrl.getFireStar());
    // Reset first, or a kind that the new record does not list would keep the percentage of the
    // previous offer.
    for (const auto& label : bonus)
        if (label) label->setString("0%");
    if (!record.isTable()) return;
    const Value per = record["effect_type_per"];
    for (int64_t i = 1; i <= per.size(); ++i) {
        const int64_t kind = per[i]["effect_type"].toInt(0);
        if (kind >= 1 && kind <= 3 && bonus[kind - 1])
            bonus[kind - 1]->setString(std::to_string(per[i]["effect_type_per"].toInt(0)) + "%");
    }
    effects.clear();
    const Value list = record["EffectList"];
    for (int64_t i = 1; i <= list.size(); ++i)
        effects.push_back(list[i]["EffectId"].toInt(0));
    // Cheapest first; an effect without a row counts as costing 1, equal costs keep their order.
    std::stable_sort(effects.begin(), effects.end(),
                     [](int64_t a, int64_t b) { return costOf(a) < costOf(b); });
    // The effects must be in final order by now, because showCards() already builds the nearest
    // cards from them. Selecting comes after, since it needs card 1 to exist; with an empty offer
    // both calls do nothing.
    showCards(effects.size());
    selectIndex(1);
}

void FireBuffUI::makeCard(int64_t position) {
    if (position >= 1 && position <= static_cast<int64_t>(effects.size()))
        createBuffUI(position, effects[static_cast<size_t>(position - 1)]);
}

void FireBuffUI::createBuffUI(int64_t position, int64_t effectId) {
    auto c = addCard(position);
    if (!c) return;
    const Value row = base::Config::get("Effect")[effectId];
    const int64_t cost = costOf(effectId);
    // Without a design row the card has no icon or text, only the button with the fallback cost of
    // 1.
    if (row.isTable()) {
        common::createSprite(PathTool::getDungEffectRes(row["res"].toText()), kCardW / 2,
                             kCardH - 60, c)
            ->setName("icon");
        std::string desc = row["desc"].toText();
        desc = team_lobby::format(
            desc, {"<div fontcolor=#00ff00>" + row["desc_val"].toText() + "</div>"});
        auto text = common::createRichLabel(kDescFont, 302, {0.5, 1}, {kCardW / 2, kCardH - 110}, 0,
                                            0, kCardW - 10);
        text->setString("<div>" + desc + "</div>");
        text->setName("desc");
        c->addChild(text);
    }
    auto btn = common::createButton2(PathTool::getBtnRes("btn1"), c, 150, 50, 22, 304, "",
                                     (kCardW - 150) / 2, 8);
    btn->setRichText(
        team_lobby::format(kCostText, {std::to_string(cost), PathTool::getFbCommon("star")}));
    btn->getRoot()->setName("buy_btn");
    const std::weak_ptr<FireChoiceView> weak = weak_from_this();
    btn->addTouchEventListener(
        [weak, position, effectId](engine::Button*, common::CustomButton::TouchType t) {
            // The weak pointer is of the base type because the base supplies weak_from_this(); the
            // cast holds as this handler is set only by a FireBuffUI.
            const auto self = std::static_pointer_cast<FireBuffUI>(weak.lock());
            if (!self) return;
            if (t == common::CustomButton::TouchType::ENDED) self->buy(effectId);
            // Any touch phase on the button selects its card. Open state is tested after buy(), in
            // case the window has closed meanwhile.
            if (self->isOpen()) self->selectIndex(position);
        });
}

void FireBuffUI::buy(int64_t effectId) const {
    if (!TeamCtrl::getInstance().isLeader()) {
        common::message(std::string(kNotLeader));
        return;
    }
    // Stars only: nothing here spends gold.
    if (costOf(effectId) > ctrl.getFireStar()) {
        common::message(std::string(kNoStars));
        return;
    }
    // Only the id is sent; stars and bonuses are not changed here.
    ctrl.sender13055(effectId);
}

}  // namespace game
