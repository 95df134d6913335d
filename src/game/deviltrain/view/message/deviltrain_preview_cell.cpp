/*
 * Builds one row of a reward list: a caption on the left, reward icons beside it and optional
 * badges on top. Three setters take different kinds of record, but each sets a caption, merges two
 * reward lists through rewardsOf and passes the result to createGoods. That method centres a few
 * icons directly on the row or puts more of them into a scrolling strip. The caption and the
 * badges are created when first needed and then reused.
 */
#include "game/deviltrain/view/message/deviltrain_preview_cell.h"

#include <algorithm>
#include <string>

#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/deviltrain/devil_train_ctrl.h"
#include "game/deviltrain/devil_train_data.h"

namespace game {

using engine::Value;

namespace {

constexpr double kCaptionWidth = 185;
constexpr double kCellScale = 0.9;
constexpr double kStep = 82;
constexpr double kArea = 315;
constexpr double kAreaLeft = 298;
// Also acts as a switch: createGoods compares its x with this value to decide where the strip
// starts.
constexpr double kRankAreaLeft = 186;
constexpr double kPreviewStripWidth = 318;
constexpr double kStripLeft = 295;
constexpr double kRankStripLeft = 145;
// Four steps make exactly the strip's width, 4 * 79.5 = 318, so four icons fit without scrolling.
constexpr double kStripStep = 79.5;

}  // namespace

// As build() uses shared_from_this(), it can run only after make_shared has returned.
std::shared_ptr<DeviltrainPreviewCell> DeviltrainPreviewCell::New(const engine::NodePtr& parent,
                                                                  engine::Vec2 position) {
    auto cell = std::make_shared<DeviltrainPreviewCell>();
    cell->build(parent, position);
    return cell;
}

void DeviltrainPreviewCell::build(const engine::NodePtr& parent, engine::Vec2 position) {
    root = engine::Layout::create();
    root->setName("preview_cell");
    root->setContentSize({kWidth, kHeight});
    root->setPosition(position);
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(parent)) parent->addChild(root);
    common::createImage(root, common::PathTool::getBgRes("bg_22"), kWidth / 2, kHeight / 2)
        ->setName("bg");
}

void DeviltrainPreviewCell::setCaption(const std::string& markup) {
    // Created on the first call; later calls replace the text in the same label.
    if (!caption) {
        caption =
            common::createRichLabel(18, 302, {0, 0.5}, {20, kHeight / 2}, 2, 0, kCaptionWidth);
        caption->setName("caption");
        root->addChild(caption);
    }
    caption->setString(markup);
}

// Joins the item entries and the asset entries into one list of {code, amount}, items first.
// Assets may be keyed by a text name, which is looked up in AssetsEnToCode: if a name maps to 7,
// {name, 50} becomes {7, 50}. Names without a numeric code and entries that are not tables are
// left out.
std::vector<Value> DeviltrainPreviewCell::rewardsOf(const Value& itemList, const Value& assets) {
    std::vector<Value> out;
    for (int64_t i = 1; i <= itemList.size(); ++i)
        if (itemList[i].isTable()) out.push_back(itemList[i]);
    const Value codes = base::Config::get("AssetsEnToCode");
    for (int64_t i = 1; i <= assets.size(); ++i) {
        const Value& a = assets[i];
        if (!a.isTable()) continue;
        if (a[1].isText()) {
            const Value code = codes[a[1].toText()];
            if (!code.isNumber()) continue;
            out.push_back(Value::array({code, a[2]}));
        } else {
            out.push_back(a);
        }
    }
    return out;
}

void DeviltrainPreviewCell::setData(const Value& record) {
    DevilTrainData& data = DevilTrainCtrl::getInstance().getData();
    // A record without a star is the reward for beating any guard and can carry the received mark;
    // one with a star is an extra reward and can carry the current tag instead.
    if (record["star"].isNil()) {
        setCaption("击败任意守卫获得");
        showStatus(data.getRewardStatus().value_or(0) == 1);
    } else {
        const int64_t star = record["star"].toInt(0);
        setCaption(std::to_string(star) + "<img src='" + common::PathTool::getCommonRes("star") +
                   "' scale=0.75 />守卫额外获得");
        const int64_t cur = data.getCurStarNum().value_or(0);
        // A missing current star count reads as 0, and the first test keeps that from matching a
        // record whose star is 0.
        showCurrent(cur > 0 && cur == star);
    }
    createGoods(rewardsOf(record["items"], record["assets"]), kAreaLeft, kHeight / 2);
}

