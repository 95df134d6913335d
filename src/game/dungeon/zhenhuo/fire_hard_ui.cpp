/*
 * Fills the shared choice window with one card per offered boss and passes the leader's pick to
 * the controller. showData compares the incoming record with the offer on show and rebuilds only
 * on a change, matching the offered bosses with the "SealHard" rows and handing each match to
 * createHardUI. A card's position, counted from 1 in the offer, is the link between the parts: it
 * sets the card's colours, is what its button captures, and is the value choose sends. Choosing
 * reads the record showData stored, so data has to be shown before a button can send it.
 */
#include "game/dungeon/zhenhuo/fire_hard_ui.h"

#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "config/config_color.h"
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

constexpr double kHeadScale = 0.57;
constexpr double kNoteX = 20;
using zhenhuo_view::kNotLeader;
constexpr const char* kRewardText =
    "<div>奖励:</div><img src='%s' scale='0.4' /><div fontcolor=#fbf1b0 fontsize=20>x%s</div>";

}  // namespace

std::shared_ptr<FireHardUI> FireHardUI::New(DungeonCtrl& ctrl) {
    return std::make_shared<FireHardUI>(ctrl);
}

FireHardUI::FireHardUI(DungeonCtrl& ctrl) : FireChoiceView(ctrl, "next_hard") {}

void FireHardUI::createRootWnd() {
    FireChoiceView::createRootWnd();
    // Beside the title on its left, the close button keeping the right corner.
    auto note =
        common::createLabel2(20, 302, {}, kNoteX, kHeight - 30, "难度越高，奖励越丰厚！", panel);
    note->setAnchorPoint({0, 0.5});
    note->setName("note");
    auto btn = common::CustomButton::New(panel, PathTool::getBtnRes("btn_close"));
    btn->setPosition(kWidth - 10, kHeight - 10);
    btn->getRoot()->setName("close_btn");
    // Hidden until showData has asked whether the player leads the team.
    btn->getRoot()->setVisible(false);
    // The window holds the button and the button holds this listener, so a strong capture would
    // form a cycle that keeps the window alive.
    const std::weak_ptr<FireChoiceView> weak = weak_from_this();
    btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->close();
    });
    close_btn = btn;
}

void FireHardUI::dropFromCtrl() {
    const std::weak_ptr<FireChoiceView> weak = weak_from_this();
    // After the close has finished: a window that a new offer opened meanwhile stays.
    common::delayOnce(
        [weak] {
            const auto self = weak.lock();
            DungeonCtrl& c = DungeonCtrl::getInstance();
            // Two cases are kept apart: isOpen catches this same window opened again before the
            // delayed call, and the comparison catches another window already in the slot.
            if (self && !self->isOpen() && c.fire_hard_ui.toObject<FireHardUI>() == self)
                c.fire_hard_ui = Value();
        },
        0);
}

void FireHardUI::showData(const Value& record) {
    // Done before the early return below, so a change of leader updates the button even when the
    // same offer arrives again.
    if (close_btn) close_btn->getRoot()->setVisible(!TeamCtrl::getInstance().isLeader());
    std::string shown = record.isTable() ? record.debugString() : std::string();
    // A record that is not a table gives an empty text, which never counts as a repeat, so it goes
    // on to clear the cards.
    if (!shown.empty() && shown == shown_offer) return;
    shown_offer = std::move(shown);
    clearCards();
    record_ = record;
    if (!record.isTable()) return;
    setStage(record["round"].toInt(0), record["star"].toInt(0));
    const Value rows = base::Config::get("SealHard")[record["bid"]][record["round"]];
    if (!rows.isTable()) return;
    const Value bosses = record["hard_boss"];
    for (int64_t i = 1; i <= bosses.size(); ++i) {
        const Value row = rows[bosses[i]["hard"]];
        // A difficulty without a row leaves its place empty; the others keep their positions.
        if (!row.isTable()) continue;
        createHardUI(i, bosses[i]["boss_bid"].toInt(0), row["star"].toInt(0));
    }
    // A repeated offer returns earlier, so it does not pull the selection back to the second
    // place.
    selectIndex(2);
}

void FireHardUI::createHardUI(int64_t position, int64_t bossBid, int64_t stars) {
    auto c = addCard(position);
    if (!c) return;
    const Value mon = base::Config::get("Mon")[bossBid];
    // Frame and name colour both run one ahead of the position: card 1 takes "qualitycell2" and
    // quality 2.
    auto frame =
        common::createSprite(PathTool::getBgRes("qualitycell" + std::to_string(position + 1)),
                             kCardW / 2, kCardH - 60, c);
    frame->setName("frame");
    // Without a "Mon" row the card still gets its frame, reward and button; only the head and
    // career pictures are left out and the name is blank.
    if (mon.isTable()) {
        const engine::Size fs = frame->getContentSize();
        common::createSprite(PathTool::getHeadRes(mon["res_id"].toText()), fs.width / 2,
                             fs.height / 2, frame)
            ->setScale(kHeadScale);
        auto career =
            common::createSprite(PathTool::getCommonRes("career" + mon["career"].toText()), 0,
                                 fs.height, frame, engine::Vec2{0, 1});
        career->setScale(kHeadScale);
    }
    auto name =
        common::createLabel(20, config::ConfigColor::quality4BColor(position + 1), {}, kCardW / 2,
                            kCardH - 130, mon.isTable() ? mon["name"].toText() : std::string(), c);
    name->setAnchorPoint({0.5, 0.5});
    name->setName("name");
    auto reward = common::createRichLabel(18, 302, {0.5, 0.5}, {kCardW / 2, 70});
    reward->setString(team_lobby::format(
        kRewardText, {PathTool::getCommonRes("star_select"), std::to_string(stars)}));
    reward->setName("reward");
    c->addChild(reward);
    auto btn = common::createButton2(PathTool::getBtnRes("btn1"), c, 130, 50, 22, 304, "选  择",
                                     (kCardW - 130) / 2, 8);
    btn->getRoot()->setName("choose_btn");
    const std::weak_ptr<FireChoiceView> weak = weak_from_this();
    btn->addTouchEventListener(
        [weak, position](engine::Button*, common::CustomButton::TouchType t) {
            // The downcast holds because the pointer was taken from this FireHardUI; an expired
            // one stays null and is caught next.
            const auto self = std::static_pointer_cast<FireHardUI>(weak.lock());
            if (!self) return;
            if (t == common::CustomButton::TouchType::ENDED) self->choose(position);
            // The frame follows any touch on the button, once the button has acted.
            if (self->isOpen()) self->selectIndex(position);
        });
}

void FireHardUI::choose(int64_t position) const {
    // Asked at the tap rather than when the card is built, so a leader change while the window is
    // open counts at once.
    if (!TeamCtrl::getInstance().isLeader()) {
        common::message(std::string(kNotLeader));
        return;
    }
    // The position counts empty places too: if the second of three bosses has no row, the last
    // card still sends 3.
    ctrl.sender13060(record_["bid"].toInt(0), record_["round"].toInt(0), position);
}

}  // namespace game
