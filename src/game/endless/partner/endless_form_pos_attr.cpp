/*
 * Lays out the nine-cell formation grid and, beneath it, one area shared by the fortune strip and
 * the bonus list. New builds the node tree and then binds the events; from there the bus drives
 * the view. A handler reads the form data, refreshes the grid and tells the partner list to update
 * through further events. Within a refresh updateCells has to run before updateUnits, because it
 * empties the cells and decides which are open, and updateUnits fills open ones alone. The fortune
 * strip is filled separately, from the player's trial record, at once or when that record arrives.
 */
#include "game/endless/partner/endless_form_pos_attr.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/formation_tables.h"
#include "game/endless/endless_const.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/partner/endless_form_ctrl.h"

namespace game {

using engine::Value;

namespace {

// Together with kColumnStep and kRowStep this puts the columns at x 460, 285 and 110, and the rows
// at y 460, 335 and 210.
constexpr double kGridRight = 460;  // centre of the column of positions 1 to 3
constexpr double kGridTop = 460;    // centre of the row of positions 1, 4, 7
// The bonus area and the fortune strip, under the grid's lowest row and its names: a fortune
// head at its scale with its label under it.
constexpr double kAreaY = 10;
constexpr double kAreaWidth = 420;
// With kAreaY the area ends at y 148. The lowest row is centred on 210, so its names sit at 210 -
// 37 - 12 = 161, just above it.
constexpr double kAreaHeight = 138;
// The gap between two heads, added to the scaled head size, not a distance between centres.
constexpr double kLuckStep = 32;
constexpr double kLuckScale = 0.94;
constexpr double kLuckLabelGap = 14;

// Shortest decimal text of a tenth: 75 -> "7.5", 50 -> "5".
std::string tenth(int64_t value) {
    char buf[32];
    // The division is done in floating point to keep the tenth; %g then drops a trailing zero and
    // brings its own minus, so -5 gives "-0.5".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value) / 10.0);
    return buf;
}

std::string nameOfKey(std::string_view key) {
    return config::attrNameOfKey(key).toText();
}

}  // namespace

// The key decides the unit: whole percent, tenths of a percent or a plain number. A plus is added
// for zero and above, while a negative value already brings its minus. Each result ends in a
// space, so that callers can append one bonus after another.
std::string EndlessFormPosAttr::key2attr(const std::string& key, int64_t value) {
    const std::string sign = value >= 0 ? "+" : "";
    if (key.find("_per") != std::string::npos) {
        // The name is looked up under the key without its last four characters, so "_per" has to
        // close the key: "atk_per" with 5 gives the name of "atk" followed by "+5% ".
        const std::string bare = key.size() >= 4 ? key.substr(0, key.size() - 4) : key;
        return nameOfKey(bare) + sign + std::to_string(value) + "% ";
    }
    // These keys hold tenths of a percent, so 75 reads "+7.5% "; reduce_s below is in whole
    // percent and must stay out of this list.
    if (key == "reduce" || key == "hurt" || key == "reduce_p" || key == "hurt_s" || key == "hurt_p")
        return nameOfKey(key) + sign + tenth(value) + "% ";
    if (key == "reduce_s") return nameOfKey(key) + sign + std::to_string(value) + "% ";
    return nameOfKey(key) + sign + std::to_string(value) + " ";
}

// Takes the first row not yet used, gathers further rows into its group and writes one line for
// them. Lines therefore follow the order of the table's rows, and each row lands in exactly one
// line.
std::vector<EndlessFormPosAttr::BonusLine> EndlessFormPosAttr::bonusGroups(int64_t type,
                                                                           int64_t level) {
    std::vector<BonusLine> lines;
    const std::vector<config::FormationBonus> bonuses = config::formationBonuses(type, level);
    std::vector<bool> taken(bonuses.size(), false);
    for (size_t i = 0; i < bonuses.size(); ++i) {
        if (taken[i]) continue;
        // Marked before the inner scan, which starts at row 0 and would otherwise meet this row
        // again and list its position twice.
        taken[i] = true;
        const Value& mine = bonuses[i].attrs;
        std::vector<int64_t> group{bonuses[i].position};
        for (size_t j = 0; j < bonuses.size(); ++j) {
            if (taken[j]) continue;
            bool same = true;
            bonuses[j].attrs.forEach([&](const engine::Key& k, const Value& v) {
                if (!(mine[k].isNumber() && mine[k].toInt() == v.toInt())) same = false;
            });
            if (!same) continue;
            taken[j] = true;
            group.push_back(bonuses[j].position);
        }
        // Rows may come in another order than their positions; sorting makes a group of 4 and 1
        // read "1、4阵位".
        std::sort(group.begin(), group.end());
        BonusLine line;
        for (size_t g = 0; g < group.size(); ++g)
            line.positions += (g ? "、" : "") + std::to_string(group[g]);
        line.positions += "阵位";
        mine.forEach([&](const engine::Key& k, const Value& v) {
            // Attributes without a numeric value are left out of the text.
            if (v.isNumber()) line.bonuses += key2attr(k.toString(), v.toInt());
        });
        lines.push_back(std::move(line));
    }
    return lines;
}

// build and bindEvents need shared_from_this and weak_from_this, which work once a shared_ptr owns
// the object, so neither can move into the constructor. Without a live parent the view is still
// built, but its root stays unattached.
std::shared_ptr<EndlessFormPosAttr> EndlessFormPosAttr::New(const engine::NodePtr& parent) {
    auto view = std::make_shared<EndlessFormPosAttr>();
    view->build();
    if (engine::isLive(parent)) parent->addChild(view->root);
    view->bindEvents();
    return view;
}

// After DeleteMe the handle list is empty and record_event is 0, so nothing is unbound twice.
EndlessFormPosAttr::~EndlessFormPosAttr() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto h : events)
        bus.UnBind(h);
    if (record_event) bus.UnBind(record_event);
}

