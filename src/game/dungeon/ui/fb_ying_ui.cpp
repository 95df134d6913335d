/*
 * Shows the status bar of one dungeon: wave, kill and monster counts, a countdown line, reward
 * items and an arrow that slides the bar aside. create builds the object and open fills it,
 * reading the layout's config row and the controller's ying_time and ying_mon records. updateTime
 * runs a one-step ticket that rewrites the time line, and updateData replaces that line in the
 * last wave. close drops the ticket and the event binding, and the destructor calls it as well.
 */
#include "game/dungeon/ui/fb_ying_ui.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/time_tool.h"
#include "common/tips_format.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/ui/dungeon_ui_shared.h"
#include "game/game_events.h"
#include "services/view_manager.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kYingBarY = 264;
constexpr double kBgWidth = 263;
constexpr double kBgHeight = 294;
constexpr double kSlideOutX = -223;
constexpr double kArrowInX = 218;
constexpr double kYingArrowY = 319;
constexpr double kGoodsPitch = 73;
constexpr int64_t kDefaultRounds = 10;
using dungeon_ui::kWhite;
constexpr int64_t kRed = 43;
constexpr const char* kLimitTips =
    "<div fontcolor=#ffffff>副本中敌人数量超过<div fontcolor=#f61e1f>%s</div>个即副本结束</div>";

std::shared_ptr<base::SizedLabel> line(const engine::NodePtr& parent, double x, double y,
                                       const std::string& text, int64_t colour, const char* name) {
    auto label = common::createLabel2(20, colour, {}, x, y, text, parent);
    if (name) label->setName(name);
    return label;
}

}  // namespace

// Defined ahead of the constructor and destructor because the unique_ptr needs the complete type
// there. It keeps the item objects alive beside their nodes in goods_box.
struct FBYingUI::Goods {
    std::vector<std::shared_ptr<common::GoodsItem>> cells;
};

// open is called on the finished object because it uses shared_from_this, which does not work
// inside the constructor.
std::shared_ptr<FBYingUI> FBYingUI::create(DungeonCtrl& ctrl) {
    auto bar = engine::Node::make<FBYingUI>(ctrl);
    bar->open();
    return bar;
}

FBYingUI::FBYingUI(DungeonCtrl& ctrl) : ctrl(ctrl), goods(std::make_unique<Goods>()) {}

FBYingUI::~FBYingUI() {
    close();
}

// The order matters: initView creates the arrow and icon that initCtrl attaches listeners to, and
// showGoods needs its config row and box. updateData follows updateTime so that in the last wave
// it can cancel the countdown just started and put its own text in place.
void FBYingUI::open() {
    initView();
    initCtrl();
    showGoods();
    updateTime();
    updateData();
    const auto& g = common::GlobalConstants::getInstance();
    setPosition(g.SCREEN_X, kYingBarY);
    services::ViewManager::getInstance().addToLayerByTag(shared_from_this(),
                                                         services::ViewMgrTag::UI_TAG);
}

// Falls back to 10 when the config row is missing or its round is zero or negative.
int64_t FBYingUI::roundCount() const {
    const int64_t n = dung_info["round"].toInt(0);
    return n > 0 ? n : kDefaultRounds;
}

