/*
 * Draws one day of the login row: background, selection frame, headline reward, name, claimed mark
 * and red dot. New stores the record, builds the widgets once and then applies the claim state
 * through update, which can be called again whenever the model changes. Building also leaves the
 * career-filtered reward list in the cell's data, where the page finds it for its detail. The cell
 * shows selection but does not decide it; taps are handed to the callback.
 */
#include "game/dailysign/loginday/seven_day_cell.h"

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/dailysign/daily_sign_helpers.h"
#include "game/dailysign/loginday/day_login_model.h"

namespace game {

using engine::Value;

namespace {

constexpr double kNameWidth = 110;
constexpr double kDayFont = 22;
constexpr double kSelectMargin = 10;

using daily_sign_helpers::welfareRes;

// Field 4 of an entry is its career: missing or 0 means everyone. For career 2, entries marked 0
// and 2 are kept and one marked 3 is skipped. The -1 default keeps an unreadable value from
// passing as 0.
void addCareer(const Value& list, int64_t career, const Value& into) {
    if (!list.isTable()) return;
    for (const Value& e : list.elements()) {
        if (!e.isTable()) continue;
        const Value c = e[4];
        if (c.isNil() || c.toInt(-1) == 0 || c.toInt(-1) == career) into.append(e);
    }
}

}  // namespace

// Filters only when distinguish_career is 1; otherwise the item list is used as it is. A missing
// list becomes an empty table, so callers can ask for its size without a check.
Value SevenDayCell::careerList(const Value& record) {
    if (record["distinguish_career"].toInt(0) != 1)
        return record["item"].isTable() ? record["item"] : Value::table();
    const int64_t career = common::GameData::getInstance().getRoleVo()["career"].toInt(0);
    Value out = Value::table();
    // Career items go in first, so the first entry, which the cell shows as its icon, comes from
    // them if one matches.
    addCareer(record["career_item"], career, out);
    addCareer(record["item"], career, out);
    return out;
}

SevenDayCellPtr SevenDayCell::New(const engine::NodePtr& parent, double x, double y,
                                  const Value& record, int64_t day, int64_t type) {
    auto cell = std::make_shared<SevenDayCell>(Token{});
    // A day without a configuration row gets an empty table, because build writes careerList into
    // data.
    cell->data = record.isTable() ? record : Value::table();
    cell->day = day;
    cell->build(parent, x, y);
    // Must follow build, as update uses the background, reward, name, mark and dot without null
    // checks.
    cell->update(type);
    return cell;
}

void SevenDayCell::build(const engine::NodePtr& parent, double x, double y) {
    root = engine::Layout::create();
    root->setContentSize(kWidth, kHeight);
    root->setPosition(x, y);
    root->setName("day_" + std::to_string(day));
    if (parent) parent->addChild(root);
    common::keepAliveWith(root, shared_from_this());

    bg = common::createImage(root, welfareRes("7day_cell0"), kWidth / 2, kHeight / 2);
    // The frame is larger than the cell by 10 on each side, so it shows around the background.
    select = common::createSizedImage(root, welfareRes("cell_select2"),
                                      {kWidth + 2 * kSelectMargin, kHeight + 2 * kSelectMargin},
                                      kWidth / 2, kHeight / 2);
    select->setName("select");
    select->setVisible(false);
    common::createLabel(kDayFont, {}, {}, kWidth / 2, kHeight - 24,
                        common::StringFormat("第{0}天", {Value(day)}), root, 2, {0.5, 0.5})
        ->setName("day_label");

    const Value items = careerList(data);
    data.set("careerList", items);
    reward = common::AwardItem::New(root);
    reward->setPosition(kWidth / 2, kHeight / 2);
    reward->setAnchorPoint(0.5, 0.5);
    // Lets a tap on the icon, which covers the middle of the cell, also reach the cell's own
    // handler.
    reward->setSwallowTouches(false);
    reward->addDefaultTip();
    std::string shownName;
    std::optional<engine::Color4B> colour;
    const int64_t gold = data["gold"].toInt(0);
    // Gold takes precedence over items as the headline reward. Otherwise the first entry of the
    // filtered list is shown, and with neither the name stays empty.
    if (gold != 0) {
        const int64_t code = base::Config::get("AssetsEnToCode")["gold"].toInt(1);
        reward->setData(code, gold);
        shownName = base::Config::get("CodeToAssetsName")[code].toText("");
        colour = config::ConfigColor::quality4BColor(common::getCostQuality(code));
    } else if (items.size() > 0) {
        const int64_t bid = items[1][1].toInt(0);
        const Value row = config::ItemTable::get(bid);
        // An id missing from the item table is reported and the cell is still built, with no item
        // data and no name.
        if (!row.isTable()) {
            common::sendReport("物品出错！");
        } else {
            reward->setData(bid, items[1][2].toInt(1));
            shownName = row["name"].toText("");
            colour = config::ConfigColor::quality4BColor(row["quality"].toInt(0));
        }
    }
    // Added whatever the claim state; the update call that follows in New removes it again for a
    // claimed day.
    reward->addItemEffect("E60542", true);
    name = common::createLabel(20, colour, {}, kWidth / 2, 34, shownName, root, 2, {0.5, 0.5});
    name->setName("name");
    name->setMaxLineWidth(kNameWidth);
    // Sits at the same spot as the name, so update shows just one of the two.
    got = common::createImage(root, welfareRes("get"), kWidth / 2, 34);
    got->setName("got");
    dot = common::createImage(root, common::PathTool::getCommonRes("tishi"), kWidth - 12,
                              kHeight - 12);
    dot->setName("tishi");
}

// Touch is switched on here, so a cell without a callback does not enable it. The locked pointer
// keeps the cell alive while fn runs, and an empty fn is ignored.
void SevenDayCell::addCallBack(std::function<void(SevenDayCell&)> fn) {
    root->setTouchEnabled(true);
    const std::weak_ptr<SevenDayCell> weak = weak_from_this();
    common::handleTouchEnded(root, [weak, fn](engine::Widget*) {
        if (const auto self = weak.lock(); self && fn) fn(*self);
    });
}

// Changes the frame only. Unmarking the previously selected cell is up to the page.
void SevenDayCell::setSelected(bool flag) {
    if (select) select->setVisible(flag);
}

bool SevenDayCell::getSelected() const {
    return select && select->isVisible();
}

void SevenDayCell::update(int64_t type) {
    // Any type other than 1 counts as unclaimed. The resulting 0 or 1 also picks the background
    // image, 7day_cell0 or 7day_cell1.
    state = type == 1 ? 1 : 0;
    common::updateImage(bg, welfareRes("7day_cell" + std::to_string(state)), kWidth / 2,
                        kHeight / 2);
    if (state == 1) reward->removeItemEffect();
    name->setVisible(state != 1);
    got->setVisible(state == 1);
    const DayLoginModel& model = DayLoginModel::getInstance();
    // With 3 days reached, an unclaimed day 2 gets the dot and day 4 does not. The reached count
    // is read at this moment, so the dot moves only when update is called again.
    dot->setVisible(state == 0 && day <= model.reachedDays());
}

// This query and the ones below read the widgets rather than the stored state, and return false if
// the widget has not been created.
bool SevenDayCell::redDotShown() const {
    return dot && dot->isVisible();
}
bool SevenDayCell::nameShown() const {
    return name && name->isVisible();
}
bool SevenDayCell::gotShown() const {
    return got && got->isVisible();
}
bool SevenDayCell::effectShown() const {
    return reward && reward->effect != nullptr;
}

}  // namespace game
