/*
 * Draws one furnace slot as a touchable cell: item icon, gray strip, state word, count and a
 * floating hint. init builds the child nodes once, and setDataVo then chooses among full, help,
 * need and less from the slot, the bag count and whose furnace it is. A touch hands the cell and
 * its current slot to call_back. The cell does not follow the bag or the slot by itself, so
 * setDataVo must be called again after either changes.
 */
#include "game/alchemy/alchemy_item.h"

#include "common/effects.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tips_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "game/alchemy/alchemy_calculate.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kFloatMove = 12;

std::string image(const char* name) {
    return PathTool::getImage("alchemy", name);
}

}  // namespace

std::shared_ptr<AlchemyItem> AlchemyItem::create() {
    // init uses shared_from_this, which works only once make has given the node an owner, so it
    // can't run in a constructor.
    auto cell = engine::Node::make<AlchemyItem>();
    cell->init();
    return cell;
}

void AlchemyItem::init() {
    setName("AlchemyItem");
    setContentSize(kSize, kSize);
    setAnchorPoint(0.5, 0.5);
    setTouchEnabled(true);
    const auto self = shared_from_this();
    common::createImage(self, image("alchemy_cellbg"), kSize / 2, kSize / 2);
    icon = common::createImage(self, "", kSize / 2, kSize / 2);
    icon->setName("icon");
    gray_strip =
        common::createImage(self, PathTool::getCommonRes("common_gray"), kSize / 2, kSize / 2);
    gray_strip->setName("gray");
    gray_strip->setVisible(false);
    word = common::createImage(self, "", kSize / 2, kSize / 2);
    word->setName("word");
    word->setVisible(false);
    selected = common::createImage(self, image("alchemy_selected"), kSize / 2, kSize / 2);
    selected->setName("selected");
    selected->setVisible(false);
    count_bg = common::createImage(self, PathTool::getCommonRes("common_1097"), kSize / 2, 10);
    count_label =
        common::createLabel(18, {}, {}, kSize / 2, 10, std::string(), self, 2, {0.5, 0.5});
    count_label->setName("count");
    // The cell owns this listener, so a strong capture would keep the cell alive for good.
    const std::weak_ptr<AlchemyItem> weak = std::static_pointer_cast<AlchemyItem>(self);
    addTouchEventListener([weak](engine::Widget*, TouchEventType t) {
        if (t != TouchEventType::ENDED) return;
        const auto s = weak.lock();
        if (s && s->call_back) s->call_back(*s, s->data_vo);
    });
}

void AlchemyItem::setItemBid(int64_t bid) {
    // A bid without a table row shows a message and leaves the previous icon in place.
    const Value row = config::ItemTable::get(bid);
    if (!row.isTable()) {
        common::message(common::tipsFormat("配置表没有%s的物品，请找相关的策划~~~", {Value(bid)}));
        return;
    }
    std::string path = PathTool::getItemResByBid(bid);
    if (path.empty()) path = PathTool::getItemRes("10000");
    // Setting the same item again skips the texture load, which matters because each refresh comes
    // through here.
    if (path == item_icon_path) return;
    item_icon_path = path;
    icon->loadTexture(path);
}

void AlchemyItem::setDataVo(const AlchemyVoPtr& slot, bool isSelf) {
    data_vo = slot;
    is_self = isSelf;
    if (!slot) return;
    setItemBid(slot->item_bid);
    gray_strip->setVisible(!slot->isNeedGoods());
    // Any old hint goes first, so each state below only has to add one where it wants it.
    floatTips(false);
    const auto [enough, held] = AlchemyCalculate::isCanFullGoods(*slot);
    // Holding 3 of 5 wanted reads 3/5; the held number is not capped, so 9/5 can appear.
    const std::string count = common::tipsFormat("%s/%s", {Value(held), Value(slot->item_num)});
    // Tested before the help state, so a slot that was helped and then filled shows as full.
    if (slot->isFinish()) {
        item_state = AlchemyState::full;
        count_label->setVisible(false);
        count_bg->setVisible(false);
        word->loadTexture(image("alchemy_yfr"));
        word->setVisible(true);
        return;
    }
    // A slot asking for help shows its count and hint to visitors too, as they are the ones who
    // may fill it.
    if (slot->isHelp()) {
        item_state = AlchemyState::help;
        count_label->setString(count);
        count_label->setTextColor(config::ConfigColor::labelColor(enough ? 161 : 165));
        if (enough) floatTips(true);
        count_label->setVisible(true);
        count_bg->setVisible(true);
        word->loadTexture(image("alchemy_qzz"));
        word->setVisible(true);
        return;
    }
    word->setVisible(false);
    item_state = enough ? AlchemyState::need : AlchemyState::less;
    // On another role's furnace a slot that did not ask for help gets no hint, and its count is
    // hidden below.
    if (enough && is_self) floatTips(true);
    count_label->setString(count);
    count_label->setTextColor(config::ConfigColor::labelColor(302));
    count_label->setVisible(is_self);
    count_bg->setVisible(is_self);
}

void AlchemyItem::floatTips(bool flag) {
    if (!flag) {
        if (float_tips) float_tips->removeFromParent();
        float_tips.reset();
        return;
    }
    // A second call with true keeps the running hint and does not stack another.
    if (float_tips) return;
    float_tips =
        common::createImage(shared_from_this(), image("alchemy_yyy"), kSize / 2, kSize + 10);
    float_tips->setName("float_tips");
    // Moves down 12 and back up 12, a second each way, so every round ends where it began and the
    // hint does not drift.
    float_tips->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(1, {0, -kFloatMove}),
                                  engine::MoveBy::create(1, {0, kFloatMove})})));
}

void AlchemyItem::setSelected(bool flag) {
    selected->setVisible(flag);
}

bool AlchemyItem::isSelected() const {
    return selected->isVisible();
}

std::string AlchemyItem::countText() const {
    // Gives the last text set even while the label is hidden, as in the full state; countShown
    // tells whether it is visible.
    return count_label->getString();
}

bool AlchemyItem::countShown() const {
    return count_label->isVisible();
}

void AlchemyItem::showEffect(std::function<void()> onFinish) {
    common::playEffectOnce("E60510", kSize / 2, kSize / 2, common::EffectParent(shared_from_this()),
                           std::move(onFinish), true, true);
}

}  // namespace game