void FBYingUI::initView() {
    setName("fb_ying_ui");
    setAnchorPoint(0, 0);
    // Without a current dungeon the lookup uses 0. The result may be no table, which roundCount
    // and showGoods allow for.
    dung_info = base::Config::get("DungeonYcj")[DungeonMgr::getInstance().getDungBid().value_or(0)];
    container = engine::Node::create();
    container->setName("container");
    addChild(container);

    auto bg = common::createScale9Sprite(PathTool::getFbCommon("fb_ying_bg"), kBgWidth / 2,
                                         kBgHeight / 2);
    bg->setContentSize(kBgWidth, kBgHeight);
    container->addChild(bg);
    auto strip =
        common::createScale9Sprite(PathTool::getCommonRes("btn3_select"), 94, kBgHeight + 20);
    strip->setContentSize(188, 47);
    container->addChild(strip);
    auto title = line(container, 94, kBgHeight + 20, "鹰愁涧", kWhite, "title");
    title->setAnchorPoint({0.5, 0.5});
    common::createSprite(PathTool::getCommonRes("line"), kBgWidth / 2, 250, container);
    common::createSprite(PathTool::getCommonRes("line"), kBgWidth / 2, 130, container);

    line(container, 16, 262, "当前波数：", kWhite, nullptr);
    // Placeholder texts: updateData replaces the wave, kill and monster values once the controller
    // holds a record.
    wave_label = line(container, 116, 262, "0/15", kWhite, "wave");
    line(container, 16, 232, "已击败：", kWhite, nullptr);
    kill_label = line(container, 96, 232, "0", kWhite, "kill");
    line(container, 16, 202, "场内妖魔：", kWhite, nullptr);
    mon_label = line(container, 116, 202, "0", kRed, "mon");
    time_label = line(container, 16, 172, "0", kRed, "time");
    line(container, 16, 108, "本层奖励：", kWhite, nullptr);
    goods_box = engine::Node::create();
    goods_box->setName("goods");
    goods_box->setPosition(0, 10);
    container->addChild(goods_box);

    info_icon = common::createImage(container, PathTool::getCommonRes("tanhao2"), 180, 212);
    info_icon->setScale(0.8);
    info_icon->setTouchEnabled(true);
    info_icon->setName("info");

    arrow = engine::Button::create(PathTool::getSidebarRes("sidebar_arrow"));
    arrow->setPosition(kArrowInX, kYingArrowY);
    arrow->setName("arrow");
    // The arrow is a child of the bar, not of the container, so it does not slide away with the
    // content.
    addChild(arrow, 1);
}

void FBYingUI::initCtrl() {
    const std::weak_ptr<FBYingUI> weak = std::static_pointer_cast<FBYingUI>(shared_from_this());
    arrow->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto bar = weak.lock()) bar->onArrowTouched();
    });
    info_icon->addTouchEventListener(
        [weak](engine::Widget* sender, engine::Widget::TouchEventType t) {
            auto bar = weak.lock();
            // Reacts to the press, so the tip appears while the finger is still down.
            if (!bar || t != engine::Widget::TouchEventType::BEGAN) return;
            // The tip is placed from the icon's centre, converted from the icon's own coordinates
            // to world space.
            const engine::Size size = sender->getContentSize();
            common::CommonTipsManager::getInstance().showCommonTipsII(
                common::tipsFormat(kLimitTips, {Value(bar->roundCount())}),
                sender->convertToWorldSpace({size.width / 2, size.height / 2}));
        });
    if (show_ui_evt == 0)
        show_ui_evt = services::GlobalEvent::getInstance().Bind(
            MainContants::SHOW_UI, [weak](const services::EventArgs& a) {
                // An event without arguments hides the bar, as does a false first argument.
                if (auto bar = weak.lock()) bar->setVisible(!a.empty() && a[0].truthy());
            });
}

void FBYingUI::showGoods() {
    // Clears the nodes and their item objects together, so calling this again replaces the row of
    // items instead of adding to it.
    goods_box->removeAllChildren();
    goods->cells.clear();
    if (!dung_info.isTable()) return;
    const Value items = dung_info["item_show"];
    for (int64_t i = 1; items.isTable() && i <= items.size(); ++i) {
        auto cell = common::GoodsItem::New(goods_box);
        cell->setData(common::plainItem(items[i].toInt(0)));
        cell->setNum(Value(1));
        cell->setDefaultTip();
        // Items run to the right from x = 10: the third sits at 10 + 73 * 2 = 156.
        cell->setPosition(10 + kGoodsPitch * static_cast<double>(i - 1), 0);
        goods->cells.push_back(std::move(cell));
    }
}

