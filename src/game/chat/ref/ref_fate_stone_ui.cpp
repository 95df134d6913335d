#include "game/chat/ref/ref_fate_stone_ui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_util.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/destiny_tables.h"
#include "config/item_table.h"
#include "engine/widgets/image_view.h"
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

std::vector<Value> store(const char* link, std::vector<Value> args = {}) {
    std::vector<Value> out;
    FeatureLinks::call(link, args).forEach([&](const engine::Key&, const Value& v) {
        if (common::GoodsVo::of(v) || v.isTable()) out.push_back(v);
    });
    return out;
}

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

std::string RefFateStoneUi::tenths(int64_t value) {
    std::string text = std::to_string(value / 10);
    if (value % 10 != 0) text += "." + std::to_string(std::abs(value % 10));
    return text;
}

RefFateStoneUi::RefFateStoneUi() {
    root_ = engine::Layout::create();
    root_->setName("ref_fatestone");
    list_view = RefGoodsUI::makeDetailList(root_);
    grid_ = engine::Layout::create();
    grid_->setName("stone_grid");
    root_->addChild(grid_);
    gather();
    createLeftTabBar();
    use_tips = RefGoodsUI::showTips(root_, "请选择右边物品进行展示", 319, 210);
}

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
    groupBakcPackNumList[kWorn] = 0;
    for (const Value& s : store("BackPackCtrl.getBagItemList", {Value(FATESTONE_PACK)}))
        addStone(s, FATESTONE_PACK, false);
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

    std::vector<std::pair<int64_t, std::string>> entries = {{kWorn, "已镶嵌"}};
    for (const Value& row : config::destinySuits())
        entries.emplace_back(row["group_id"].toInt(0), row["group_name"].toText());
    std::sort(entries.begin(), entries.end());
    constexpr double kTabW = 110;
    constexpr double kGap = 8;
    const double width =
        std::max(570.0, (kTabW + kGap) * static_cast<double>(entries.size()) + kGap);
    tabScroll->setInnerContainerSize({width, 80});
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& [name, label] = entries[i];
        tabNames_.push_back(name);
        auto tab = engine::ImageView::create(common::PathTool::getBtnRes("btn9_unselect"));
        tab->setName("tab_" + std::to_string(name));
        tab->setScale9Enabled(true);
        tab->setContentSize(kTabW, 56);
        tab->setAnchorPoint(0, 0.5);
        tab->setPosition(kGap + (kTabW + kGap) * static_cast<double>(i), 40);
        tab->setTouchEnabled(true);
        common::createLabel(22, {}, {}, kTabW / 2 + (i == 0 ? 0 : 10), 28, label, tab, 2,
                            {0.5, 0.5});
        const auto count = groupBakcPackNumList.find(name);
        if (count != groupBakcPackNumList.end() && count->second > 0) {
            auto badge =
                common::createImage(tab, common::PathTool::getCommonRes("tishi2"), kTabW - 8, 50);
            badge->setName("badge");
            common::createLabel(16, {}, {}, 0, 0, std::to_string(count->second), badge);
        }
        common::handleTouchEnded(tab, [this, i](engine::Widget*) { changeTabBarIndex(i + 1); });
        tabScroll->addChild(tab);
    }
    changeTabBarIndex(1);
}

void RefFateStoneUi::changeTabBarIndex(size_t index) {
    if (index < 1 || index > tabNames_.size()) return;
    const auto it = allGroupPackArrayList.find(tabNames_[index - 1]);
    shown_ = it == allGroupPackArrayList.end() ? std::vector<Stone>() : it->second;
    grid_->removeAllChildren();
    // The first page: two rows of five.
    for (size_t i = 0; i < shown_.size() && i < 10; ++i) {
        const Stone stone = shown_[i];
        auto cell = engine::ImageView::create(common::PathTool::getCommonRes("bg_9"));
        cell->setName("stone_" + std::to_string(i + 1));
        cell->setContentSize(100, 100);
        cell->setPosition(712 + 120 * static_cast<double>(i % 5),
                          190 - 110 * static_cast<double>(i / 5));
        cell->setTouchEnabled(true);
        common::handleTouchEnded(cell, [this, stone](engine::Widget*) {
            onGoodsTouched(RefGoodsUI::field(stone.item, "id").toInt(0));
            showPack(stone);
        });
        grid_->addChild(cell);
    }
}

