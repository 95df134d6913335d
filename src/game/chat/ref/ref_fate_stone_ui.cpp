/*
 * Gathers the stones of three stores into one list per tab when the page is constructed, and build
 * then lays the grid and the tab strip over those lists. Choosing a tab copies its list to shown_
 * and fills the grid; touching a grid item finds it in shown_, feeds the double-tap check and then
 * lays out its details. showPack leaves the chosen stone in goods_obj, which sendHandle passes to
 * RefCtrl, so a stone has to be shown before it can be shared. The lists are a snapshot and are
 * not refreshed while the page lives.
 */
#include "game/chat/ref/ref_fate_stone_ui.h"

#include <algorithm>
#include <map>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_util.h"
#include "common/tab_select_bar.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/destiny_tables.h"
#include "config/item_table.h"
#include "game/backpack/backpack.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/ref/ref_goods_ui.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Value;
using List = common::GoodsVo::AttrExtList;

constexpr double kLineGap = 25;
constexpr double kTitleGap = 5;
constexpr int64_t kPercentKind = 2;
// Palette indexes of the detail lines.
constexpr int64_t kTitlePalette = 301;
constexpr int64_t kLinePalette = 308;
constexpr int64_t kSuitPalette = 310;
constexpr int64_t kPendingPalette = 314;
constexpr int64_t kStrengthPalette = 318;
constexpr int64_t kRefinedPalette = 323;
constexpr int64_t kRefinedRewardPalette = 309;
constexpr double kSuitWidth = 380;
constexpr double kMarginX = 40;
constexpr double kStoneValueGap = 20;
constexpr double kRewardX = 180;  // from the margin

// Calls a feature by its link name and keeps the entries that are a GoodsVo or a table, so that
// callers can read fields from whatever comes back.
std::vector<Value> store(const char* link, std::vector<Value> args = {}) {
    std::vector<Value> out;
    FeatureLinks::call(link, args).forEach([&](const engine::Key&, const Value& v) {
        if (common::GoodsVo::of(v) || v.isTable()) out.push_back(v);
    });
    return out;
}

// The state packs two things: its last digit is the position and the rest is the kind. A state of
// 23 is position 3 of kind 2, a percentage, while 13 is position 3 shown as a plain number.
struct Attr {
    std::string key;
    int64_t value = 0;
    int64_t state = 0;
    bool percent() const { return state / 10 == kPercentKind; }
};

// The list by position (a later entry of a position replaces an earlier one), positions 1 up
// to the number of positions held.
std::vector<Attr> byPosition(const Value& item, int64_t code) {
    const common::GoodsVo* vo = common::GoodsVo::of(item);
    const Value list = vo ? vo->getAttrExtListByCode(code) : Value();
    std::map<int64_t, Attr> at;
    list.forEach([&](const engine::Key&, const Value& e) {
        const Value key = config::attrKeyOfId(e["code"].toInt(0));
        at[e["state"].toInt(0) % 10] =
            Attr{key.isText() ? key.toText() : "", e["value"].toInt(0), e["state"].toInt(0)};
    });
    std::vector<Attr> out;
    for (int64_t pos = 1; pos <= static_cast<int64_t>(at.size()); ++pos) {
        const auto it = at.find(pos);
        if (it != at.end()) out.push_back(it->second);
    }
    return out;
}

std::string rewardOf(int64_t lev) {
    return "[+" + std::to_string(lev) + "奖励]";
}

}  // namespace

// Integer arithmetic throughout, so no rounding creeps in: 7 splits into 0 and 7 and gives "0.7",
// and a zero remainder leaves out the point altogether.
std::string RefFateStoneUi::tenths(int64_t value) {
    std::string text = std::to_string(value / 10);
    if (value % 10 != 0) text.append(".").append(std::to_string(std::abs(value % 10)));
    return text;
}

RefFateStoneUi::RefFateStoneUi() {
    root_ = engine::Layout::create();
    root_->setName("ref_fatestone");
    list_view = RefGoodsUI::makeDetailList(root_);
    gather();
}

// Two steps: the constructor only gathers data, and build runs once a shared_ptr owns the page,
// because the widgets it creates get callbacks bound to the living page.
std::shared_ptr<RefFateStoneUi> RefFateStoneUi::New() {
    auto page = std::make_shared<RefFateStoneUi>();
    page->build();
    return page;
}

