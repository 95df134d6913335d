// The artifact block of the item tips: the stage effects of a partner artifact, its fated
// partner and its base attributes; the only block that shrinks when the tips are too high.
#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/goods_vo.h"
#include "common/hero_photo_cell.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/tips_format.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/item_attr_tables.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/tips/goods_base_tips.h"
#include "game/backpack/tips/goods_tips_rules.h"

namespace game {

namespace {

using engine::Value;

// Builds two blocks of the tips from the bottom edge upwards: a running height h starts at 0 and
// pieces are placed against it as it grows, so what is added last stands on top. One block is a
// scroll view filled from the stage, partner and attribute tables of the artifact the item
// resolves to; the other lists effect cells with their texts under two headings. Items of
// unsuitable types return early and leave a block of height 0. Both need main_container to exist
// already.
constexpr int64_t kMaterialType = 25;
constexpr double kEffectCellScale = 0.5;

Value table(const char* name) {
    return base::Config::get(name);
}

// The artifact an item stands for: itself, or the artifact its piece or goods make.
int64_t artifactOf(int64_t bid) {
    // The first map with a whole number for the id wins and the result is not looked up again; an
    // id found in neither map is returned unchanged.
    for (const char* map : {"PieceBidToShenqiBid", "ShenqiItemBidToShenqiBid"}) {
        const auto a = config::cellWholeNumber(table(map)[bid]);
        if (a) return *a;
    }
    return bid;
}

// A number the design writes as a value or as a record's `val`.
int64_t constant(const Value& v) {
    // A plain 5 and a record with val 5 both yield 5; anything without a whole number yields 0.
    if (v.isTable()) return config::cellWholeNumber(v["val"]).value_or(0);
    return config::cellWholeNumber(v).value_or(0);
}

}  // namespace

// Scroll and content are created and stored with height 0 before any check, so an early return
// leaves an empty block in place. The real height is set only at the end, once h is known.
void GoodsBaseTips::setArtifactContent(const Value& record) {
    auto scroll = engine::ScrollView::create();
    scroll->setName("artifact_container");
    scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    scroll->setClippingEnabled(true);
    scroll->setAnchorPoint(0, 0);
    scroll->setContentSize({WIDTH, 0});
    main_container->addChild(scroll);
    artifact_container = scroll;
    auto content = engine::Widget::create();
    content->setName("artifact_content");
    content->setAnchorPoint(0, 0);
    content->setContentSize({WIDTH, 0});
    scroll->addChild(content);
    // An arrow from an earlier fill must not survive an early return below, so users of
    // scrollArrow have to expect null.
    scrollArrow.reset();

    const int64_t bid = common::itemBidOf(record);
    const int64_t type = config::ItemTable::get(bid)["type"].toInt(-1);
    if (type != 25 && type != 40 && type != 204) return;
    const int64_t artifact = artifactOf(bid);
    const Value stages = table("UpStage")[artifact];
    // Stage 0 supplies the base attributes further down, so an artifact without it shows nothing.
    if (stages[0].isNil()) return;
    const int64_t top = constant(table("PartnerShenqiConst")["partner_advance_lev"]);
    const Value topStage = stages[top];
    // For this type the partner's head and the artifact's name row are left out; the other parts
    // stay the same.
    const bool material = type == kMaterialType;
    double h = 0;

    // Stage effects, the highest stage lowest.
    for (int64_t s = static_cast<int64_t>(stages.count()); s >= 0; --s) {
        // Stages without text are skipped and use no height. Since s falls while h grows, stage 0
        // ends up at the top of the group.
        const std::string special = stages[s]["cli_special_attr"].toText();
        if (special.empty()) continue;
        auto line = common::createRichLabel(18, 302, {0, 1}, {space_x, 0}, 0, 0, 295);
        line->setName("stage:" + std::to_string(s));
        const std::string stageWord =
            s == 0 ? std::string("穿戴") : common::StringFormat("{0}阶", {Value(s)});
        line->setString(common::StringFormat(
            "<div fontcolor={0} >{1} <div fontcolor={2}>({3}激活)</div></div>",
            {Value(config::ConfigColor::tranformC3bTostr(308)), Value(special),
             Value(config::ConfigColor::tranformC3bTostr(314)), Value(stageWord)}));
        bindSkillLinks(*line);
        content->addChild(line);
        // The label hangs from its top edge, so h grows by the measured height before the label is
        // placed. With two labels 20 high, the first gets y 22 and covers 2 to 22, the second gets
        // y 44 and covers 24 to 44. Measuring has to follow setString, because the text decides
        // the height.
        h += line->getSize().height + 2;
        line->setPosition(space_x, h);
    }
    h += 5;

    // The fated partner.
    const Value partnerBid = table("ShenqiBidToPartnerBid")[artifact];
    // A missing partner id and a missing partner row both end in the plain title of the else
    // branch.
    const Value partner = partnerBid.isNil() ? Value() : table("PartnerBase")[partnerBid.toInt()];
    if (!partner.isNil()) {
        const std::string name = partner["name"].toText();
        if (!material) {
            auto head = common::HeroPhotoCell::create();
            head->setName("partner_head");
            head->setHeroVo(partner);
            head->setScale(0.9);
            head->setAnchorPoint({0, 0});
            head->setPosition(space_x, h);
            content->addChild(head);
            for (const auto& [text, dy] :
                 {std::pair{std::string("天命伙伴"), 60.0}, std::pair{name, 30.0}}) {
                LabelPtr label = createLabel(18, 309, 108, h + dy);
                label->setString(text);
                content->addChild(label);
            }
            h += 70;
        }
        createTitleByLabel(content, common::StringFormat("天命效果({0}佩戴激活)", {Value(name)}), 0,
                           h);
        h += 25;
    } else {
        createTitleByLabel(content, "天命效果", 0, h);
        h += 20;
    }
    h += 5;
    auto line = common::createScale9Sprite(common::PathTool::getCommonRes("line1"));
    line->setContentSize({293, 2});
    line->setAnchorPoint(0, 1);
    line->setPosition(title_space, h);
    content->addChild(line);
    h += 5;

    // Base attributes at stage 0 and at the top stage, the lowest attribute id on top.
    struct Attr {
        std::string key;
        int64_t id;
        Value base, max;
    };
    std::vector<Attr> attrs;
    // Entries hold the key at index 1 and the value at index 2. A key the top stage lacks keeps a
    // maximum of 0, the last match counts if a key repeats there, and attributes found only in the
    // top stage get no row.
    for (const Value& entry : stages[0]["base_attr"].elements()) {
        const std::string key = entry[1].toText();
        Value max(0);
        for (const Value& e : topStage["base_attr"].elements()) {
            if (e[1].toText() == key) max = e[2];
        }
        attrs.push_back({key, config::attrIdOfKey(key).toInt(), entry[2], max});
    }
    // The row drawn first ends up lowest, so the sorted list is drawn from its back: ids 3, 1, 2
    // sort to 1, 2, 3 and are drawn 3, 2, 1, which leaves 1 on top. Entries with equal ids keep
    // their table order from top to bottom.
    std::stable_sort(attrs.begin(), attrs.end(),
                     [](const Attr& a, const Attr& b) { return a.id < b.id; });
    for (auto it = attrs.rbegin(); it != attrs.rend(); ++it) {
        h += 25;
        LabelPtr name = createLabel(18, 308, space_x, h);
        name->setName("attr:" + it->key);
        name->setString(common::tipsFormat("伙.%s", {config::attrNameOfKey(it->key)}));
        content->addChild(name);
        // The name needs its text before its width is read: a name 60 wide puts the value at 28 +
        // 60 + 20 = 108.
        auto value = common::createRichLabel(18, 308, {0, 1},
                                             {space_x + name->getContentSize().width + 20, h});
        value->setString(common::tipsFormat(
            "<div fontcolor=%s>+%s</div>/%s",
            {Value(config::ConfigColor::tranformC3bTostr(310)), it->base, it->max}));
        content->addChild(value);
    }
    // The heading follows the rows because it belongs above them. Without attributes, both the
    // heading and the name row are dropped.
    if (!attrs.empty()) {
        h += 5;
        createTitleByLabel(content, common::tipsFormat("基础属性(%s/%s阶)", {Value(0), Value(top)}),
                           0, h);
        h += 20;
        if (!material) {
            const Value row = config::ItemTable::get(artifact);
            auto label = common::createRichLabel(20, 309, {0, 1}, {title_space, 0}, 0, 0, 307);
            label->setName("artifact_name");
            label->setString(common::StringFormat(
                "伙伴{0}-{1}",
                {Value(config::ItemAttrTables::typeName(row["type"].toInt(-1)).value_or("")),
                 row["name"]}));
            content->addChild(label);
            h += label->getSize().height + 5;
            label->setPosition(title_space, h);
            h += 5;
        }
    }

    // Content, scroll range and visible height start out equal, so there is nothing to scroll
    // until the visible height is made smaller than the inner one.
    content->setContentSize({WIDTH, h});
    scroll->setInnerContainerSize({WIDTH, h});
    scroll->setContentSize({WIDTH, h});
    // The arrow is a child of the main container, not of the scroll view, so it stays in place
    // while the content moves.
    scrollArrow = common::createSprite(common::PathTool::getBtnRes("btn_jiantou1"), WIDTH / 2, 0,
                                       main_container);
    scrollArrow->setName("scroll_arrow");
    scrollArrow->setFlippedX(true);
    scrollArrow->setRotation(90);
    scrollArrow->setVisible(false);
    std::weak_ptr<engine::Sprite> arrow = scrollArrow;
    scroll->addEventListener([arrow](engine::ScrollView*, engine::ScrollView::EventType event) {
        auto a = arrow.lock();
        if (!a) return;
        // The flag is true only for the event that reports the bottom; any other scroll event sets
        // it back to false.
        common::setChildUnEnabled(event == engine::ScrollView::EventType::SCROLL_TO_BOTTOM, a);
    });
}

// ---------------------------------------------------------------- epigraph block

void GoodsBaseTips::setEpigraphContent(const Value& record) {
    epigraph_container = makeBlock("epigraph_container");
    const int64_t bid = common::itemBidOf(record);
    const Value row = config::ItemTable::get(bid);
    if (row["type"].toInt(-1) != 23) return;
    const Value fabao = row["cli_ext"]["fabao"][1];
    if (fabao.isNil()) return;
    const Value effects = table("FabaoEffect")[fabao.toInt()];
    double h = 0;
    // One row: the effect cell of the weapon feature, and "name：desc" beside it.
    auto addRow = [&](int64_t i, const Value& entry) {
        const Value cellValue = base::FeatureLinks::call(
            "WeaponEffectCell.create", {entry, Value("SiXiangType"), Value(i), fabao});
        // The cell can be null. The row is then text alone: the cell sizes count as 0 and the text
        // gets the full width of 287 at x 33.
        const engine::NodePtr cell = cellValue.toObject<engine::Node>();
        // The cell's own width places the cell and the text; its drawn (half) height sets the
        // row: the cell then stands whole right of the margin and the text just right of it.
        const double cellWidth = cell ? cell->getContentSize().width : 0;
        const double cellHeight = cell ? cell->getContentSize().height * kEffectCellScale : 0;
        auto label = common::createRichLabel(18, 318, {0, 0.5}, {0, 0}, 0, 0, 287 - cellWidth / 2);
        label->setName("epigraph_effect");
        label->setString(common::StringFormat("<div fontcolor={0}>{1}：</div>{2}",
                                              {Value(config::ConfigColor::tranformC3bTostr(318)),
                                               entry["effect_name"], entry["desc"]}));
        epigraph_container->addChild(label);
        // The taller of the two sets the row. A cell 80 high is drawn 40 high; beside a text 50
        // high, r is 50 and h goes from 0 to 53, with the cell's top at 53 and the text centred at
        // 28.
        const double r = std::max(cellHeight, label->getSize().height);
        h += r + 3;
        // Anchored at its middle and drawn at half size, the cell reaches a quarter of its width
        // to each side. With width 80, cellX is 28 + 32 = 60, the cell covers 40 to 80 and the
        // text runs from 85 to 332, inside the panel's 343.
        const double cellX = space_x + 0.4 * cellWidth;
        if (cell) {
            cell->setScale(kEffectCellScale);
            cell->setAnchorPoint(0.5, 1);
            cell->setPosition(cellX, h);
            epigraph_container->addChild(cell);
        }
        label->setPosition(cellX + 0.25 * cellWidth + 5, h - r / 2);
    };
    // Puts a divider and a heading above the rows added so far, so it has to be called after the
    // rows of its group. The heading appears even if the group got no rows.
    auto section = [&](const char* title) {
        h += 5;
        auto line = common::createScale9Sprite(common::PathTool::getCommonRes("line1"));
        line->setContentSize({293, 2});
        line->setAnchorPoint(0, 1);
        line->setPosition(title_space, h);
        epigraph_container->addChild(line);
        h += 5;
        createTitleByLabel(epigraph_container, title, 0, h);
        h += 20;
    };
    for (int64_t i = 0; i <= 3; ++i) {
        // The two indices add up to 3 (0/3, 1/2, 2/1, 3/0). A missing pair is skipped without a
        // gap, and the row for i = 0 is the lowest.
        const Value entry = effects[i][3 - i];
        if (!entry.isNil()) addRow(i, entry);
    }
    section("器魂效果");
    for (int64_t i = 0; i <= 1; ++i) {
        // The same pattern with a sum of 1, so only the pairs 0/1 and 1/0 are read.
        const Value entry = effects[i][1 - i];
        if (!entry.isNil()) addRow(i, entry);
    }
    section("铭文效果");
    epigraph_container->setContentSize({WIDTH, h});
}

}  // namespace game
