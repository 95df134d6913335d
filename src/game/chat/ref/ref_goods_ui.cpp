/*
 * Builds the item pages of the link window: collects the role's items from the page's bags, lists
 * them in a grid and details the tapped one. The constructor fills items_ through gather, and
 * makeGrid passes the same items to the grid in the same order. A tap finds its item in items_
 * again to recover the bag code, and showPack keeps that entry in goods_obj for sendHandle to
 * share. The detail helpers append nodes to one vector, which showPack stacks from top to bottom
 * once the nodes are complete.
 */
#include "game/chat/ref/ref_goods_ui.h"

#include <algorithm>
#include <deque>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_goods_type.h"
#include "common/game_data.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/widgets/text_atlas.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_tool.h"
#include "game/backpack/tips/goods_tips_rules.h"
#include "game/chat/ref/ref_ctrl.h"

namespace game {

namespace {

using base::FeatureLinks;
using engine::Value;

// Equal to the 560 that makeDetailList gives the list, so a block spans it from edge to edge;
// change the two together.
constexpr double kBlockWidth = 560;
constexpr double kLine = 25;
constexpr double kNeedWidth = 500;
constexpr double kValueGap = 20;

std::vector<Value> listOf(const Value& list) {
    std::vector<Value> out;
    // The list counts from 1. An entry that is neither a table nor a goods record is dropped, so
    // field can read from whatever is kept.
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i].isTable() || common::GoodsVo::of(list[i])) out.push_back(list[i]);
    return out;
}

// A bag of the role's bag store, by cell position.
std::vector<Value> bag(int64_t code) {
    std::vector<Value> out;
    // Null cells are left out, so the result is packed and an index in it is not a cell number.
    for (const auto& vo : BackPackCtrl::getInstance().getData().getAllBackPackArray(code))
        if (vo) out.push_back(common::GoodsVo::wrap(vo));
    return out;
}

// A pair (key, value) of an attribute or condition entry, whether written as a pair or as a
// keyed field.
std::pair<Value, Value> pairOf(const engine::Key& key, const Value& entry) {
    // A table entry carries its own key, so the outer key is ignored: {"lev", 30} stored under 1
    // and a field lev = 30 both give ("lev", 30).
    if (entry.isTable()) return {entry[1], entry[2]};
    return {key.isText() ? Value(key.asText()) : Value(key.asInt()), entry};
}

// Line i of a name label and a value label `valueX` in: "<kind>_<i>" holding "<kind>_name_<i>"
// and "<kind>_value_<i>".
engine::NodePtr labelRow(base::SizedLabelPtr nameLabel, const std::string& value, double valueX,
                         const engine::NodePtr& block, const std::string& kind, size_t i) {
    const std::string n = std::to_string(i);
    auto row = engine::Node::create();
    row->setName(kind + "_" + n);
    nameLabel->setName(kind + "_name_" + n);
    nameLabel->setAnchorPoint(0, 1);
    row->addChild(nameLabel);
    auto valueLabel = common::createLabel(18, {}, {}, valueX, 0, value, row);
    valueLabel->setName(kind + "_value_" + n);
    valueLabel->setAnchorPoint(0, 1);
    const double h =
        std::max(nameLabel->getContentSize().height, valueLabel->getContentSize().height);
    // The row takes the height of the taller label, and both labels hang from its top edge by
    // their (0, 1) anchor. The size has to be set, because showPack spaces the lines by their
    // content height.
    row->setContentSize(kBlockWidth, h);
    nameLabel->setPosition(0, h);
    valueLabel->setPositionY(h);
    block->addChild(row);
    return row;
}

// The attribute map as two columns: names, and the values in line 20 right of the widest name.
void attrColumns(const Value& attrs, std::vector<engine::NodePtr>& lines,
                 const engine::NodePtr& block) {
    // Two passes are needed, since the value column is known only after the last name is measured:
    // names 40, 72 and 60 wide put the values at 72 + 20 = 92. Until then the names have no
    // parent; labelRow gives them one.
    std::vector<std::pair<base::SizedLabelPtr, std::string>> entries;
    double widest = 0;
    attrs.forEach([&](const engine::Key& k, const Value& e) {
        const auto [key, value] = pairOf(k, e);
        auto name =
            common::createLabel(18, {}, {}, 0, 0, config::attrNameOfKey(key.toText()).toText());
        widest = std::max(widest, name->getBoundingBox().size.width);
        entries.emplace_back(std::move(name), std::to_string(value.toInt(0)));
    });
    for (size_t i = 0; i < entries.size(); ++i)
        lines.push_back(labelRow(std::move(entries[i].first), entries[i].second, widest + kValueGap,
                                 block, "attr", i + 1));
}

}  // namespace

