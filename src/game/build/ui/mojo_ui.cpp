/*
 * Shows two talisman tiers, the next one in the left panel and the one made at the present level
 * in the make area, and sends the make request. buildPage creates both displays through makeTier;
 * refresh picks their rows from the skill level and fills them through showTier. A press then
 * works with the product and cost that the last refresh stored. Product and attribute depend on
 * the role's career, which is read anew at each refresh.
 */
#include "game/build/ui/mojo_ui.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/tips_help.h"
#include "config/artifact_tables.h"
#include "config/career_map.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/text/label.h"
#include "game/build/build_const.h"
#include "game/build/build_ctrl.h"
#include "game/build/build_help.h"
#include "game/build/ui/build_main_ui.h"

namespace game {

using engine::Value;

namespace {

const BuildSkillPage::Look kMojo{BuildConst::SKILL::MOJO,
                                 "符咒",
                                 "mojo_bg",
                                 "消耗活力，你可以制作出一张与技能等级相符的符咒。\n每五级开启新的"
                                 "符咒，符咒等级越高，提高的属性越高。",
                                 "E60507",
                                 0.6};
constexpr double kPanelWidth = 460;
constexpr double kPanelHeight = 330;
constexpr double kPanelY = 140;
constexpr double kCurX = kPanelWidth / 2;
constexpr double kCurY = 340;
constexpr double kUseX = BuildSkillPage::kRightX + 80;
constexpr double kUseY = 250;
constexpr double kCellHalf = 45;
constexpr double kDescLineSpacing = 5;

int64_t career() {
    return common::GameData::getInstance().getRoleVo()["career"].toInt(0);
}

}  // namespace

MojoUI::MojoUI(BuildMainUI& window) : BuildSkillPage(kMojo, window) {}

std::shared_ptr<MojoUI> MojoUI::New(const engine::NodePtr& parent, BuildMainUI& window) {
    auto page = std::make_shared<MojoUI>(window);
    page->build(parent);
    return page;
}

void MojoUI::buildPage() {
    desc_label->setLineSpacing(kDescLineSpacing);
    auto panel = common::createScale9Sprite(common::PathTool::getBgRes("bg_30"), 0, kPanelY);
    panel->setAnchorPoint({0, 0});
    panel->setContentSize(kPanelWidth, kPanelHeight);
    panel->setName("tier_panel");
    root->addChild(panel);
    // Both displays have to exist before the first refresh, which dereferences them.
    cur_item = makeTier(root, kCurX, kCurY, true);
    cur_item->root->setName("cur_item");
    use_item = makeTier(root, kUseX, kUseY, false);
    use_item->root->setName("use_item");
}

std::shared_ptr<MojoUI::Tier> MojoUI::makeTier(const engine::NodePtr& parent, double x, double y,
                                               bool below) {
    auto t = std::make_shared<Tier>();
    t->root = common::createLayout(parent, x, y);
    t->cell = common::createImage(t->root, common::PathTool::getBgRes("cell"), 0, 0);
    t->cell->setName("cell");
    t->icon = common::createImage(t->root, "", 0, 0);
    t->icon->setName("icon");
    // Below the cell the name is centred at (0, -60) with the attribute line at y -88; beside it
    // the name starts at (60, 20) with the line at y -8.
    const double nx = below ? 0 : kCellHalf + 15;
    const double ny = below ? -kCellHalf - 15 : 20;
    const engine::Vec2 anchor = below ? engine::Vec2{0.5, 0.5} : engine::Vec2{0, 0.5};
    t->name = common::createLabel(20, {}, {}, nx, ny, "", t->root, 2, anchor);
    t->name->setName("name");
    // The attribute and its value start at the same x and are anchored at their left edge;
    // showTier sets them side by side once their widths are known.
    t->attr = common::createLabel(18, {}, {}, nx, ny - 28, "", t->root, 2, {0, 0.5});
    t->attr->setName("attr");
    t->value = common::createLabel(18, config::ConfigColor::labelColor(160), {}, nx, ny - 28, "",
                                   t->root, 2, {0, 0.5});
    t->value->setName("value");
    t->cell->setTouchEnabled(true);
    // The tier owns the cell and the cell holds this handler, so a strong pointer would close a
    // cycle. The bid is read at the touch, so the tip matches the tier shown then, and a tier with
    // bid 0 gives none.
    const std::weak_ptr<Tier> weak = t;
    common::handleTouchEnded(t->cell, [weak](engine::Widget* w) {
        const auto tier = weak.lock();
        if (tier && tier->bid > 0)
            common::TipsHelp::showGoodsTips(tier->bid, w->getTouchEndPosition());
    });
    return t;
}

void MojoUI::showTier(Tier& t, const Value& row, bool below) {
    t.bid = config::liveCharmProduct(row, career());
    const Value item = config::ItemTable::get(t.bid);
    // A tier without a product for the career shows no icon.
    common::updateImage(t.icon, t.bid > 0 ? common::PathTool::getItemResByBid(t.bid) : "", 0, 0);
    t.name->setString(item["name"].toText());
    // attr_str is a map by career. When it has no key for this career, the entry is nil and both
    // texts below become empty.
    const Value entry = config::careerMapKey(row["attr_str"], career())
                            ? row["attr_str"][*config::careerMapKey(row["attr_str"], career())]
                            : Value();
    t.attr->setString(entry["attr_str"].isText() ? entry["attr_str"].toText() : "");
    t.value->setString(entry["attr_num"].isNil() ? "" : entry["attr_num"].toText());
    // The text and the value stand together: centred under the cell, or after the name's x.
    const double textW = t.attr->getContentSize().width;
    // The widths are right only after the strings have been set above.
    const double valueW = t.value->getContentSize().width;
    // With widths 80 and 40 below the cell, x is -60: the text runs from -60 to 20 and the value
    // from 20 to 60, centred on 0.
    const double x = below ? -(textW + valueW) / 2 : t.name->getPositionX();
    t.attr->setPositionX(x);
    t.value->setPositionX(x + textW);
}

void MojoUI::refresh(int64_t lev) {
    const Value tiers = base::Config::get("LiveFu");
    // Holds the tier's index in first and its row in second, or nothing when no tier fits the
    // level.
    const auto found = BuildHelp::getMojoItem(lev, false);
    if (found) {
        use_item->root->setVisible(true);
        select_build_bid = config::liveCharmProduct(found->second, career());
        select_use_huoli = found->second["huoli"].toInt(0);
        // No buff on talismans; the cost row's colour stays as it was.
        if (const auto w = window()) w->cost_huoli->setText(select_use_huoli);
        showTier(*use_item, found->second, false);
    } else {
        use_item->root->setVisible(false);
        select_build_bid = 0;
    }
    // With 10 tiers, a found index of 3 shows tier 4 and an index of 10 stays at 10. With none
    // found, tier 1 is next. An empty table gives 0, and the left display is left alone.
    const int64_t next = std::min<int64_t>((found ? found->first : 0) + 1, tiers.size());
    if (next >= 1) showTier(*cur_item, tiers[next], true);
}

void MojoUI::sendMake() {
    // Noted at the press, because updateResult takes the id from the answer only for cooking. The
    // effect so shows the product chosen here, even if a refresh changes the selection before the
    // answer comes.
    effect_bid = select_build_bid;
    ctrl->buildMojo();
}

}  // namespace game