void RefFateStoneUi::build() {
    goods = RolePackView::New(root_, false, {606, 200}, 2, 5, FATESTONE_PACK);
    goods->root_wnd->setPosition(RefGoodsUI::kGridX, RefGoodsUI::kGridY);
    goods->pack_grids->addCallBack(
        common::bindAlive(this, [](RefFateStoneUi& self, engine::Widget*,
                                   engine::Widget::TouchEventType type, const Value& item) {
            if (type != engine::Widget::TouchEventType::ENDED) return;
            // The grid hands back only the item, so the store code that sharing needs is recovered
            // from shown_. An item that is no longer in the current tab is ignored.
            const auto it = std::find_if(self.shown_.begin(), self.shown_.end(),
                                         [&](const Stone& st) { return st.item == item; });
            if (it == self.shown_.end()) return;
            // A copy, not a reference: replacing shown_ during the calls below would leave a
            // reference into the vector dangling.
            const Stone stone = *it;
            // The tap is counted before the details change. On a second tap of the same stone
            // goods_obj still holds it from the first tap's showPack, so sendHandle shares the
            // right one, and the showPack that follows returns early.
            self.onGoodsTouched(RefGoodsUI::field(stone.item, "id").toInt(0));
            self.showPack(stone);
        }));
    createLeftTabBar();
    use_tips = RefGoodsUI::showTips(root_, "请选择右边物品进行展示", 319, 210);
}

// A worn stone is filed twice, under kWorn and under its suit, so the counts of the tabs may add
// up to more than the stones held. Count and list are changed together to keep each tab's number
// equal to its list's length.
void RefFateStoneUi::addStone(const Value& item, int64_t code, bool worn) {
    const int64_t group = config::stoneSuit(RefGoodsUI::field(item, "bid").toInt(0));
    const Stone stone{item, code};
    if (worn) {
        ++groupBakcPackNumList[kWorn];
        allGroupPackArrayList[kWorn].push_back(stone);
    }
    ++groupBakcPackNumList[group];
    allGroupPackArrayList[group].push_back(stone);
}

void RefFateStoneUi::gather() {
    // Gives the worn tab an entry even with nothing worn, so updateTabBarShowNum sets its number
    // to 0. A suit without stones gets no entry and its number is not set.
    groupBakcPackNumList[kWorn] = 0;
    // Backpack stones go in first, then those of the two worn stores, and that is also their order
    // within a suit's tab. The bag is skipped while it has no data yet.
    if (auto& bag = BackPackCtrl::getInstance(); bag.hasData())
        for (const auto& [id, stone] : bag.getData().getBagItemList(FATESTONE_PACK))
            if (stone) addStone(common::GoodsVo::wrap(stone), FATESTONE_PACK, false);
    for (const Value& s : store("FateStoneCtrl.getRoleFateStoneList"))
        addStone(s, FATESTONE_ROLEPACK, true);
    for (const Value& s : store("FateStoneCtrl.getBagListByCode", {Value(FATESTONE_HEROPACK)}))
        addStone(s, FATESTONE_HEROPACK, true);
}

void RefFateStoneUi::createLeftTabBar() {
    tabScroll = engine::ScrollView::create();
    tabScroll->setName("tab_strip");
    tabScroll->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    tabScroll->setContentSize(570, 80);
    tabScroll->setPosition(666, 255);
    root_->addChild(tabScroll);
    common::createImage(root_, common::PathTool::getCommonRes("arrow6"), 666 + 570, 295);
    createTypeTabBar();
    updateTabBarShowNum();
}

