/*
 * Draws one row of a player ranking and reports clicks on it. New creates the row and builds its
 * child nodes once; updateTargetInfo then fills them from a record and may run again whenever the
 * row is reused, so it sets or hides what an earlier record left behind. The record is kept in
 * targetInfo, which a touch or a virtual click hands to the registered callback.
 */
#include "game/action/rank_action/rank_action_rank_item.h"

#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"
#include "game/action/rank_action/rank_action_const.h"

namespace game {

using engine::Value;

namespace {

// With kHeight 80 the middle is 40. Offsets from it stack the texts: the title sits at 58 above
// the name at 40, and the value at 48 above the minimum at 24.
constexpr double kPlaceX = 50, kNameX = 200, kValX = 390, kMid = RankActionRankItem::kHeight / 2;

}  // namespace

// Building is a separate step because shared_from_this works only once a shared_ptr owns the row,
// which is not yet so inside the constructor. updateTargetInfo uses the child nodes without null
// checks, so rows must come from here.
std::shared_ptr<RankActionRankItem> RankActionRankItem::New() {
    auto row = std::make_shared<RankActionRankItem>();
    row->build();
    return row;
}

void RankActionRankItem::build() {
    if (built) return;
    built = true;
    setName("rank_row");
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0.5, 0.5});
    setTouchEnabled(true);
    setSwallowTouches(false);
    const engine::NodePtr self = shared_from_this();
    select_bg = common::createSprite(common::PathTool::getCommonRes("select_bg"), kWidth / 2, kMid,
                                     self, engine::Vec2{0.5, 0.5});
    select_bg->setName("select_bg");
    select_bg->setVisible(false);
    medal_bg = common::createSprite("", kPlaceX, kMid, self, engine::Vec2{0.5, 0.5});
    medal_bg->setName("medal_bg");
    medal = common::createSprite("", kPlaceX, kMid, self, engine::Vec2{0.5, 0.5});
    medal->setName("medal");
    title_img = common::createSprite("", kNameX, kMid + 18, self, engine::Vec2{0.5, 0.5});
    title_img->setName("title_img");
    rank_num = common::createLabel(22, config::ConfigColor::labelColor(301), {}, kPlaceX, kMid, "",
                                   self, 2, {0.5, 0.5});
    rank_num->setName("rank_num");
    name_label = common::createLabel(20, config::ConfigColor::labelColor(302), {}, kNameX, kMid, "",
                                     self, 2, {0.5, 0.5});
    name_label->setName("name_label");
    // Anchored at its left edge, so the x set in updateTargetInfo is where the icon begins, not
    // its centre.
    sex_icon = common::createSprite("", kNameX, kMid, self, engine::Vec2{0, 0.5});
    sex_icon->setName("sex_icon");
    val_label = common::createRichLabel(20, 302, {0.5, 0.5}, {kValX, kMid + 8});
    val_label->setName("val_label");
    addChild(val_label);
    limit_label = common::createLabel(16, config::ConfigColor::labelColor(310), {}, kValX,
                                      kMid - 16, "", self, 2, {0.5, 0.5});
    limit_label->setName("limit_label");
    addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) autoClickCallBack();
        }));
}

// A record without "ord" gives place 0, which counts as outside the top three and is shown as a
// plain number.
void RankActionRankItem::updateTargetInfo(const Value& record) {
    targetInfo = record;
    const int64_t place = record["ord"].toInt(0);
    limitVal = record["limit"].toInt(0);
    // An absent mark stays distinct from 0: without one the row shows neither a title image nor a
    // minimum.
    titleType = record["titleType"].isNumber() ? std::optional<int64_t>(record["titleType"].toInt())
                                               : std::nullopt;
    const bool medalled = place >= 1 && place <= 3;
    medal->setVisible(medalled);
    medal_bg->setVisible(medalled);
    rank_num->setVisible(!medalled);
    // Hidden first and shown again only when an image is found, so a reused row can't keep the
    // title of its former place.
    title_img->setVisible(false);
    if (medalled) {
        // Places 1 to 3 only: the medal names are fixed.
        const char* const medals[] = {"r1", "r2", "r3"};
        // The medalled check keeps this index within 0 to 2; place 3 reads "r3" and its backing
        // "r3_bg".
        const std::string name = medals[place - 1];
        common::loadSpriteTexture(medal, common::PathTool::getRankRes(name));
        common::loadSpriteTexture(medal_bg, common::PathTool::getRankRes(name + "_bg"));
        if (titleType) {
            const std::string title = newRankTitle(*titleType, place);
            if (!title.empty()) {
                common::loadSpriteTexture(title_img, title);
                title_img->setVisible(true);
            }
        }
    } else {
        rank_num->setString(std::to_string(place));
    }
    // A player's name is shown as plain text.
    name_label->setString(record["name"].toText(""));
    common::loadSpriteTexture(
        sex_icon, common::PathTool::getCommonRes("sex_" + std::to_string(record["sex"].toInt(0))));
    // Must follow the name's setString, since it uses the new text's width. The name is centred on
    // 200, so one 80 wide ends at 240 and the icon starts at 245.
    sex_icon->setPositionX(kNameX + name_label->getContentSize().width / 2 + 5);
    val_label->setString("<img src='" + common::PathTool::getCommonRes("gold") + "' scale=0.4 />" +
                         std::to_string(record["val"].toInt(0)));
    // A limit of 0 means the place has no minimum to show.
    if (limitVal != 0 && titleType) {
        const char* templ = *titleType == 1 ? "最低充值元宝: {0}" : "最低消费元宝: {0}";
        limit_label->setString(common::StringFormat(templ, {Value(limitVal)}));
        // Reaching the minimum exactly counts as met: with a limit of 500, a value of 500 takes
        // colour 310 and 499 takes 311.
        limit_label->setTextColor(
            config::ConfigColor::labelColor(record["val"].toInt(0) >= limitVal ? 310 : 311));
        limit_label->setVisible(true);
    } else {
        limit_label->setVisible(false);
    }
}

void RankActionRankItem::setSelected(bool flag) {
    // The check lets a row that has not been built yet ignore the call.
    if (select_bg) select_bg->setVisible(flag);
}

void RankActionRankItem::autoClickCallBack() {
    if (call_back) call_back(this, targetInfo);
}

}  // namespace game