void EndlessFormPosAttr::build() {
    root = engine::Layout::create();
    root->setName("endless_form_pos_attr");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    for (int64_t p = 1; p <= 9; ++p) {
        auto cell = EndlessFormPosItem::New(root);
        cell->initData(p);
        cell->getRoot()->setName("pos_" + std::to_string(p));
        // Integer division picks the column and the remainder the row: position 5 gives 4 / 3 = 1
        // and 4 % 3 = 1, hence x 460 - 175 = 285 and y 460 - 125 = 335.
        cell->getRoot()->setPosition({kGridRight - static_cast<double>((p - 1) / 3) * kColumnStep,
                                      kGridTop - static_cast<double>((p - 1) % 3) * kRowStep});
        // Filled in order of position, so pos_list[p - 1] is the cell of position p; updateCells
        // and updateUnits index by that rule.
        pos_list.push_back(cell);
    }

    attr_area = engine::Layout::create();
    attr_area->setName("attr_area");
    attr_area->setContentSize({kAreaWidth, kAreaHeight});
    attr_area->setPosition({110, kAreaY});
    root->addChild(attr_area);
    common::createLabel(20, config::ConfigColor::labelColor(161), {}, 0, kAreaHeight - 12,
                        std::string("阵法效果"), attr_area, 2, {0, 0.5})
        ->setName("attr_title");
    attr_list = engine::ScrollView::create();
    attr_list->setName("attr_list");
    // 26 less than the area leaves room for the title, which is centred 12 below the top edge.
    attr_list->setContentSize({kAreaWidth, kAreaHeight - 26});
    attr_area->addChild(attr_list);
    // Both areas cover the same rectangle, so one has to be hidden; the start matches switchTo(1),
    // with the fortune strip showing.
    attr_area->setVisible(false);

    luck_area = common::createScrollView(kAreaWidth, kAreaHeight, 110, kAreaY, root,
                                         engine::ScrollView::Direction::HORIZONTAL);
    luck_area->setName("luck_area");
    luck_area->setClippingEnabled(true);
    luck_area->setSwallowTouches(false);

    // The callbacks are kept by a child of root and by the event bus; a weak pointer stops them
    // from keeping the view alive.
    const std::weak_ptr<EndlessFormPosAttr> weak = weak_from_this();
    switch_bar = common::TabSelectBar::New(root, common::TabSelectBarDirection::vertical, 10);
    switch_bar->setChangeItemByIndex([weak](int index) {
        if (const auto self = weak.lock()) self->switchTo(index);
    });
    const auto colour = config::ConfigColor::labelColor(302);
    std::vector<common::TabEntry> tabs(2);
    tabs[0].label = "今日伙伴运势";
    tabs[0].name = Value("luck");
    tabs[1].label = "阵法属性";
    tabs[1].name = Value("desc");
    for (auto& t : tabs) {
        t.select_path = common::PathTool::getCommonRes("common_2027");
        t.unselect_path = common::PathTool::getCommonRes("common_2028");
        t.select_color = colour;
        t.unselect_color = colour;
    }
    switch_bar->setTabArray(std::move(tabs));
    switch_bar->setPosition(0, kAreaY);

    // A record already at hand is shown directly. Otherwise the handler is bound before the
    // request goes out, so that the answer cannot come before anyone listens.
    const auto& record = EndlessModel::getInstance().getMyRecord();
    if (record) {
        showFortune();
    } else {
        record_event = services::GlobalEvent::getInstance().Bind(
            EndLessConst::MINE_RECORD, [weak](const services::EventArgs&) {
                const auto self = weak.lock();
                if (!self) return;
                // The handler serves once. Setting the handle to 0 as it is unbound keeps DeleteMe
                // and the destructor from unbinding it again.
                services::GlobalEvent::getInstance().UnBind(std::exchange(self->record_event, 0));
                self->showFortune();
            });
        EndlessCtrl::getInstance().send13074();
    }
}

