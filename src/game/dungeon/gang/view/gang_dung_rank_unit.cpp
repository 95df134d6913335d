/*
 * Draws one reusable ranking row in either of two column layouts. build makes the parts common to
 * both, buildUiByCode replaces the text columns, and setData fills them for a given place and
 * record. setData also gathers the rewards twice: as a flat list for the cells that showAwardList
 * draws, and as titled groups in multiTips_ for the tips. Since a row is filled again with other
 * records, each fill must set or reset whatever the previous one left, such as colours, medal,
 * cells and the more-marker.
 */
#include "game/dungeon/gang/view/gang_dung_rank_unit.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/common_tips_manager.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/time_tool.h"
#include "config/guild_dungeon_tables.h"
#include "config/world_table_support.h"
#include "engine/widgets/image_view.h"
#include "game/cross/cross_model.h"
#include "game/dungeon/gang/view/gang_dung_view_consts.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

using gang_view::kGreen;
using gang_view::kWhite;
constexpr double kTipsDelay = 6;
// A member row shows up to three reward cells and a guild row one; rewards beyond that turn on the
// "..." mark.
constexpr size_t kLocalMax = 3;
constexpr size_t kCrossMax = 1;

// Gives a label's text for a field that may be text or a number; anything else, a missing field
// included, becomes an empty string.
std::string text(const Value& v) {
    return v.isText() ? v.toText() : v.isNumber() ? std::to_string(v.toInt(0)) : "";
}

// Copies only the entries that are tables themselves, so the result can be indexed as reward
// pairs. A value that isn't a table gives an empty table, which lets callers take size() without a
// check.
Value pairs(const Value& list) {
    Value out = Value::table();
    if (!list.isTable()) return out;
    // Value lists count from 1, so the last index is size() itself.
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i].isTable()) out.append(list[i]);
    return out;
}

// One section of the grouped tips: a title with the rewards listed under it.
Value group(const std::string& title, const Value& items) {
    Value g = Value::table();
    g.set("title", Value(title));
    g.set("items", items);
    return g;
}

}  // namespace

std::shared_ptr<GangDungRankUnit> GangDungRankUnit::create() {
    auto unit = engine::Node::make<GangDungRankUnit>();
    // build runs after make and not in a constructor, because it calls shared_from_this, which
    // needs a shared_ptr that already owns the row.
    unit->build();
    return unit;
}

void GangDungRankUnit::build() {
    setContentSize({kWidth, kHeight});
    const auto self = shared_from_this();
    stripe_ =
        common::createImage(self, PathTool::getCommonRes("bg_stripe"), kWidth / 2, kHeight / 2);
    common::sizeImage(*stripe_, {kWidth, kHeight});
    stripe_->setName("stripe");
    select_ =
        common::createImage(self, PathTool::getCommonRes("select_light"), kWidth / 2, kHeight / 2);
    common::sizeImage(*select_, {kWidth, kHeight});
    select_->setVisible(false);
    no_ = common::createLabel(20, kWhite, {}, 45, kHeight / 2, std::string(), self, 2, {0.5, 0.5});
    no_->setName("no");
    more_ = engine::Widget::create();
    more_->setContentSize({30, 30});
    more_->setAnchorPoint({0.5, 0.5});
    // The x of 0 is a placeholder; showAwardList moves the mark beside the last cell each time it
    // shows it.
    more_->setPosition(0, kHeight / 2);
    more_->setName("more");
    addChild(more_);
    common::createLabel(22, kWhite, {}, 15, 15, std::string("..."), more_, 2, {0.5, 0.5});
    more_->setVisible(false);
    more_->setTouchEnabled(true);
    // The callbacks capture a raw this, so they lock the weak pointer first and touch the row only
    // while it still exists.
    const std::weak_ptr<Node> weak = weak_from_this();
    more_->addTouchEventListener(
        common::bindAlive(this, [weak, this](engine::Widget* w, TouchEventType t) {
            if (t == TouchEventType::ENDED && weak.lock()) openGroupTips(w->getTouchEndPosition());
        }));
    setTouchEnabled(true);
    addTouchEventListener(common::bindAlive(this, [weak, this](engine::Widget*, TouchEventType t) {
        if (t == TouchEventType::ENDED && weak.lock() && touch_) touch_(getNo());
    }));
    // Builds the guild layout at once, so columns_ exists even if setData is called before a code
    // is given.
    buildUiByCode(Value("local"));
}

