/*
 * Supplies the stateless text, lookup and widget helpers that the forge tops are put together
 * from, and the item cell with its name. Config answers arrive as loosely typed values, so the
 * helpers turn missing rows into empty text, defaults or an early return. Wash rows run through
 * several of them: attribute and skill lines are formatted as markup, written into labels a
 * callback hands out, and the skill link opens its tips on a touch. Widgets are created once and
 * refilled, with liveness checks where a node may already be gone.
 */
#include "game/equipforge/view/strength/forge_top_rows.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_help.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/equipforge/equipforge_calculate.h"

namespace game::ForgeTopRows {

using engine::Value;

// Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2. Infinity and NaN give 0,
// because converting them to an integer is undefined.
int64_t mathRound(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int64_t>(std::floor(value + 0.5));
}

std::string numText(double value) {
    return Value(value).toText();
}

std::string colorOf(int64_t palette) {
    return config::ConfigColor::tranformC3bTostr(palette);
}

// Sorting pairs orders by id first and by key text on equal ids. Keys without an id get INT64_MAX,
// so they land at the end in name order; keys that are not text are dropped.
std::vector<std::string> sortedAttrKeys(const Value& attrs) {
    std::vector<std::pair<int64_t, std::string>> keyed;
    attrs.forEach([&](const engine::Key& k, const Value&) {
        if (!k.isText()) return;
        const std::string key(k.asText());
        const int64_t id = config::attrIdOfKey(key).toInt(INT64_MAX);
        keyed.emplace_back(id, key);
    });
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> out;
    out.reserve(keyed.size());
    for (auto& [id, key] : keyed)
        out.push_back(std::move(key));
    return out;
}

// A null record gives a nil value, so callers can test isTable() without checking the pointer
// first.
Value itemRow(const common::GoodsVoPtr& vo) {
    return vo ? config::ItemTable::get(vo->bid) : Value();
}

bool hasExtensions(const common::GoodsVoPtr& vo) {
    return vo && vo->getGoodsAttr("attrs_ext").size() > 0;
}

// The atlas starts empty and its character map begins at ".", the character levText puts in front.
// The parent is optional; without one the caller has to add the atlas itself.
std::shared_ptr<engine::TextAtlas> createLevAtlas(double scale, const engine::NodePtr& parent) {
    const engine::Size glyph = common::getNumberSize("num7");
    auto atlas = engine::TextAtlas::create("", common::PathTool::getNumberRes("num7"),
                                           static_cast<int>(glyph.width),
                                           static_cast<int>(glyph.height), ".");
    atlas->setScale(scale);
    atlas->setAnchorPoint({0, 0.5});
    if (parent) parent->addChild(atlas);
    return atlas;
}

// Level 7 becomes ".7"; the leading dot selects the first glyph of the atlas made above.
std::string levText(int64_t level) {
    return std::string(".").append(std::to_string(level));
}

// The fallback pair {1, 1} has equal ends, so rangeValueText then prints a single unscaled number.
std::pair<double, double> levRates(const common::GoodsVo& item) {
    return EquipForgeCalculate::getUpdateLevRate(item).value_or(std::pair<double, double>{1, 1});
}

// Gives the numbers alone, without a name. A value of 101 with rates 0.5 and 0.8 gives 50.5 and
// 80.8, shown as "51~81"; with rates 1 and 1 it is "101". The rates decide whether a range is
// shown, not the rounded ends.
std::string rangeValueText(double value, double low, double high) {
    if (low == high) return std::to_string(mathRound(value * low));
    return std::to_string(mathRound(value * low)) + "~" + std::to_string(mathRound(value * high));
}

std::vector<std::string> washAttrLines(const Value& list) {
    std::vector<std::string> out;
    if (!list.isTable()) return out;
    const std::string color = colorOf(323);
    // These lists count from 1, so the last index equals the size.
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value entry = list[i];
        const std::string key = config::attrKeyOfId(entry["code"].toInt(0)).toText();
        const std::string name = config::attrNameOfKey(key).toText();
        // The sign comes from the state and not from the value: value 12 reads "-12" with state 0
        // and "+12" with state 1. A missing state counts as 0.
        const std::string sign = entry["state"].toInt(0) == 0 ? "-" : "+";
        out.push_back("<div fontcolor=" + color + ">" + name + " " + sign +
                      entry["value"].toText("0") + "</div>");
    }
    return out;
}

