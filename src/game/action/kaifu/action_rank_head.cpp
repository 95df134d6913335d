/*
 * Draws one player's place in a ranking and switches it between a filled and an empty state. The
 * constructor makes all nodes once; setHeadVo and setDefaultState then change textures, texts and
 * visibility on them. Both states write the same nodes, so what one hides the other has to show
 * again. rank_vo holds the entry on display, and the touch handler passes it on. The place number
 * is set separately through setRankNum and survives a change of player.
 */
#include "game/action/kaifu/action_rank_head.h"

#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/hero_photo_cell.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"

namespace game {

using engine::Value;

namespace {

constexpr double kRankHeadHeadY = 105, kPlaceY = 160, kNameY = 30, kValueY = 6;
constexpr double kNameSize = 20, kValueSize = 18, kPlaceSize = 24;
constexpr double kSexGap = 5;
constexpr double kLevBgX = 120, kLevBgY = 60;

}  // namespace

// The root node holds a reference to the head, so a caller may drop its own pointer and the head
// still lives until the root goes. The touch binding in addCallBack relies on this shared
// ownership too.
std::shared_ptr<ActionRankHead> ActionRankHead::New(const engine::NodePtr& parent) {
    auto head = std::make_shared<ActionRankHead>(parent);
    common::keepAliveWith(head->root, head);
    return head;
}

ActionRankHead::ActionRankHead(const engine::NodePtr& parent) {
    root = parent ? common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0.5)
                  : engine::Layout::create();
    // A root made without a parent gets the size and centre anchor that createLayout would have
    // given it, so it can be placed the same way once it is attached.
    if (!parent) {
        root->setContentSize({WIDTH, HEIGHT});
        root->setAnchorPoint({0.5, 0.5});
    }
    root->setName("rank_head");
    common::createSprite(common::PathTool::getActionRes("kaifu_head_bg"), WIDTH / 2, kRankHeadHeadY,
                         root, engine::Vec2{0.5, 0.5});
    head_cell = common::HeroPhotoCell::create();
    head_cell->setName("head_cell");
    head_cell->setPosition({WIDTH / 2, kRankHeadHeadY});
    root->addChild(head_cell);
    head_cell->setPartnerLev(0);
    lev_bg = common::createSprite(common::PathTool::getBgRes("lev_bg"), kLevBgX, kLevBgY, root,
                                  engine::Vec2{0.5, 0.5});
    lev_bg->setName("lev_bg");
    // The image and the number share one spot; setRankNum shows one and hides the other.
    rank_img = common::createSprite("", WIDTH / 2, kPlaceY, root, engine::Vec2{0.5, 0.5});
    rank_img->setName("rank_img");
    rank_num = common::createLabel(kPlaceSize, config::ConfigColor::labelColor(301), {}, WIDTH / 2,
                                   kPlaceY, "", root, 2, {0.5, 0.5});
    rank_num->setName("rank_num");
    name_label = common::createLabel(kNameSize, config::ConfigColor::labelColor(302), {}, WIDTH / 2,
                                     kNameY, "", root, 2, {0.5, 0.5});
    name_label->setName("name_label");
    sex_icon = common::createSprite("", 0, kNameY, root, engine::Vec2{0, 0.5});
    sex_icon->setName("sex_icon");
    lev_label = common::createLabel(kValueSize, config::ConfigColor::labelColor(310), {}, WIDTH / 2,
                                    kValueY, "", root, 2, {0.5, 0});
    lev_label->setName("lev_label");
}

ActionRankHead::~ActionRankHead() {
    callback_ = nullptr;
    if (engine::isLive(root)) root->removeFromParent();
}

// Place 3 loads the image kaifu_num3, place 4 writes "4" in the label. Values below 1 are written
// as numbers too.
void ActionRankHead::setRankNum(int64_t place) {
    rank_number = place;
    if (place >= 1 && place <= 3) {
        common::loadSpriteTexture(
            rank_img, common::PathTool::getActionRes("kaifu_num" + std::to_string(place)));
        rank_img->setVisible(true);
        rank_num->setVisible(false);
    } else {
        rank_img->setVisible(false);
        rank_num->setString(std::to_string(place));
        rank_num->setVisible(true);
    }
}

// An entry that isn't a table, such as nil for a place nobody holds, empties the place instead of
// reading fields from it.
void ActionRankHead::setHeadVo(const Value& entry, int64_t holidayBid) {
    if (!entry.isTable()) {
        setDefaultState();
        return;
    }
    rank_vo = entry;
    holiday_bid = holidayBid;
    // setDefaultState hides these two, so a place that was empty has to show them again.
    sex_icon->setVisible(true);
    lev_label->setVisible(true);
    const std::string srv = entry["srv_id"].toText();
    common::loadSpriteTexture(
        head_cell->head_icon,
        common::PathTool::getHeadResPro(entry["career"].toInt(), entry["sex"].toInt(), srv,
                                        entry["rid"].toInt()));
    head_cell->head_icon->setVisible(true);
    // A player's name is shown as plain text, never as markup.
    name_label->setString(common::transformNameByServ(entry["name"].toText(), srv));
    common::loadSpriteTexture(
        sex_icon, common::PathTool::getCommonRes("sex_" + std::to_string(entry["sex"].toInt())));
    // The icon's position depends on the name's width, so this has to follow the new name text.
    placeSexIcon();
    head_cell->setPartnerLev(entry["lev"].toInt());
    showLevel(true);
    // The text is the ranking's own label and the value, so a val of 50 reads as the label, a
    // colon and 50.
    if (const ActionRankConstant* rank = actionRankConstants(holidayBid))
        lev_label->setString(std::string(rank->label) + "：" +
                             std::to_string(entry["val"].toInt()));
}

// Clearing rank_vo makes a touch on the empty place report nil rather than the player shown
// before. The place number stays.
void ActionRankHead::setDefaultState() {
    rank_vo = Value();
    name_label->setString("虚位以待");
    sex_icon->setVisible(false);
    lev_label->setVisible(false);
    common::loadSpriteTexture(head_cell->head_icon, common::PathTool::getCommonRes("miss_image"));
    showLevel(false);
}

// The handler reads callback_ and rank_vo at the moment of the touch, so the callback gets the
// player on display then, not the one shown when it was set.
void ActionRankHead::addCallBack(std::function<void(const Value&)> fn) {
    callback_ = std::move(fn);
    root->setTouchEnabled(true);
    root->addTouchEventListener(common::bindAlive(
        this, [](ActionRankHead& self, engine::Widget*, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::ENDED && self.callback_)
                self.callback_(self.rank_vo);
        }));
}

void ActionRankHead::setPosition(double x, double y) {
    root->setPosition({x, y});
}

void ActionRankHead::setVisible(bool flag) {
    root->setVisible(flag);
}

void ActionRankHead::placeSexIcon() {
    // The right edge is the anchor position plus the part of the width beyond the anchor. A name
    // 100 wide, centred at 80, ends at 80 + 100 * 0.5 = 130, and the icon starts at 135.
    const double right = name_label->getPositionX() +
                         name_label->getContentSize().width * (1 - name_label->getAnchorPoint().x);
    sex_icon->setPosition({right + kSexGap, name_label->getPositionY()});
}

void ActionRankHead::showLevel(bool show) {
    // This is the photo cell's own level label, which may be missing. The head's member of the
    // same name shows the ranked value and isn't touched here.
    if (head_cell->lev_label) head_cell->lev_label->setVisible(show);
    lev_bg->setVisible(show);
}

}  // namespace game