// Switches the layout. Texts already shown go with the old columns, so setData has to follow. Any
// code other than the text "cross" means the guild layout.
void GangDungRankUnit::buildUiByCode(const Value& code) {
    uiCode_ = code.isText() && code.toText() == "cross" ? "cross" : "local";
    if (columns_ && engine::isLive(columns_)) columns_->removeFromParent();
    columns_ = engine::Node::create();
    addChild(columns_);
    // The names given here are the keys by which setData and textOf find the labels.
    const auto add = [this](const char* name, double x) {
        common::createLabel(20, kWhite, {}, x, kHeight / 2, std::string(), columns_, 2, {0.5, 0.5})
            ->setName(name);
    };
    if (uiCode_ == "cross") {
        add("name", 160);
        add("srv", 270);
        add("hard", 360);
        add("num", 450);
        add("time", 550);
    } else {
        add("name", 200);
        add("lev", 340);
        add("val", 460);
    }
}

std::string GangDungRankUnit::textOf(const std::string& column) const {
    auto label =
        columns_ ? std::dynamic_pointer_cast<engine::Label>(columns_->findDescendantByName(column))
                 : nullptr;
    return label ? label->getString() : "<none>";
}

// The place shown and the rewards come from number, not from the record's ord. A record that isn't
// a table leaves the row's former content standing.
void GangDungRankUnit::setData(int64_t number, const Value& entry) {
    ScrollVerticalUnit::setData(number, entry);
    if (!entry.isTable()) return;
    showBg(number % 2 == 0);
    showNo(number, 45);
    // A column the current layout lacks is skipped silently.
    const auto set = [this](const char* column, const std::string& s) {
        if (auto l =
                std::dynamic_pointer_cast<engine::Label>(columns_->findDescendantByName(column)))
            l->setString(s);
    };
    const std::string name = text(entry["name"]);
    set("name", name);
    // Both reward stores are emptied first, so a place without rewards doesn't keep those of the
    // record shown before.
    multiTips_ = Value::table();
    awardD_.clear();
    if (uiCode_ == "cross") {
        set("srv", config::fillDesignText(
                       "%s服", {CrossModel::getSrvNo(entry["srv_id"].isText()
                                                         ? std::optional(entry["srv_id"].toText())
                                                         : std::nullopt)}));
        set("hard", config::fillDesignText("%s级", {text(entry["lev"])}));
        set("num", text(entry["role_num"]));
        set("time", common::TimeTool::GetTimeFormatThird(entry["use_time"].toInt(0)));
        // Places outside the configured bands give no table; the row then shows no cells and its
        // tips stay empty.
        const Value band = config::guildDungeonGuildRankBand(number);
        if (band.isTable()) {
            const Value show = pairs(band["show"]);
            for (int64_t i = 1; i <= show.size(); ++i)
                awardD_.push_back(show[i]);
            const std::string n = std::to_string(number);
            // For place 2 the first group is titled with "第2名" and holds the same rewards as the
            // cells; the second group, from show2, goes to the tips only.
            multiTips_.append(group(config::fillDesignText("帮会排名第%s名个人奖励", {n}), show));
            multiTips_.append(
                group(config::fillDesignText("帮会排名第%s名帮会奖励", {n}), pairs(band["show2"])));
        }
        showAwardList(awardD_, kCrossMax, 640);
        return;
    }
    const bool own =
        common::GameData::getInstance().isMyself(entry["rid"].toInt(0), text(entry["srv_id"]));
    // The colour is set in both cases, because a row that showed the player may be refilled with
    // someone else.
    if (auto l = std::dynamic_pointer_cast<engine::Label>(columns_->findDescendantByName("name")))
        l->setTextColor(own ? kGreen : kWhite);
    set("lev", text(entry["lev"]));
    set("val", text(entry["val"]));
    awardD_ = config::guildDungeonPersonalRankRewards(number);
    Value all = Value::table();
    for (const Value& a : awardD_)
        all.append(a);
    if (!awardD_.empty()) multiTips_.append(group("排名奖励", all));
    showAwardList(awardD_, kLocalMax, 560);
}