std::shared_ptr<base::SizedLabel> leftLabel(double size, int64_t palette, double x, double y,
                                            const std::string& text, const engine::NodePtr& parent,
                                            const std::string& name) {
    auto label = common::createLabel2(size, palette, {}, x, y, text, parent);
    label->setAnchorPoint(0, 0.5);
    if (!name.empty()) label->setName(name);
    return label;
}

// The pool only grows: asking an empty pool for index 2 makes "attr1" to "attr3" and returns the
// third. Just the requested row is moved and shown, and maxWidth matters only when a row is made.
// Rows left over from a longer list are not hidden here.
std::shared_ptr<common::RichLabel> pooledRow(std::vector<std::shared_ptr<common::RichLabel>>& pool,
                                             const engine::NodePtr& parent, size_t index, double y,
                                             double maxWidth) {
    while (pool.size() <= index) {
        auto label = common::createRichLabel(20, 308, {0, 0.5}, {0, 0}, 0, 0, maxWidth);
        label->setName("attr" + std::to_string(pool.size() + 1));
        parent->addChild(label);
        pool.push_back(label);
    }
    auto label = pool[index];
    label->setPosition(0, y);
    label->setVisible(true);
    return label;
}

// The callback decides where labels come from, and it is asked only for rows that have text.
// Starting at 3 with two attributes and a skill, it fills rows 3, 4 and 5 and returns 6.
size_t fillWashRows(const common::GoodsVoPtr& vo, size_t next,
                    const std::function<std::shared_ptr<common::RichLabel>(size_t)>& row) {
    if (!vo) return next;
    for (const std::string& line :
         washAttrLines(vo->getAttrExtListByCode(common::GoodsVo::AttrExtList::xilian_attr)))
        row(next++)->setString(line);
    const int64_t skill = vo->getAttrExtByCode(common::GoodsVo::AttrExt::xilian_skill);
    const std::string line = washSkillLine(skill);
    if (line.empty()) return next;
    auto label = row(next++);
    label->setString(line);
    // The label owns its listener, so a strong pointer captured there would keep the label alive
    // through itself. If the label is gone, lock() gives null and showWashSkillTips returns early.
    const std::weak_ptr<common::RichLabel> weak = label;
    label->addTouchLinkListener(
        [weak, skill](const auto&...) { showWashSkillTips(skill, weak.lock()); });
    return next;
}

// An id of 0 or less means no skill and gives an empty line, which fillWashRows takes as no row to
// add. The href part makes the name a link for the listener set there.
std::string washSkillLine(int64_t skillId) {
    const Value skill = base::Config::get("EqmRefineBase")[skillId];
    if (skillId <= 0 || !skill.isTable()) return "";
    return "<div><div fontcolor=" + colorOf(318) + " href=skill>[" + skill["name"].toText() +
           "]</div></div>";
}

void showWashSkillTips(int64_t skillId, const engine::NodePtr& row) {
    // Looks the skill up again at touch time, so the link needs to carry only the id.
    const Value skill = base::Config::get("EqmRefineBase")[skillId];
    if (!skill.isTable() || !engine::isLive(row)) return;
    const engine::Vec2 at = row->convertToWorldSpace({0, 0});
    common::CommonTipsManager::getInstance().showCommonTipsII(
        "<div fontcolor=" + colorOf(318) + ">" + skill["desc"].toText() + "</div>", at, 18);
}

void openEquipTips(const common::GoodsVoPtr& vo) {
    if (!vo) return;
    // The arguments go by position; the nil values keep the later ones in their places.
    base::FeatureLinks::call("RoleEquipTips.openByVo",
                             {common::GoodsVo::wrap(vo), Value(), Value(), Value(true),
                              common::GameData::getInstance().getRoleVo()});
}

engine::NodePtr createTopRoot(const engine::NodePtr& parent, const char* name) {
    engine::NodePtr root = common::createLayout(parent, 0, 0, engine::Size{kTopWidth, kTopHeight});
    root->setName(name);
    return root;
}

// Takes the root out of its parent, which releases the parent's hold; a null or already dead root
// is ignored.
void releaseTopRoot(const engine::NodePtr& root) {
    if (engine::isLive(root)) root->removeFromParent();
}