// Tabs count from 1, in the order of the tab array; an index other than 1 or 2 would hide both
// areas.
void EndlessFormPosAttr::switchTo(int index) {
    luck_area->setVisible(index == 1);
    attr_area->setVisible(index == 2);
}

void EndlessFormPosAttr::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<EndlessFormPosAttr> weak = weak_from_this();
    // The full refresh, shared by two events. The two list events are fired last, when the grid
    // already shows the new state.
    const auto full = [weak](const services::EventArgs&) {
        const auto self = weak.lock();
        if (!self) return;
        self->updateCells();
        self->updateUnits();
        self->updateAttrInfo();
        auto& b = services::GlobalEvent::getInstance();
        b.Fire(EndLessConst::UPDATE_HERO_LIST);
        b.Fire(EndLessConst::UPDATE_TYPE_LIST);
    };
    events.push_back(bus.Bind(EndLessConst::INFO_CALL_BACK, full));
    events.push_back(bus.Bind(EndLessConst::SELECTED_TYPE, full));
    // A previewed type shows its open positions empty.
    events.push_back(bus.Bind(EndLessConst::SELECTED_TYPE_UN, [weak](const services::EventArgs&) {
        const auto self = weak.lock();
        if (!self) return;
        self->updateCells();
        self->updateAttrInfo();
        services::GlobalEvent::getInstance().Fire(EndLessConst::UPDATE_HERO_LIST);
    }));
    // The bonus list depends on type and level, not on who stands where, so it is left alone here.
    events.push_back(bus.Bind(EndLessConst::UPDATE_POS_ITEMS, [weak](const services::EventArgs&) {
        const auto self = weak.lock();
        if (!self) return;
        self->updateCells();
        self->updateUnits();
        services::GlobalEvent::getInstance().Fire(EndLessConst::UPDATE_HERO_LIST);
    }));
}

// Locks all cells and then opens those the type names: positions 1, 4 and 7 open the top row. A
// type without a position table returns before the reset, leaving the grid as it was. Both
// statuses also wipe the unit in a cell, so occupied cells look empty until updateUnits runs.
void EndlessFormPosAttr::updateCells() {
    const int64_t type =
        config::shownFormationType(EndlessFormCtrl::getInstance().getData().getInnerSelectType());
    const Value positions = config::formationType(type)["formation_pos"];
    if (!positions.isTable()) return;
    for (const auto& cell : pos_list)
        cell->setPosStatus(1);
    for (const Value& p : positions.elements()) {
        const int64_t pos = p.toInt();
        // The range check guards the index into the nine cells.
        if (pos >= 1 && pos <= 9) pos_list[pos - 1]->setPosStatus(2);
    }
}

// Adds units but does not clear any: a position that has become vacant is emptied by updateCells
// beforehand. A unit whose position the shown type keeps locked is skipped.
void EndlessFormPosAttr::updateUnits() {
    const auto* list = EndlessFormCtrl::getInstance().getData().getCurFlagPosList();
    if (!list) return;
    for (const EndlessPosEntry& e : *list) {
        if (e.pos < 1 || e.pos > 9) continue;
        const auto& cell = pos_list[e.pos - 1];
        if (cell->is_open) cell->setData(e);
    }
}