// Places 1 to 3 show a medal picture, "r1" to "r3", and the rest a number. Exactly one of the two
// is visible afterwards.
void GangDungRankUnit::showNo(int64_t index, double x) {
    if (index >= 1 && index <= 3) {
        const std::string image =
            PathTool::getCommonRes(std::string("r").append(std::to_string(index)));
        // The medal is created the first time the row needs one and only updated after that.
        if (!medal_) {
            medal_ = common::createImage(shared_from_this(), image, x, kHeight / 2);
            medal_->setName("medal");
        } else {
            common::updateImage(medal_, image, x, kHeight / 2);
        }
        medal_->setVisible(true);
        no_->setVisible(false);
        return;
    }
    if (medal_) medal_->setVisible(false);
    no_->setVisible(true);
    no_->setPositionX(x);
    no_->setString(std::to_string(index));
}

void GangDungRankUnit::showBg(bool on) {
    stripe_->setVisible(on);
}

// Draws at most max cells from x rightwards, kCellStep apart. With five rewards, max 3 and x 560,
// cells stand at 560, 614 and 668 and the mark follows. max must be at least 1 if the list has
// entries.
void GangDungRankUnit::showAwardList(const std::vector<Value>& list, size_t max, double x) {
    // Cells are kept and reused, so those of a longer earlier list must be hidden before the new
    // ones are shown.
    for (auto& c : cells_)
        c->getRoot()->setVisible(false);
    awardCount_ = std::min(list.size(), max);
    const bool more = list.size() > max;
    const std::weak_ptr<Node> weak = weak_from_this();
    for (size_t i = 0; i < awardCount_; ++i) {
        if (i >= cells_.size()) {
            auto cell = common::AwardItem::New(shared_from_this());
            cell->getRoot()->setAnchorPoint({0.5, 0.5});  // placed by its centre
            cell->getRoot()->setScale(0.65);
            cell->getRoot()->setName("award" + std::to_string(i + 1));
            cells_.push_back(cell);
        }
        auto& cell = *cells_[i];
        cell.getRoot()->setVisible(true);
        cell.getRoot()->setPosition(x + kCellStep * static_cast<double>(i), kHeight / 2);
        // A reward is a pair read by position, 1 then 2; a part that isn't a number is passed as
        // 0.
        cell.setData(list[i][1].toInt(0), list[i][2].toInt(0));
        // While rewards are left over, a tap on any cell opens the grouped tips like the mark
        // does; otherwise the cell gets its own default tip. This is chosen anew at each fill
        // because cells are reused.
        if (more)
            cell.addCallBack(common::bindAlive(
                this, [weak, this](int64_t, std::optional<int64_t>, common::AwardItem& c) {
                    if (weak.lock()) openGroupTips(c.getRoot()->getTouchEndPosition());
                }));
        else
            cell.addDefaultTip();
    }
    more_->setVisible(more);
    if (more) {
        // Right of the last cell shown, clear of it, so a finger on the mark reaches it.
        const engine::Node& last = *cells_[awardCount_ - 1]->getRoot();
        // Half the size as shown, not the content size, since the cell is scaled to 0.65 and
        // placed by its centre.
        const double half = base::shownSize(last).width / 2;
        more_->setPositionX(last.getPositionX() + half + more_->getContentSize().width / 2 + 2);
    }
}

size_t GangDungRankUnit::shownAwards() const {
    return static_cast<size_t>(std::count_if(
        cells_.begin(), cells_.end(), [](const auto& c) { return c->getRoot()->isVisible(); }));
}

bool GangDungRankUnit::moreShown() const {
    return more_->isVisible();
}

void GangDungRankUnit::openGroupTips(engine::Vec2 at) const {
    common::CommonTipsManager::getInstance().showMultiTips(multiTips_, at, Value(kTipsDelay));
}

void GangDungRankUnit::selectUI(bool selected) {
    select_->setVisible(selected);
}

// An empty function is allowed; the touch listener checks touch_ before calling it.
void GangDungRankUnit::setTouchFunc(TouchFn fn) {
    touch_ = std::move(fn);
}

}  // namespace game