void placeColumn(const engine::NodePtr& root, const engine::NodePtr& column, engine::Vec2 at,
                 const char* name) {
    column->setPosition(at);
    column->setName(name);
    root->addChild(column);
}

// The cell is centred at x 70 and the name starts at 130, 28 above the row's middle, which leaves
// room below it. The name stays blank until fillStoneRowParts runs.
StoneRowParts buildStoneRowParts(const engine::NodePtr& row, double width, double midY) {
    StoneRowParts parts;
    parts.bg = common::createImage(row, common::PathTool::getEquipRes("equipforge_stone3"),
                                   width / 2, midY);
    parts.bg->setName("bg");
    parts.goods_item = common::GoodsItem::New(row);
    parts.goods_item->setAnchorPoint(0.5, 0.5);
    parts.goods_item->setPosition(70, midY);
    parts.goods_item->setDefaultTip(true);
    parts.name_label = common::createLabel2(22, 302, {}, 130, midY + 28, std::string(""), row);
    parts.name_label->setAnchorPoint(0, 0.5);
    parts.name_label->setName("name_label");
    return parts;
}

void fillStoneRowParts(const StoneRowParts& parts, int64_t bid, const Value& itemRow,
                       const std::string& bgImage, const Value& shownCount) {
    common::updateImage(parts.bg, common::PathTool::getEquipRes(bgImage));
    parts.goods_item->setData(common::plainItem(bid));
    parts.goods_item->setNum(shownCount);
    parts.name_label->setString(itemRow["name"].toText());
    // A missing quality counts as 1, and a quality without a colour falls back to palette 302, the
    // one the label was built with. Setting the colour on each fill keeps a reused row from
    // showing the previous stone's.
    parts.name_label->setTextColor(config::ConfigColor::quality4BColor(itemRow["quality"].toInt(1))
                                       .value_or(config::ConfigColor::labelColor(302)));
}

// The answer counts from 1: entry 1 is the state, entry 2 the level. {1, 5} shows ".5" in white,
// while {0, 3} still shows ".3" but in the dimmed colour, with a plain grey if the palette has no
// entry.
void showSuitLevel(const std::shared_ptr<engine::TextAtlas>& atlas, const Value& answer) {
    // What the suit counters answer for an active suit.
    constexpr int64_t kActivated = 1;
    if (!engine::isLive(atlas)) return;
    atlas->setString(levText(answer[2].toInt(0)));
    const bool active = answer[1].toInt(0) == kActivated;
    atlas->setColor(
        active ? engine::Color3B{255, 255, 255}
               : config::ConfigColor::color3(195).value_or(engine::Color3B{128, 128, 128}));
}

}  // namespace game::ForgeTopRows

namespace game {

using engine::Value;

// Run this before fill. The stand picture is made first and only for a nonempty path, so stand may
// stay null.
void ForgeItemStand::build(const engine::NodePtr& parent, engine::Vec2 at,
                           const std::string& standPath) {
    if (!standPath.empty()) {
        stand = common::createImage(parent, standPath, at.x, at.y);
        stand->setName("equip_bg");
    }
    goods_item = common::GoodsItem::New(parent);
    goods_item->setAnchorPoint(0.5, 0.5);
    goods_item->setPosition(at.x, at.y);
    goods_item->getRootWnd()->setName("goods_item");
    // The callback takes the record from the cell and captures nothing, so it does not depend on
    // this struct staying alive and follows whatever fill last set.
    goods_item->addCallBack([](const Value& vo, common::GoodsItem&) {
        ForgeTopRows::openEquipTips(common::GoodsVo::ptrOf(vo));
    });
    name_label = common::createLabel2(22, 302, {}, at.x, at.y + 70, std::string(""), parent);
    name_label->setAnchorPoint(0.5, 0.5);
    name_label->setName("name_label");
}

// Remembers the record even when nothing can be drawn. A null record leaves the previous cell and
// name on screen, and a call before build stops at the goods_item check, which covers name_label
// too as build makes both.
void ForgeItemStand::fill(const common::GoodsVoPtr& vo) {
    shown = vo;
    if (!vo || !goods_item) return;
    goods_item->setData(common::GoodsVo::wrap(vo));
    const auto name = EquipForgeCalculate::getEquipNameByVo(vo);
    name_label->setString(name.name);
    name_label->setTextColor(name.color);
}

}  // namespace game