void RefFateStoneUi::onGoodsTouched(int64_t id) {
    if (doubleTap_.tap(id)) sendHandle();
}

void RefFateStoneUi::showPack(const Stone& stone) {
    if (use_tips) use_tips->removeFromParent();
    use_tips.reset();
    const int64_t id = RefGoodsUI::field(stone.item, "id").toInt(0);
    if (id == select_id) return;
    select_id = id;
    list_view->removeAllItems();
    detailTexts_.clear();
    goods_obj = stone;

    const int64_t bid = RefGoodsUI::field(stone.item, "bid").toInt(0);
    const Value row = config::ItemTable::get(bid);
    const Value destiny = config::destinyItem(bid);
    if (!row.isTable() || !destiny.isTable()) return;
    const int64_t lev = RefGoodsUI::field(stone.item, "intensify_lev").toInt(0);

    std::vector<std::string>& out = detailTexts_;
    out.push_back(config::stoneDisplayName(row["name"].toText(), lev));
    const int64_t slot = config::stonePlacementSlot(bid);
    out.push_back(slot > 0 ? "槽位 " + common::StringUtil::numToChinese(slot) : "槽位随机");

    const auto lines = [&](const std::vector<Attr>& attrs, const std::string& reward,
                           bool positionReward) {
        for (const Attr& a : attrs) {
            std::string text =
                config::destinyAttrName(a.key) + "  +" + tenths(a.value) + (a.percent() ? "%" : "");
            std::string r = reward;
            if (positionReward) {
                const Value name = base::Config::get("DestinyName")[a.state % 10];
                r = name.isTable() ? rewardOf(name["lev"].toInt(0)) : "";
            }
            out.push_back(r.empty() ? text : text + "  " + r);
        }
    };
    const auto major = byPosition(stone.item, List::FateStoneMajorAttr);
    const auto assist = byPosition(stone.item, List::FateStoneAssistAttr);
    const auto strength = byPosition(stone.item, List::FateStoneStrengthMajor);
    const auto refined = byPosition(stone.item, List::FateStoneStrengthAssist);
    if (!major.empty()) {
        out.push_back("主属性");
        lines(major, "", false);
    }
    if (!assist.empty()) {
        out.push_back("副属性");
        lines(assist, "", false);
    }
    // The refined line still to come: the next sub-attribute, or a title not reached yet.
    std::optional<std::string> pending;
    const auto r = static_cast<int64_t>(refined.size());
    const auto s = static_cast<int64_t>(assist.size());
    const int64_t titles = base::Config::get("DestinyName").size();
    const auto pendingReward = [&](int64_t position) {
        const Value name = base::Config::get("DestinyName")[position];
        return name.isTable() ? "  " + rewardOf(name["lev"].toInt(0)) : std::string();
    };
    if (r < s) {
        const Attr& next = assist[static_cast<size_t>(r)];
        pending = config::destinyAttrName(next.key) + "  +???" + (next.percent() ? "%" : "") +
                  pendingReward(next.state % 10);
    } else if (r < titles) {
        pending = "???  +???" + pendingReward(r + 1);
    }
    if (!strength.empty() || !refined.empty() || pending) {
        out.push_back("精炼属性");
        lines(strength, lev > 0 ? rewardOf(lev) : "", false);
        lines(refined, "", true);
        if (pending) out.push_back(*pending);
    }
    out.push_back("套装效果");
    out.push_back(std::to_string(destiny["activate_num"].toInt(0)) + "件套：" +
                  destiny["effect_desc"].toText());

    auto block = engine::Layout::create();
    block->setName("detail_block");
    const double height = (kLineGap + kTitleGap) * static_cast<double>(out.size());
    block->setContentSize(560, height);
    double y = height;
    for (const std::string& text : out) {
        common::createLabel(18, {}, {}, 40, y, text, block, 2, {0, 1});
        y -= kLineGap;
    }
    list_view->pushBackCustomItem(block);
    common::delayRun(list_view, 0.1, [this] { list_view->jumpToTop(); });
}

void RefFateStoneUi::sendHandle() {
    if (!goods_obj) return;
    RefCtrl& ref = RefCtrl::getInstance();
    const int64_t from = goods_obj->from_code;
    ref.showGoods(from > 0 ? from : 1, RefGoodsUI::field(goods_obj->item, "id").toInt(0),
                  RefGoodsUI::field(goods_obj->item, "bid").toInt(0), ref.getChannel(),
                  goods_obj->item);
}

}  // namespace game