void FBYingUI::updateTime() {
    const Value& record = ctrl.ying_time;
    // Until the controller has a record, the time line stays as it is.
    if (!record.isTable()) return;
    const int64_t t = record["time"].toInt(0);
    if (t == time) return;
    time = t;
    removeTime();
    // Flag 1 blanks the line and starts no ticket; the previous one was removed just above.
    if (record["flag"].toInt(0) == 1) {
        time_label->setString("");
        return;
    }
    if (t <= 0) return;
    // The line keeps its old text until the first tick. Starting from 3, the ticks show 2, 1 and
    // 0, and the fourth finds -1 and removes the ticket, leaving the text at 0.
    remaining = t;
    const std::weak_ptr<FBYingUI> weak = std::static_pointer_cast<FBYingUI>(shared_from_this());
    time_ticket = services::GlobalTimeTicket::getInstance().add(
        [weak] {
            auto bar = weak.lock();
            // The ticket service holds this callback, so the weak reference keeps the countdown
            // from prolonging the bar's life.
            if (!bar) return;
            bar->remaining -= 1;
            if (bar->remaining < 0) {
                bar->removeTime();
                return;
            }
            bar->time_label->setString(common::TimeTool::GetMinSecTime(bar->remaining) +
                                       "后下一波妖魔出现");
        },
        1);
}

// Copies the record into the labels; a number missing from it is shown as 0.
void FBYingUI::updateData() {
    const Value& record = ctrl.ying_mon;
    if (!record.isTable()) return;
    kill_label->setString(std::to_string(record["kill_num"].toInt(0)));
    mon_label->setString(std::to_string(record["mon_num"].toInt(0)));
    const int64_t round = record["round_num"].toInt(0);
    wave_label->setString(std::to_string(round) + "/" + std::to_string(roundCount()));
    if (round == roundCount()) {
        // The ticket goes first, since a later tick would overwrite the text set next.
        removeTime();
        time_label->setString("所有妖魔已入场");
    }
}

void FBYingUI::removeTime() {
    // A ticket of 0 means none is running, so repeated calls are harmless, including the one a
    // tick makes on its own ticket.
    if (time_ticket != 0) services::GlobalTimeTicket::getInstance().remove(time_ticket);
    time_ticket = 0;
    // A later record with a time other than 0 starts the countdown again.
    time = 0;
}

void FBYingUI::onArrowTouched() {
    // Ignores taps until the container's move has ended, so is_normal flips once per slide.
    if (moving) return;
    moving = true;
    const auto& g = common::GlobalConstants::getInstance();
    const bool slideOut = is_normal;
    // The container's position is relative to the bar, which stands at SCREEN_X. Subtracting that
    // puts the container at -223 in the bar's parent, so the background, 263 wide, ends at 40.
    const engine::Vec2 to = slideOut ? engine::Vec2{kSlideOutX - g.SCREEN_X, 0} : engine::Vec2{};
    const engine::Vec2 arrowTo = slideOut ? engine::Vec2{g.SCREEN_X + 25, kYingArrowY}
                                          : engine::Vec2{kArrowInX, kYingArrowY};
    // The arrow runs its own move beside the container's; the container's sequence alone decides
    // when the slide counts as finished.
    arrow->runAction(engine::MoveTo::create(slideOut ? 0.43 : 0.55, arrowTo));
    const std::weak_ptr<FBYingUI> weak = std::static_pointer_cast<FBYingUI>(shared_from_this());
    container->runAction(
        engine::Sequence::create({engine::MoveTo::create(0.5, to), engine::CallFunc::create([weak] {
                                      auto bar = weak.lock();
                                      if (!bar) return;
                                      // Flipped after the move, so the arrow's direction changes
                                      // only when the bar has arrived.
                                      bar->is_normal = !bar->is_normal;
                                      bar->arrow->setScaleX(bar->is_normal ? 1 : -1);
                                      bar->moving = false;
                                  })}));
}

// May run more than once: both handles are zeroed, so the destructor finds nothing left to release
// after an earlier close. The node is not taken off its layer here.
void FBYingUI::close() {
    removeTime();
    if (show_ui_evt != 0) services::GlobalEvent::getInstance().UnBind(show_ui_evt);
    show_ui_evt = 0;
}

}  // namespace game