void RefFateStoneUi::createTypeTabBar() {
    constexpr double kTabW = 110;
    constexpr double kTabH = 56;
    constexpr double kGap = 8;
    const auto entry = [&](int64_t name, const std::string& label, const std::string& icon) {
        common::TabEntry tab;
        tab.select_path = common::PathTool::getBtnRes("btn9_select");
        tab.unselect_path = common::PathTool::getBtnRes("btn9_unselect");
        tab.icon_path = common::PathTool::getCommonRes("tishi2");
        tab.width = kTabW;
        tab.height = kTabH;
        tab.label = label;
        tab.name = Value(name);
        tab.txt_icon = icon;
        return tab;
    };
    std::vector<common::TabEntry> entries = {entry(kWorn, "已镶嵌", "")};
    for (const Value& row : config::destinySuits())
        entries.push_back(entry(row["group_id"].toInt(0), row["group_name"].toText(),
                                common::PathTool::getFateStoneRes(row["res"].toText())));
    // Sorting by group id puts kWorn, being -1, ahead of the suits as long as their ids are not
    // negative. The tab setup further down relies on the first tab being the one without an icon.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) {
        return x.name.toInt(0) < y.name.toInt(0);
    });
    // Filled after the sort and before entries is moved away: position i here must be the group of
    // tab i, since changeTabBarIndex finds the group by index alone.
    tabNames_.clear();
    for (const auto& e : entries)
        tabNames_.push_back(e.name.toInt(0));

    // Never narrower than the strip itself: three suits and the worn tab need 4 * 118 + 8 = 480
    // and get 570, while a fourth suit makes it 598 and the strip scrolls.
    const double width =
        std::max(570.0, (kTabW + kGap) * static_cast<double>(entries.size()) + kGap);
    tabScroll->setInnerContainerSize({width, 80});
    typeTabBar = common::TabSelectBar::New(tabScroll->getInnerContainer(),
                                           common::TabSelectBarDirection::horizontal, kGap);
    typeTabBar->setAnchorPoint(0, 0.5);
    typeTabBar->setPosition(kGap, 40);
    typeTabBar->setChangeItemByIndex(common::bindAlive(this, [](RefFateStoneUi& self, int index) {
        self.changeTabBarIndex(static_cast<size_t>(index));
    }));
    typeTabBar->per_select_index.reset();
    typeTabBar->setTabArray(std::move(entries));
    typeTabBar->setTitleSize(22);
    const auto& tabs = typeTabBar->getBtnTabel();
    for (size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->getRoot()->setName("tab_" + std::to_string(tabNames_[i]));
        // The suit tabs carry an icon left of the title, so their titles move right to make room;
        // the first tab has none and keeps its title centred.
        if (i > 0) tabs[i]->setTitleOffset(10, 0);
        tabs[i]->setTxtIconOffset(-30, 0);
    }
}

void RefFateStoneUi::updateTabBarShowNum() {
    for (const auto& [name, count] : groupBakcPackNumList)
        typeTabBar->setCircleNumByName(Value(name), count);
}

void RefFateStoneUi::changeTabBarIndex(size_t index) {
    // The index counts from 1. A negative index from the tab bar turns into a huge size_t in the
    // cast and is turned away here as well.
    if (index < 1 || index > tabNames_.size()) return;
    const auto it = allGroupPackArrayList.find(tabNames_[index - 1]);
    // A suit without stones has no list, so the grid is emptied instead of keeping the previous
    // tab's stones.
    shown_ = it == allGroupPackArrayList.end() ? std::vector<Stone>() : it->second;
    std::vector<Value> list;
    list.reserve(shown_.size());
    for (const Stone& stone : shown_)
        list.push_back(stone.item);
    goods->setPackByDataWithMark(std::move(list), BackPackConst::Use_Code::CHAT_SHOW);
    goods->pack_grids->turnToPage(1);
}

void RefFateStoneUi::onGoodsTouched(int64_t id) {
    if (doubleTap_.tap(id)) sendHandle();
}