void DeviltrainPreviewCell::setGuardData(const Value& record) {
    setCaption("击败第<div fontcolor=" + common::tranformC3bTostr(310) + ">" +
               std::to_string(record["kill_num"].toInt(0)) + "</div>名天魔可能获得");
    // Uses show_reward where the other two setters read items; the assets are merged in the same
    // way.
    createGoods(rewardsOf(record["show_reward"], record["assets"]), kAreaLeft, kHeight / 2);
}

void DeviltrainPreviewCell::setRankData(const Value& record) {
    // The design's own text.
    setCaption(record["desc"].toText(""));
    createGoods(rewardsOf(record["items"], record["assets"]), kRankAreaLeft, kHeight / 2);
    // A missing title reads as 0 and adds no picture.
    const int64_t title = record["title"][1].toInt(0);
    if (title > 0) {
        title_img = common::createImage(root, common::PathTool::getTitleRes(std::to_string(title)),
                                        kWidth - 60, kHeight / 2);
        title_img->setName("title");
    }
}

// Lays out the merged rewards around height y. The value x is the left edge of the area used for
// up to three icons; for more it serves only to pick the strip's place.
void DeviltrainPreviewCell::createGoods(const std::vector<Value>& entries, double x, double y) {
    const size_t n = entries.size();
    // The centre is relative to the given parent, the row itself or the strip. Each icon is also
    // kept in items until destroy().
    const auto make = [this](const engine::NodePtr& parent, const Value& e, double cx, double cy) {
        auto cell = common::AwardItem::New(parent);
        cell->setData(e[1].toInt(0), e[2].toInt(0));
        cell->setAnchorPoint(0.5, 0.5);  // placed by its centre
        cell->setScale(kCellScale);
        cell->setPosition(cx, cy);
        cell->addDefaultTip();
        items.push_back(cell);
    };
    if (n <= 3) {
        // Centres the group in the 315 area. Two icons at x = 298 leave (315 - 164) / 2 = 75.5 on
        // each side, so their centres are 414.5 and 496.5.
        const double left = x + (kArea - kStep * static_cast<double>(n)) / 2 + kStep / 2;
        for (size_t i = 0; i < n; ++i)
            make(root, entries[i], left + kStep * static_cast<double>(i), y);
        return;
    }
    const double stripLeft = x == kRankAreaLeft ? kRankStripLeft : kStripLeft;
    auto view = common::createScrollView(kPreviewStripWidth, kHeight, stripLeft, 0, root,
                                         engine::ScrollView::Direction::HORIZONTAL);
    view->setName("strip");
    // Never narrower than the view: five icons need 397.5, four just fill the 318.
    view->setInnerContainerSize(
        {std::max(kStripStep * static_cast<double>(n), kPreviewStripWidth), kHeight});
    strip = view;
    // Half a step is added because icons are placed by their centres, so the first stands at
    // 39.75.
    for (size_t i = 0; i < n; ++i)
        make(view, entries[i], kStripStep * (static_cast<double>(i) + 0.5), y);
    // Arrows hint at scrolling, so four icons, which fit exactly, get none.
    arrows = n > 4;
    if (arrows) {
        common::createImage(root, common::PathTool::getCommonRes("arrow_left"), stripLeft - 8, y)
            ->setName("arrow_left");
        common::createImage(root, common::PathTool::getCommonRes("arrow_right"),
                            stripLeft + kPreviewStripWidth + 8, y)
            ->setName("arrow_right");
    }
}

void DeviltrainPreviewCell::showBoxStatus(bool flag) {
    // Made on the first call, even when flag is false, and afterwards only shown or hidden.
    if (!got_corner) {
        got_corner =
            common::createImage(root, common::PathTool::getTxtRes("got"), 30, kHeight - 20);
        got_corner->setName("got_corner");
    }
    got_corner->setVisible(flag);
}

void DeviltrainPreviewCell::showStatus(bool flag) {
    if (!got_middle) {
        got_middle =
            common::createImage(root, common::PathTool::getTxtRes("got"), kWidth / 2, kHeight / 2);
        got_middle->setName("got_middle");
    }
    got_middle->setVisible(flag);
}

void DeviltrainPreviewCell::showCurrent(bool flag) {
    // The text is a child of the tag, so hiding the tag hides both.
    if (!current_tag) {
        current_tag = common::createImage(root, common::PathTool::getCommonRes("tag_current"), 20,
                                          kHeight - 12);
        current_tag->setName("current");
        common::createLabel2(16, 302, {}, 4, 4, std::string("当前"), current_tag)->setName("text");
    }
    current_tag->setVisible(flag);
}

void DeviltrainPreviewCell::destroy() {
    // Releases the icons before the row is detached; the check covers a root that is no longer
    // live.
    items.clear();
    if (engine::isLive(root)) root->removeFromParent();
}

}  // namespace game