// Rebuilds all labels from scratch, in a container whose y grows upwards, so lines are placed by
// counting down from its height.
void EndlessFormPosAttr::updateAttrInfo() {
    attr_list->removeAllChildren();
    const EndlessFormData& data = EndlessFormCtrl::getInstance().getData();
    const int64_t type = config::shownFormationType(data.getInnerSelectType());
    const int64_t lev = data.getFormLevByType(type).value_or(0);
    // A type with no level, or level 0, previews the bonuses of level 1.
    const std::vector<BonusLine> lines = bonusGroups(type, lev == 0 ? 1 : lev);
    const double viewH = attr_list->getContentSize().height;
    // Never lower than the view, so that a short list still starts at the top: four lines need 4 *
    // 25 - 5 = 95 and get the view's 112.
    const double inner = std::max(kLineStep * static_cast<double>(lines.size()) - 5, viewH);
    attr_list->setInnerContainerSize({kAreaWidth, inner});
    const auto white = config::ConfigColor::labelColor(302);
    const auto green = config::ConfigColor::labelColor(310);
    int line = 0;
    int n = 0;
    for (const BonusLine& l : lines) {
        const double y = inner - 20 - kLineStep * line;
        auto left = common::createLabel(18, white, {}, 0, y, l.positions, attr_list, 2, {0, 0.5});
        left->setName("pos_line_" + std::to_string(++n));
        const double w = left->getContentSize().width;
        double x = w + 6;
        // Wide position text sends its bonuses to the next row, at the left edge. A width of 120
        // keeps them beside it at x 126; a width of 160 uses two rows. The row counter thus runs
        // ahead of n, which numbers the label pairs.
        if (w > kWrapWidth) {
            ++line;
            x = 0;
        }
        auto right = common::createLabel(18, green, {}, x, inner - 20 - kLineStep * line, l.bonuses,
                                         attr_list, 2, {0, 0.5});
        right->setName("attr_line_" + std::to_string(n));
        ++line;
    }
    attr_list->jumpToTop();
}

// Heads are made on demand and reused by position in the row; hiding them first keeps surplus ones
// out of sight.
void EndlessFormPosAttr::showFortune() {
    for (const auto& h : luck_heads)
        h->setVisible(false);
    const auto& record = EndlessModel::getInstance().getMyRecord();
    if (!record) return;
    int i = 0;
    for (const EndlessFortune& f : record->partner_list) {
        ++i;
        // Since i counts from 1, this holds when the i-th head does not exist yet. Its label is
        // made along with it and found again below by name, so both places must build the name
        // alike.
        if (static_cast<int>(luck_heads.size()) < i) {
            auto head = common::HeroPhotoCell::create();
            head->setName("luck_head_" + std::to_string(i));
            luck_area->addChild(head);
            luck_heads.push_back(head);
            auto label = common::createLabel(16, config::ConfigColor::labelColor(310), {}, 0, 0, "",
                                             luck_area, 2, {0.5, 0.5});
            label->setName("luck_label_" + std::to_string(i));
        }
        const auto& head = luck_heads[i - 1];
        const double size = common::HeroPhotoCell::kSize * kLuckScale;
        // Centres lie one head and one gap apart: the third head is at 2.5 sizes plus 64.
        const double x = size / 2 + (i - 1) * (size + kLuckStep);
        head->setScale(kLuckScale);
        head->setPosition({x, kAreaHeight - size / 2});
        head->setVisible(true);
        const Value row = base::Config::get("PartnerBase")[f.partner_bid];
        if (row.isTable()) head->setHeroVo(row);
        auto label = std::dynamic_pointer_cast<base::SizedLabel>(
            luck_area->getChildByName("luck_label_" + std::to_string(i)));
        const Value name = config::attrNameOfId(f.attr_id);
        if (!label || !name.isText()) continue;
        label->setPosition({x, kAreaHeight - size - kLuckLabelGap});
        // Zero counts as a gain and reads "+0%"; a negative value brings its own minus and takes
        // the other colour.
        const bool up = f.attr_val >= 0;
        label->setString(name.toText() + (up ? "+" : "") + std::to_string(f.attr_val) + "%");
        label->setTextColor(config::ConfigColor::labelColor(up ? 310 : 311));
    }
    const double size = common::HeroPhotoCell::kSize * kLuckScale;
    // The gap after the last head is taken off again. With no partners this gives -32, and the
    // maximum below falls back to the area's width.
    const double used = static_cast<double>(i) * (size + kLuckStep) - kLuckStep;
    luck_area->setInnerContainerSize({std::max(kAreaWidth, used), kAreaHeight});
    luck_area->jumpToLeft();
}

// Handlers are unbound before the cells go, because updateCells indexes pos_list and would reach
// past the end of an empty one. The cells need their own DeleteMe to drop their touch listeners
// and any drag image, which does not hang under root.
void EndlessFormPosAttr::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto h : events)
        bus.UnBind(h);
    events.clear();
    if (record_event) bus.UnBind(std::exchange(record_event, 0));
    for (const auto& cell : pos_list)
        cell->DeleteMe();
    pos_list.clear();
    common::doRemoveFromParent(root);
}

}  // namespace game