void RefFateStoneUi::showPack(const Stone& stone) {
    if (use_tips) use_tips->removeFromParent();
    use_tips.reset();
    const int64_t id = RefGoodsUI::field(stone.item, "id").toInt(0);
    // Touching the stone already shown keeps its details and the scroll position as they are.
    if (id == select_id) return;
    select_id = id;
    list_view->removeAllItems();
    detailTexts_.clear();
    detailColours_.clear();
    // Set before the table checks, so goods_obj follows the last stone touched even when a row is
    // missing and the details stay empty.
    goods_obj = stone;

    const int64_t bid = RefGoodsUI::field(stone.item, "bid").toInt(0);
    const Value row = config::ItemTable::get(bid);
    const Value destiny = config::destinyItem(bid);
    if (!row.isTable() || !destiny.isTable()) return;
    const int64_t lev = RefGoodsUI::field(stone.item, "intensify_lev").toInt(0);

    // A reference to the member: each line put here is at once part of what detailTexts() returns.
    // The palette grows in step, so one index serves both.
    std::vector<std::string>& out = detailTexts_;
    // The palette index of each line; 0 for the name, which takes the quality colour.
    std::vector<int64_t> palette;
    // An attribute line's name, value and reward, each a label of its own.
    struct Parts {
        std::string name, value, reward;
        int64_t rewardPalette = 0;
    };
    std::map<size_t, Parts> parts;
    const auto put = [&](std::string text, int64_t colour) {
        out.push_back(std::move(text));
        palette.push_back(colour);
    };
    const auto putAttr = [&](Parts line, int64_t colour) {
        // Keyed by the index the line is about to get, so this has to come before put. The joined
        // text goes to detailTexts_, while the layout below draws the separate parts.
        parts[out.size()] = line;
        std::string text = line.name + "  " + line.value;
        if (!line.reward.empty()) text += "  " + line.reward;
        put(std::move(text), colour);
    };
    put(config::stoneDisplayName(row["name"].toText(), lev), 0);
    const int64_t slot = config::stonePlacementSlot(bid);
    put(slot > 0 ? "槽位 " + common::StringUtil::numToChinese(slot) : "槽位随机", kLinePalette);

    // Adds one line per attribute: a value of 125 with state 21 becomes "+12.5%". The reward is
    // either the same text for the whole list or, with positionReward, looked up in DestinyName by
    // the attribute's own position, and left empty when there is no such row.
    const auto lines = [&](const std::vector<Attr>& attrs, const std::string& reward,
                           bool positionReward, int64_t colour) {
        for (const Attr& a : attrs) {
            Parts line{config::destinyAttrName(a.key),
                       std::string("+").append(tenths(a.value)).append(a.percent() ? "%" : ""),
                       reward, colour};
            if (positionReward) {
                const Value name = base::Config::get("DestinyName")[a.state % 10];
                line.reward = name.isTable() ? rewardOf(name["lev"].toInt(0)) : "";
                line.rewardPalette = kRefinedRewardPalette;
            }
            putAttr(std::move(line), colour);
        }
    };
    const auto major = byPosition(stone.item, List::FateStoneMajorAttr);
    const auto assist = byPosition(stone.item, List::FateStoneAssistAttr);
    const auto strength = byPosition(stone.item, List::FateStoneStrengthMajor);
    const auto refined = byPosition(stone.item, List::FateStoneStrengthAssist);
    if (!major.empty()) {
        put("主属性", kTitlePalette);
        lines(major, "", false, kLinePalette);
    }
    if (!assist.empty()) {
        put("副属性", kTitlePalette);
        lines(assist, "", false, kLinePalette);
    }
    // The refined line still to come: the next sub-attribute, or a title not reached yet.
    std::optional<Parts> pending;
    const auto r = static_cast<int64_t>(refined.size());
    const auto s = static_cast<int64_t>(assist.size());
    const int64_t titles = base::Config::get("DestinyName").size();
    const auto pendingReward = [&](int64_t position) {
        const Value name = base::Config::get("DestinyName")[position];
        return name.isTable() ? rewardOf(name["lev"].toInt(0)) : std::string();
    };
    if (r < s) {
        const Attr& next = assist[static_cast<size_t>(r)];
        pending = Parts{config::destinyAttrName(next.key),
                        std::string("+???") + (next.percent() ? "%" : ""),
                        pendingReward(next.state % 10), kPendingPalette};
    } else if (r < titles) {
        pending = Parts{"???", "+???", pendingReward(r + 1), kPendingPalette};
    }
    if (!strength.empty() || !refined.empty() || pending) {
        put("精炼属性", kTitlePalette);
        // The strengthen reward names the stone's current level, so a stone at level 0 shows none.
        lines(strength, lev > 0 ? rewardOf(lev) : "", false, kStrengthPalette);
        lines(refined, "", true, kRefinedPalette);
        if (pending) putAttr(*pending, kPendingPalette);
    }
    // The suit text must stay the last entry: the height and layout loops stop one short of the
    // end and out.back() is drawn as the rich label.
    put("套装效果", kTitlePalette);
    put(std::to_string(destiny["activate_num"].toInt(0)) + "件套：" +
            destiny["effect_desc"].toText(),
        kSuitPalette);
    detailColours_ = palette;

    auto block = engine::Layout::create();
    block->setName("detail_block");
    // The suit text is design rich text, wrapped: it may take several lines.
    auto suit = common::createRichLabel(18, kSuitPalette, {0, 1}, {0, 0}, 0, 0, kSuitWidth);
    suit->setName("line_" + std::to_string(out.size()));
    suit->setString(out.back());
    // As high as its lines: each 25 below the one before, a title 5 more, the suit text last.
    double height = suit->getSize().height;
    for (size_t i = 0; i + 1 < out.size(); ++i)
        height += kLineGap + (palette[i] == kTitlePalette ? kTitleGap : 0);
    block->setContentSize(560, height);
    // Lines are anchored at their top left and placed downwards from the block's top. The steps
    // below must match those of the height sum, so that y ends at exactly the suit text's height
    // and its bottom meets the block's.
    double y = height;
    // The full name's colour is its own tier, the one its strengthen level gives.
    const auto nameColour = config::ConfigColor::quality4BColor(config::stoneNameGrade(lev));
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        const bool title = palette[i] == kTitlePalette;
        const auto colour = palette[i] == 0 ? nameColour : config::ConfigColor::color4(palette[i]);
        const engine::Color4B shown = colour.value_or(engine::Color4B{255, 255, 255, 255});
        const std::string name = "line_" + std::to_string(i + 1);
        if (const auto line = parts.find(i); line != parts.end()) {
            // The name, the value 20 right of it, the reward at 180 from the margin.
            auto lineRoot = engine::Node::create();
            lineRoot->setName(name);
            lineRoot->setPosition(kMarginX, y);
            block->addChild(lineRoot);
            auto label =
                common::createLabel(18, shown, {}, 0, 0, line->second.name, lineRoot, 2, {0, 1});
            label->setName("name");
            // Placed from the measured width of the name label, which therefore has to exist
            // first; the reward ignores both widths and starts at a fixed column.
            auto value = common::createLabel(18, shown, {},
                                             label->getBoundingBox().size.width + kStoneValueGap, 0,
                                             line->second.value, lineRoot, 2, {0, 1});
            value->setName("value");
            if (!line->second.reward.empty()) {
                const auto rewardColour = config::ConfigColor::color4(line->second.rewardPalette);
                auto reward = common::createLabel(18, rewardColour.value_or(shown), {}, kRewardX, 0,
                                                  line->second.reward, lineRoot, 2, {0, 1});
                reward->setName("reward");
            }
            y -= kLineGap;
            continue;
        }
        auto label =
            common::createLabel(i == 0  ? 22
                                : title ? 20
                                        : 18,
                                shown, {}, title ? 0 : kMarginX, y, out[i], block, 2, {0, 1});
        label->setName(name);
        y -= kLineGap + (title ? kTitleGap : 0);
    }
    suit->setPosition({kMarginX, y});
    block->addChild(suit);
    list_view->pushBackCustomItem(block);
    // The timer holds the list weakly: if the page closes within the 0.1 seconds, the lock fails
    // and nothing is scrolled.
    common::delayRun(list_view, 0.1, [list = std::weak_ptr<engine::ListView>(list_view)] {
        if (auto live = list.lock()) live->jumpToTop();
    });
}

void RefFateStoneUi::sendHandle() {
    // Nothing has been chosen yet, so there is nothing to share.
    if (!goods_obj) return;
    RefCtrl& ref = RefCtrl::getInstance();
    const int64_t from = goods_obj->from_code;
    // A store code that is not positive is sent as 1. The channel is read at the moment of
    // sharing, not when the stone was chosen.
    ref.showGoods(from > 0 ? from : 1, RefGoodsUI::field(goods_obj->item, "id").toInt(0),
                  RefGoodsUI::field(goods_obj->item, "bid").toInt(0), ref.getChannel(),
                  goods_obj->item);
}

}  // namespace game