engine::ListViewPtr RefGoodsUI::makeDetailList(const engine::NodePtr& parent) {
    auto list = engine::ListView::create();
    list->setName("detail_list");
    list->setDirection(engine::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(false);
    list->setItemsMargin(2);
    list->setContentSize(560, 240);
    list->setPosition(40, 90);
    parent->addChild(list);
    return list;
}

engine::NodePtr RefGoodsUI::showTips(const engine::NodePtr& parent, const std::string& text,
                                     double x, double y, engine::Color4B colour) {
    auto node = engine::Node::create();
    node->setName("use_tips");
    node->setPosition(x, y);
    // The label is centred on the node's origin, so both ornaments can be placed from half its
    // measured width.
    auto label = common::createLabel(20, colour, {}, 0, 0, text, node, 2, {0.5, 0.5});
    const double half = label->getContentSize().width / 2;
    // Each ornament just outside one end of the text, whatever the picture's width.
    auto left = common::createImage(node, common::PathTool::getCommonRes("zhuangshi"), 0, -2);
    left->setScaleX(-1);
    auto right = common::createImage(node, common::PathTool::getCommonRes("zhuangshi"), 0, -2);
    // A text 200 wide and a picture 40 wide give 100 + 20 = 120, which puts the picture's inner
    // edge right at the text's end.
    const double reach = half + right->getContentSize().width / 2;
    left->setPositionX(-reach);
    right->setPositionX(reach);
    parent->addChild(node);
    return node;
}

Value RefGoodsUI::field(const Value& item, std::string_view key) {
    // Asking for the record first lets the rest of the page read both kinds of item by the same
    // keys.
    if (const common::GoodsVo* vo = common::GoodsVo::of(item)) return vo->getGoodsAttr(key);
    return item[std::string(key)];
}

RefGoodsUI::RefGoodsUI(Member member) : member_(member) {
    root_ = engine::Layout::create();
    // Indexed by the enum's value, so the names must stay in the order of Member, and a new member
    // needs a name here.
    const char* names[] = {"ref_goods", "ref_artifact", "ref_mingge", "ref_rune"};
    root_->setName(names[static_cast<int>(member)]);
    list_view = makeDetailList(root_);
    gather();
}

// Construction takes two steps: makeGrid ties its touch callback to the page's life, so it runs
// once a shared_ptr owns the page. The hint stays until the first item is shown.
std::shared_ptr<RefGoodsUI> RefGoodsUI::New(Member member) {
    auto page = std::make_shared<RefGoodsUI>(member);
    page->makeGrid();
    page->use_tips = showTips(page->root_, "请选择右边物品进行展示", 319, 210);
    return page;
}

void RefGoodsUI::gather() {
    // A deque, because entries are added at both ends; items_ gets the finished order.
    std::deque<Entry> list;
    const auto mark = [](const Value& item, int64_t code) { return Entry{item, code}; };
    // Each push lands before the previous one, so a bag comes out reversed and ahead of whatever
    // was listed earlier: a, b followed by c, d gives d, c, b, a.
    const auto toFront = [&](const std::vector<Value>& items, int64_t code) {
        for (const Value& item : items)
            list.push_front(mark(item, code));
    };
    switch (member_) {
        case Member::Goods:
            break;
        case Member::Artifact:
            toFront(bag(ROLEARTIFACT_BAG), ROLEARTIFACT_BAG);
            // Pushed second and therefore shown first, before the artifacts of the bag.
            toFront(bag(ROLE_ARTIFACT), ROLE_ARTIFACT);
            items_.assign(list.begin(), list.end());
            return;
        case Member::Mingge:
            // The codes are taken as 8, 9, 10, so the items of 10 head the grid and those of 8 end
            // it.
            for (const int64_t code : {MinggeBagPack, MinggeRolePack, MinggePartnerPack})
                toFront(
                    listOf(FeatureLinks::call("YuanShenCtrl.getBackPackByArray", {Value(code)})),
                    code);
            items_.assign(list.begin(), list.end());
            return;
        case Member::Rune:
            // Appended at the back, so this page keeps the order in which the call returns the
            // items.
            for (const Value& item :
                 listOf(FeatureLinks::call("SoulStarCalCulate.getSoulBackPackArray")))
                list.push_back(mark(item, SOULSTAR_PACK));
            items_.assign(list.begin(), list.end());
            return;
    }
    // Role equipment goes to the front and the rest to the back. With E for equipment, a bag of
    // E1, a, E2, b becomes E2, E1, a, b.
    for (const Value& item : bag(BACKPACK)) {
        if (common::CommonGoodsType::isRoleEquip(field(item, "bid").toInt(0))) {
            list.push_front(mark(item, 1));
        } else {
            list.push_back(mark(item, 1));
        }
    }
    // The next three loops each push to the front, so the last of them, the fashions, leads the
    // grid. The code stored here is the one sendHandle passes on with the item.
    for (const Value& item : bag(HERO_PACK))
        list.push_front(mark(item, 3));
    for (const Value& item : bag(ROLE_EQUIP))
        list.push_front(mark(item, 2));
    for (const Value& item : bag(FASHION_PACK))
        list.push_front(mark(item, FASHION_PACK));
    items_.assign(list.begin(), list.end());
}

void RefGoodsUI::makeGrid() {
    // One code for the whole grid, although the items may come from several bags; the code of a
    // single item is kept in items_.
    const int64_t code = member_ == Member::Artifact ? ROLEARTIFACT_BAG
                         : member_ == Member::Mingge ? MinggeBagPack
                         : member_ == Member::Rune   ? SOULSTAR_PACK
                                                     : HERO_PACK;
    goods = RolePackView::New(root_, false, {606, 200}, 2, 5, code);
    goods->root_wnd->setPosition(kGridX, kGridY);
    std::vector<Value> list;
    list.reserve(items_.size());
    // Copied in the order of items_, which is what lets items() stand for the grid order.
    for (const Entry& entry : items_)
        list.push_back(entry.item);
    goods->setPackByDataWithMark(std::move(list), BackPackConst::Use_Code::CHAT_SHOW);
    goods->pack_grids->addCallBack(
        common::bindAlive(this, [](RefGoodsUI& self, engine::Widget*,
                                   engine::Widget::TouchEventType type, const Value& item) {
            if (type != engine::Widget::TouchEventType::ENDED) return;
            // The callback gets the bare item, so its entry is looked up again for the bag code.
            // With equal items the first match wins; an item not in the list is ignored.
            const auto it = std::find_if(self.items_.begin(), self.items_.end(),
                                         [&](const Entry& e) { return e.item == item; });
            if (it == self.items_.end()) return;
            const Entry entry = *it;
            // Runs before showPack, so a double tap shares the entry that the first tap stored in
            // goods_obj. The second tap then stops in showPack, as the id is already selected.
            self.onGoodsTouched(field(entry.item, "id").toInt(0));
            self.showPack(entry);
        }));
}

// The tap is counted by item id, so two quick taps on different items do not have to be told apart
// here.
void RefGoodsUI::onGoodsTouched(int64_t id) {
    if (doubleTap_.tap(id)) sendHandle();
}

void RefGoodsUI::showPack(const Entry& entry) {
    const Value& item = entry.item;
    // The hint goes before any early return, so the first tap clears it whatever the item turns
    // out to be.
    if (use_tips) use_tips->removeFromParent();
    use_tips.reset();
    const int64_t id = field(item, "id").toInt(0);
    // Skips rebuilding the item already shown. As select_id starts at 0, an item whose id reads as
    // 0 is not shown as a first choice.
    if (id == select_id) return;
    select_id = id;
    list_view->removeAllItems();
    // Stored before the item table is consulted: an item with no row there leaves the detail list
    // empty but can still be sent.
    goods_obj = entry;

    const Value row = config::ItemTable::get(field(item, "bid").toInt(0));
    if (!row.isTable()) return;
    auto block = engine::Layout::create();
    block->setName("detail_block");
    // Nodes in display order. Being a child of block makes a node drawn, while being in this
    // vector gives it a place and a height, so each line needs both.
    std::vector<engine::NodePtr> lines;
    const auto add = [&](const engine::NodePtr& node) { lines.push_back(node); };
    const auto colour = config::ConfigColor::qualityColor(row["quality"].toInt(0));
    // The mingge and star-soul pages name the level in the title.
    // A fetter rune names its fetter level instead.
    const bool levelled = member_ == Member::Mingge || member_ == Member::Rune;
    const int64_t bid = field(item, "bid").toInt(0);
    const common::GoodsVo* vo = common::GoodsVo::of(item);
    // The fetter level lives on the bag record, so a plain record counts as level 0 and gets the
    // bare name as its title.
    const bool fetter = !levelled && common::CommonGoodsType::isFetterGoods(bid);
    const int64_t fetterLev =
        fetter && vo ? vo->getAttrExtByCode(common::GoodsVo::AttrExt::fetter_lev) : 0;
    // Level 3 gives "name  Lv.3"; level 0 gives the name alone.
    const int64_t titleLev = levelled ? row["lev"].toInt(0) : fetterLev;
    const std::string titleText =
        titleLev > 0 ? common::StringFormat("{0}  Lv.{1}", {row["name"], Value(titleLev)})
                     : row["name"].toText();
    auto title = common::createLabel(22, {}, {}, 0, 0, titleText, block);
    title->setName("title");
    // A quality without a colour leaves the label's default.
    if (colour) title->setColor(*colour);
    add(title);

    const int64_t type = row["type"].toInt(0);
    const bool fashion = type == kFashionType && member_ == Member::Goods;
    // The first matching branch wins, so type 100 shows a description on the goods page but
    // attributes on the artifact page. Outside the artifact page a type below 1 matches nothing
    // and leaves the title alone.
    if (member_ == Member::Mingge || member_ == Member::Rune) {
        levelDetails(row, lines, block);
    } else if (member_ == Member::Artifact && type < 100) {
        // the title alone
    } else if (member_ != Member::Artifact && type >= 1 && type <= 100 && !fashion) {
        add(common::createLabel(20, {}, {}, 0, 0, std::string("描述："), block));
        auto desc = common::createRichLabel(18, 1, {0, 1}, {0, 0}, 5, 0, 400);
        desc->setName("desc");
        // A fetter item's text depends on its level, so it is made from the id and level and not
        // read from the row.
        desc->setString(fetter ? goods_tips_rules::runeDesc(bid, fetterLev) : row["desc"].toText());
        block->addChild(desc);
        add(desc);
    } else if (type >= 100 || fashion) {
        // A fashion counts the attributes it activates; other items their stored power.
        const Value fashionRow =
            fashion ? base::Config::get("Fashion")[field(item, "bid").toInt(0)] : Value();
        // A fashion without a row of its own in the Fashion table falls back to the attributes of
        // its item row.
        const Value attrs = fashionRow.isTable() ? fashionRow["activate_attr"] : row["attr"];
        const Value power = fashion && member_ == Member::Goods
                                ? Value(config::attrPower(attrs))
                                : Value(BackPackTool::getGoodsPower(vo));
        // The power word image, then the number.
        auto powerRow = engine::Node::create();
        // Word and number both hang from the row's origin by their (0, 1) anchor. No height is
        // measured here, unlike in the requirement row below.
        powerRow->setName("power");
        auto word =
            common::createImage(powerRow, common::PathTool::getTxtRes("power"), 0, 0, {0, 1});
        // The atlas is cut into cells of this size, so the size and the picture must belong to the
        // same number set.
        const engine::Size glyph = common::getNumberSize("num2");
        auto number = common::createTextAtlas(common::PathTool::getNumberRes("num2"),
                                              static_cast<int>(glyph.width),
                                              static_cast<int>(glyph.height), engine::Vec2{0, 1},
                                              word->getContentSize().width + 8, 0, powerRow);
        number->setName("power_num");
        number->setString(std::to_string(power.toInt(0)));
        block->addChild(powerRow);
        add(powerRow);
        // Shown when no condition names a career above 0. A level condition of 30 alone thus reads
        // "无职业  Lv.30".
        std::string need = "无职业";
        std::string level;
        row["condition"].forEach([&](const engine::Key& k, const Value& e) {
            const auto [key, value] = pairOf(k, e);
            if (key.toText() == "career" && value.toInt(0) > 0)
                need = common::GameData::getCareerName(value.toInt(0));
            if (key.toText() == "lev" && value.toInt(0) > 0)
                level = "  Lv." + std::to_string(value.toInt(0));
        });
        // The caption, then the requirement wrapped at 500; the row as tall as its text.
        auto needRow = engine::Node::create();
        needRow->setName("need");
        auto caption = common::createLabel(20, {}, {}, 0, 0, std::string("需求："), needRow);
        caption->setName("need_caption");
        caption->setAnchorPoint(0, 1);
        auto needText = common::createLabel(18, {}, {}, caption->getBoundingBox().size.width, 0,
                                            need + level, needRow);
        needText->setName("need_text");
        // The wrap width has to be set before the height is read. A caption 24 high beside a text
        // wrapped to 46 makes the row 46 high, and the next line starts below it.
        needText->setMaxLineWidth(kNeedWidth);
        needText->setAnchorPoint(0, 1);
        const double needHeight =
            std::max(caption->getContentSize().height, needText->getContentSize().height);
        needRow->setContentSize(kBlockWidth, needHeight);
        caption->setPositionY(needHeight);
        needText->setPositionY(needHeight);
        block->addChild(needRow);
        add(needRow);
        add(common::createLabel(20, {}, {}, 0, 0, std::string("属性："), block));
        attrColumns(attrs, lines, block);
        // Artifacts only, after their own attributes.
        if (member_ == Member::Artifact) relatedAttrs(item, row, lines, block);
    }
    // Lines kLine apart; a line taller than that (wrapped text) takes its own height.
    const auto step = [](const engine::NodePtr& line) {
        return std::max(kLine, line->getContentSize().height);
    };
    double height = 10;
    for (const auto& line : lines)
        height += step(line);
    block->setContentSize(kBlockWidth, height);
    double y = height;
    for (const auto& line : lines) {
        // Replaces whatever anchor the line was created with, so y means the top edge for labels,
        // rich texts and rows alike.
        line->setAnchorPoint(0, 1);
        line->setPosition(0, y);
        y -= step(line);
    }
    list_view->pushBackCustomItem(block);
    // Holds the list weakly, so a page closed within the 0.1 s is not kept alive by the timer.
    common::delayRun(list_view, 0.1, [list = std::weak_ptr<engine::ListView>(list_view)] {
        if (auto live = list.lock()) live->jumpToBottom();
    });
}

void RefGoodsUI::levelDetails(const Value& row, std::vector<engine::NodePtr>& lines,
                              const engine::NodePtr& block) {
    const int64_t bid = row["bid"].toInt(0);
    const int64_t lev = row["lev"].toInt(0);
    // Adds a caption and its wrapped text as two lines; both go into lines, so the text is stacked
    // by its real height.
    const auto effect = [&](const char* caption, const std::string& text, const char* name) {
        lines.push_back(common::createLabel(20, {}, {}, 0, 0, std::string(caption), block));
        auto label = common::createRichLabel(18, 1, {0, 1}, {0, 0}, 5, 0, 400);
        label->setName(name);
        label->setString(text);
        block->addChild(label);
        lines.push_back(label);
    };
    if (member_ == Member::Mingge) {
        // The effect text is looked up by item id and then by level, as it is for the runes below.
        effect("当前效果：", base::Config::get("MinggeLevup")[bid][lev]["desc"].toText(), "effect");
        return;
    }
    const Value runes = base::Config::get("RuneBase")[bid];
    effect("当前效果：", runes[lev]["effect_desc"].toText(), "effect");
    // At the top level there is no entry for lev + 1, so the text is missing and the second
    // caption is left out with it.
    const Value next = runes[lev + 1]["effect_desc"];
    if (next.isText() && !next.toText().empty()) effect("下级效果：", next.toText(), "next_effect");
}

void RefGoodsUI::relatedAttrs(const Value& item, const Value& row,
                              std::vector<engine::NodePtr>& lines, const engine::NodePtr& block) {
    // Artifacts without a row here add nothing to the block.
    const Value relate = base::Config::get("EqmAncientRelateAttr")[row["bid"].toInt(0)];
    if (!relate.isTable()) return;
    const Value& roleAttr = relate["role_attr"];
    if (roleAttr.size() > 0) {
        Value firstKey;
        Value firstVal;
        // Keeps the first condition and skips the others. Its key picks the wording and its value
        // the step, so a value of 3 ends in "3阶激活".
        relate["conds"].forEach([&](const engine::Key& k, const Value& v) {
            if (!firstKey.isNil()) return;
            firstKey = k.isText() ? Value(k.asText()) : Value(k.asInt());
            firstVal = v;
        });
        const std::string cond = base::Config::get("EqmAncientConds")[firstKey].toText() +
                                 std::to_string(firstVal.toInt(0)) + "阶激活";
        // The activation flag is stored on the bag record; a plain record therefore shows the
        // condition as not met.
        const common::GoodsVo* vo = common::GoodsVo::of(item);
        const bool active =
            vo && vo->getAttrExtByCode(common::GoodsVo::AttrExt::role_artifact_isActivate) == 1;
        // The caption as the other captions; the condition beside it shows whether it holds.
        auto condRow = engine::Node::create();
        condRow->setName("relate");
        auto caption = common::createLabel(20, {}, {}, 0, 0, std::string("关联:"), condRow);
        caption->setName("relate_caption");
        caption->setAnchorPoint(0, 1);
        auto condition = common::createLabel(20, {}, {}, caption->getBoundingBox().size.width + 10,
                                             0, cond, condRow);
        condition->setName("relate_cond");
        condition->setAnchorPoint(0, 1);
        // The met and unmet colours come from the palette, with white if the entry is missing.
        condition->setColor(config::ConfigColor::color3(active ? 310 : 311)
                                .value_or(engine::Color3B{255, 255, 255}));
        const double condHeight =
            std::max(caption->getContentSize().height, condition->getContentSize().height);
        condRow->setContentSize(kBlockWidth, condHeight);
        caption->setPositionY(condHeight);
        condition->setPositionY(condHeight);
        block->addChild(condRow);
        lines.push_back(condRow);
        // Walks the attributes from last to first while the row names count up: of three, number 3
        // becomes relate_1 and number 1 becomes relate_3.
        for (int64_t i = roleAttr.size(); i >= 1; --i) {
            auto name = common::createLabel(
                18, {}, {}, 0, 0, config::attrNameOfKey(roleAttr[i][1].toText()).toText());
            // Must be read before the name is moved into labelRow. Each value follows its own name
            // here, so these rows form no common column.
            const double x = name->getBoundingBox().size.width + kValueGap;
            lines.push_back(labelRow(
                std::move(name), std::string("+").append(std::to_string(roleAttr[i][2].toInt(0))),
                x, block, "relate", static_cast<size_t>(roleAttr.size() - i + 1)));
        }
    }
    const auto skillLine = [&](const char* caption, int64_t id) {
        const Value skill = base::Config::get("Skill")[id];
        // Leaves before the caption is added, so an unknown skill does not leave a heading without
        // text.
        if (!skill.isTable()) return;
        lines.push_back(common::createLabel(20, {}, {}, 0, 0, std::string(caption), block));
        // If the call yields nil, the raw description from the table is shown instead.
        const Value desc =
            FeatureLinks::call("SkillUtil.analyzeDesc", {skill["desc"], Value(318), Value(18)});
        auto label = common::createRichLabel(18, 1, {0, 1}, {0, 0}, 0, 0, 420);
        label->setString(common::StringFormat(
            "[{0}]：{1}", {skill["name"], desc.isNil() ? skill["desc"] : desc}));
        block->addChild(label);
        lines.push_back(label);
    };
    const Value& skills = relate["skills"];
    // Of the listed skills the first is shown; the preview line needs a skill_max above 0.
    if (skills.size() > 0) skillLine("秘技：", skills[1].toInt(0));
    if (relate["skill_max"].toInt(0) > 0) skillLine("满阶秘技预览：", relate["skill_max"].toInt(0));
}

void RefGoodsUI::sendHandle() {
    // Nothing has been tapped yet, so there is nothing to share.
    if (!goods_obj) return;
    RefCtrl& ref = RefCtrl::getInstance();
    const int64_t from = goods_obj->from_code;
    // A code of 0 or less is sent as 1, the code gather gives to items of the main bag.
    ref.showGoods(from > 0 ? from : 1, field(goods_obj->item, "id").toInt(0),
                  field(goods_obj->item, "bid").toInt(0), ref.getChannel());
}

}  // namespace game
