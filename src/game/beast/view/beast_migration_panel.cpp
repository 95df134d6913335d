/*
 * Runs the appearance page: a horizontal list of looks and, above it, the name, model, attributes
 * and buttons of the selected one. renderItems() adds one cell a frame, afterBuild() then picks a
 * cell, and selectHandler() goes through updateStarBar() and update(), which refreshes the page
 * and stores the selected id in cur_state. pressChange() and the next afterBuild() read that id.
 * Ids below 100 are handled as stages and ids above 100 as skins, which may have stars or a time
 * limit. An INFO_CHANGE event refreshes the page and rebuilds the list.
 */
#include "game/beast/view/beast_migration_panel.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/attr_rows.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/goods_sources.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/pieces_bar.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "common/star_item_bar.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/beast/beast_const.h"
#include "game/beast/beast_ctrl.h"
#include "game/beast/beast_events.h"
#include "game/beast/beast_model.h"
#include "game/beast/view/beast_star_view.h"
#include "game/beast/view/beast_view_consts.h"
#include "game/beast/view/beast_view_util.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

namespace {

constexpr double kMigrationListWidth = 436;
constexpr double kMigrationListHeight = 139;
constexpr double kMigrationListX = 42;
constexpr double kMigrationListY = 40;
// Cell k, counted from 1, is centred at 90 * (k - 1) + 52, so cell 3 sits at x = 232. Cells 74
// wide leave gaps of 16 between them.
constexpr double kMigrationCellStep = 90;
constexpr double kCellOffset = 52;
constexpr double kCellSize = 74;
using beast_view::kLookX;
constexpr double kLookY = 330;
constexpr double kAttrX = 40;
constexpr double kAttrY = 300;
constexpr double kAttrRowGap = 32;
constexpr double kAttrColGap = 276;
constexpr double kButtonY = 215;
// The heading "仙灵幻化" between its two ornament lines.
constexpr double kHeadingX = 220, kHeadingY = kButtonY + 45, kHeadingW = 88, kOrnamentGap = 150;
// The star-item bar, under the selected cell.
constexpr double kStarBarY = 14;

using beast_view::model;

// An id without a row, or without the flag, reads as 0 and counts as permanent.
bool isTimedSkin(int64_t id) {
    return base::Config::get("LingShouSurface")[id]["is_time"].toInt(0) == 1;
}

}  // namespace

BeastMigrationPanel::BeastMigrationPanel() = default;
// Defined where StarItemBar is a complete type, which a unique_ptr to it needs at destruction.
BeastMigrationPanel::~BeastMigrationPanel() = default;

std::shared_ptr<BeastMigrationPanel> BeastMigrationPanel::create(const engine::NodePtr& parent) {
    auto self = std::make_shared<BeastMigrationPanel>();
    self->build(parent);
    return self;
}

void BeastMigrationPanel::build(const engine::NodePtr& parent) {
    // Set before the list is built, because afterBuild() looks for the cell with this id.
    cur_state = model().getUseRes();
    root_ = engine::Layout::create();
    root_->setName("beast_migration_panel");
    root_->setContentSize(parent ? parent->getContentSize() : engine::Size{520, 517});
    common::keepAliveWith(root_, shared_from_this());
    const std::weak_ptr<BeastMigrationPanel> weak = weak_from_this();

    // Starts without a texture; update() loads the one for the selected id.
    nameImage_ = common::createImage(root_, "", 200, 490);
    nameImage_->setName("name_image");
    badge_ = common::createLabel(22, config::ConfigColor::labelColor(301), {}, 320, 490, "", root_);
    badge_->setName("badge");
    lookHolder_ = engine::Node::create();
    lookHolder_->setName("look");
    lookHolder_->setPosition(kLookX, kLookY);
    root_->addChild(lookHolder_);
    attrTitle_ = common::createLabel(20, config::ConfigColor::labelColor(301), {}, kAttrX,
                                     kAttrY + kAttrRowGap, "", root_);
    attrTitle_->setName("attr_title");
    attrBox_ = engine::Node::create();
    attrBox_->setName("attr_box");
    root_->addChild(attrBox_);
    common::createLabel(22, config::ConfigColor::labelColor(301), {}, kHeadingX, kHeadingY,
                        "仙灵幻化", root_)
        ->setName("looks_heading");
    for (const double x :
         {kHeadingX + kHeadingW / 2 - kOrnamentGap, kHeadingX + kHeadingW / 2 + kOrnamentGap})
        common::createImage(root_, common::PathTool::getCommonRes("line"), x, kHeadingY + 11);

    changeBtn_ = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn1"));
    changeBtn_->setSize(140, 56);
    changeBtn_->setBtnLabel("幻化");
    changeBtn_->setBtnLableColor(config::ConfigColor::labelColor(304));
    changeBtn_->getRoot()->setName("change_btn");
    changeBtn_->addTouchEventListener(common::bindAlive(
        this, [](BeastMigrationPanel& self, engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            common::runMethod({self.weak_from_this(), {}}, "BeastMigrationPanel.pressChange",
                              [&self] { self.pressChange(); });
        }));
    starBtn_ = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn1"));
    starBtn_->setSize(140, 56);
    starBtn_->setBtnLabel("升星");
    starBtn_->setBtnLableColor(config::ConfigColor::labelColor(304));
    starBtn_->setPosition(340, kButtonY);
    starBtn_->getRoot()->setName("star_btn");
    starBtn_->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->openStarView(true);
    });
    countdown_ = common::createLabel(18, config::ConfigColor::labelColor(310), {}, 260,
                                     kButtonY - 40, "", root_, 2, {0.5, 0.5});
    countdown_->setName("countdown");

    list_ =
        common::createScrollView(kMigrationListWidth, kMigrationListHeight, kMigrationListX,
                                 kMigrationListY, root_, engine::ScrollView::Direction::HORIZONTAL);
    list_->setName("skin_list");
    const double arrowY = kMigrationListY + kMigrationListHeight / 2;
    common::createImage(root_, common::PathTool::getCommonRes("arrow_left"), kMigrationListX - 14,
                        arrowY)
        ->setName("list_left");
    common::createImage(root_, common::PathTool::getCommonRes("arrow_right"),
                        kMigrationListX + kMigrationListWidth + 14, arrowY)
        ->setName("list_right");
    desc_ = common::createLabel(18, config::ConfigColor::labelColor(302), {}, 260, 20, "", root_, 2,
                                {0.5, 0.5});
    desc_->setName("desc");

    if (parent) parent->addChild(root_);
    // The handler does nothing once the panel is gone or its root has been taken out of the scene
    // tree.
    model().bindEvent("fashion_view_change", BeastEvent::INFO_CHANGE,
                      [weak](const services::EventArgs&) {
                          const auto self = weak.lock();
                          if (!self || !self->root_->getParent()) return;
                          // The order matters: update() copies the selected cell's id into
                          // cur_state while curItem_ is still set, then renderItems() drops the
                          // cells, and afterBuild() finds the same look again. The other way
                          // round, update() would see no selection and fall back to the look in
                          // use.
                          self->update();
                          self->renderItems();
                      });
    renderItems();
}

// Showing re-reads the look to start from; hiding clears the surface selected in the model, so
// that choice does not outlast the visit.
void BeastMigrationPanel::show(bool flag) {
    root_->setVisible(flag);
    if (flag) {
        cur_state = model().getUseRes();
    } else {
        model().setSelectSurface(std::nullopt);
    }
}

void BeastMigrationPanel::renderItems() {
    // The frame-by-frame build is run on list_, so a build still in progress is stopped first;
    // otherwise its remaining cells would be added to the new list.
    list_->stopAllActions();
    list_->getInnerContainer()->removeAllChildren();
    items_.clear();
    curItem_.reset();
    // The star bar was created inside the inner container that has just been emptied, so it is
    // dropped here and made again when next needed.
    progressBg.reset();
    const Value entries = model().getAllFashionList();
    const int64_t count = entries.size();
    // The container is never narrower than the view: 4 cells need 360 and get 436, while 5 cells
    // need 450 and make the list scroll.
    maxW = std::max(kMigrationListWidth, kMigrationCellStep * static_cast<double>(count));
    list_->setInnerContainerSize({maxW, kMigrationListHeight});
    // With no entries there is nothing to select, so afterBuild() is not scheduled either.
    if (count == 0) return;
    const std::weak_ptr<BeastMigrationPanel> weak = weak_from_this();
    // One cell a frame; the selection waits for the last.
    common::frameForNum(
        list_, 1, count,
        [weak, entries](int64_t k) {
            if (const auto self = weak.lock()) self->buildCell(k, entries[k]);
        },
        1,
        [weak] {
            if (const auto self = weak.lock()) self->afterBuild();
        });
}

// Builds the k-th cell, with k starting at 1 like the entries, and appends it to items_. The cell
// keeps its entry, so later steps read the id and resource from it and not from the list index.
void BeastMigrationPanel::buildCell(int64_t k, const Value& entry) {
    auto cell = std::make_shared<Cell>();
    cell->data = entry;
    const int64_t jie = entry["jie"].toInt(0);
    cell->conn = common::createLayout(
        list_->getInnerContainer(), kMigrationCellStep * static_cast<double>(k - 1) + kCellOffset,
        kMigrationListHeight / 2, engine::Size{kCellSize, kCellSize}, 0.5, 0.5, true);
    cell->conn->setName("skin_cell_" + std::to_string(jie));
    cell->bg = common::createImage(cell->conn, common::PathTool::getBeastRes("vip_icon"),
                                   kCellSize / 2, kCellSize / 2);
    cell->icon = common::createImage(
        cell->conn, common::PathTool::getBeastRes("beast_show" + std::to_string(jie)),
        kCellSize / 2, kCellSize / 2);
    // Remembered in the cell for updateStarBar(), and renewed for every cell by update().
    cell->active = model().isActiveFashion(jie);
    if (jie > 100) {
        common::createImage(cell->conn, common::PathTool::getBeastRes("huo"), 12, kCellSize - 12);
        // Only an activated permanent skin shows its star number, as a timed one is not raised in
        // stars here.
        if (cell->active && !isTimedSkin(jie)) {
            common::createImage(cell->conn, common::PathTool::getCommonRes("star"), kCellSize - 20,
                                14);
            auto num = common::createLabel(18, engine::Color4B{255, 255, 255, 255},
                                           engine::Color4B{0, 0, 0, 255}, kCellSize - 8, 14,
                                           std::to_string(model().getStar(jie)), cell->conn);
            num->setName("star_num");
        }
    }
    cell->selected = common::createImage(cell->conn, common::PathTool::getCommonRes("select_frame"),
                                         kCellSize / 2, kCellSize / 2);
    cell->selected->setName("selected");
    cell->selected->setVisible(false);
    common::setChildUnEnabled(!cell->active, cell->conn);
    // The cell owns conn and conn owns this listener, so a strong reference to the cell would form
    // a cycle that is never freed.
    const std::weak_ptr<Cell> weakCell = cell;
    cell->conn->addTouchEventListener(common::bindAlive(
        this,
        [weakCell](BeastMigrationPanel& self, engine::Widget* w, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::BEGAN) {
                w->setScale(1.1);
                return;
            }
            // A cancelled touch, such as one that turns into a scroll, must also restore the
            // scale, or the cell would stay enlarged.
            if (t != engine::Widget::TouchEventType::ENDED &&
                t != engine::Widget::TouchEventType::CANCELED)
                return;
            w->setScale(1);
            // Only a completed tap selects; a cancelled one stops after the scale is back.
            if (t != engine::Widget::TouchEventType::ENDED) return;
            if (const auto c = weakCell.lock())
                common::runMethod({self.weak_from_this(), {}}, "BeastMigrationPanel.selectHandler",
                                  [&self, c] { self.selectHandler(c); });
        }));
    items_.push_back(std::move(cell));
}

// Selects the cell whose id is cur_state, or the first cell if that look is not in the list. The
// -1 default keeps an entry without an id from matching id 0.
void BeastMigrationPanel::afterBuild() {
    for (const CellPtr& c : items_) {
        if (c->data["jie"].toInt(-1) == cur_state) {
            selectHandler(c);
            return;
        }
    }
    if (!items_.empty()) selectHandler(items_.front());
}

// Moves the selection frame, scrolls the cell towards the middle of the view and refreshes the
// page. Selecting the current cell again is allowed: its frame is hidden and shown once more, and
// the data is reloaded.
void BeastMigrationPanel::selectHandler(const CellPtr& record) {
    if (!record) return;
    if (curItem_ && curItem_->selected) curItem_->selected->setVisible(false);
    record->selected->setVisible(true);
    // Set before update() runs, which takes the id and the entry from curItem_.
    curItem_ = record;
    const double view = kMigrationListWidth;
    // Without this test a list that just fits would give a zero divisor below.
    if (maxW > view) {
        const double centre = record->conn->getPositionX();
        double percent = 0;
        if (centre <= view / 2) {
            percent = 0;
        } else if (centre >= maxW - view / 2) {
            percent = 100;
        } else {
            // The offset that centres the cell, as a share of the scrollable distance. With 10
            // cells maxW is 900, so cell 5 at x = 412 gives (412 - 218) / (900 - 436) * 100, about
            // 41.8. Cell 1 at 52 is clamped to 0 and cell 9 at 772 to 100.
            percent = (centre - view / 2) / (maxW - view) * 100;
        }
        list_->scrollToPercentHorizontal(percent, 0.1, true);
    }
    updateStarBar(record);
    update();
}

// Shows how many upgrade items are held against how many the next star costs, under the given
// cell.
void BeastMigrationPanel::updateStarBar(const CellPtr& record) {
    const int64_t id = record->data["jie"].toInt(0);
    const int64_t star = model().getStar(id);
    const Value rows = base::Config::get("LingshouUpstar")[id];
    // The bar needs an activated skin and a row for the following star, so it is hidden at the top
    // star and for skins with no star table.
    const bool shown = id > 100 && record->active && rows.isTable() && rows[star + 1].isTable();
    if (!shown) {
        if (progressBg) progressBg->hide();
        return;
    }
    // Created on first need and then moved from cell to cell. Its parent is the inner container,
    // so it scrolls along with the cells.
    if (!progressBg)
        progressBg =
            std::make_unique<common::StarItemBar>(list_->getInnerContainer(), "star_item_bar");
    // The price of a step stands in the row of the star it starts from: going from star 2 to star
    // 3 requires row 3 to exist but reads the cost from row 2.
    const Value cost = rows[star];
    const int64_t bid = cost["item_bid"].toInt(0);
    progressBg->show(record->conn->getPositionX(), kStarBarY,
                     BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid),
                     cost["item_num"].toInt(0));
}

// Refreshes everything above the list for the selected look, and the enabled state of all cells.
// While the list is being built there is no selection, so the look in use stands in, without an
// entry for its description and resource.
void BeastMigrationPanel::update() {
    const int64_t id = curItem_ ? curItem_->data["jie"].toInt(0) : model().getUseRes();
    cur_state = id;
    updateAttr(id);
    // Activation may have changed since the cells were built, so both the stored flag and the
    // greying are renewed.
    for (const CellPtr& c : items_) {
        c->active = model().isActiveFashion(c->data["jie"].toInt(0));
        common::setChildUnEnabled(!c->active, c->conn);
    }
    const Value entry = curItem_ ? curItem_->data : Value();
    const bool active = model().isActiveFashion(id);
    desc_->setString(entry["desc"].toText());
    // The description is shown only while the look is still locked.
    desc_->setVisible(!active);
    // Star button, countdown and button position go back to their defaults first, and the branches
    // below change only what differs. Skipping this would leave the previous look's controls on
    // screen.
    starBtn_->setVisible(false);
    countdown_->setVisible(false);
    changeBtn_->setPosition(260, kButtonY);
    if (active) {
        changeBtn_->setBtnLabel("幻化");
        if (id > 100 && !isTimedSkin(id)) {
            starBtn_->setVisible(true);
            // The button moves left to make room for the star button at 340, so the pair is
            // centred on 260, where the button stands alone.
            changeBtn_->setPosition(180, kButtonY);
        } else if (id > 100) {
            const int64_t end = model().surfaceEndTime(id);
            const int64_t now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
            // An end time of 0 or one already past shows no countdown. The remaining time is
            // computed against the server clock kept by GameNet.
            if (end != 0 && end > now) {
                countdown_->setVisible(true);
                countdown_->setString("倒计时：" + common::TimeTool::GetTimeFormatDayII(end - now));
            }
        }
    } else {
        changeBtn_->setBtnLabel("激活");
    }
    const std::string res = entry["res"].toText();
    // An entry without a resource falls back to a fixed skeleton, so updateRide() is not given an
    // empty name.
    updateRide(res.empty() ? "L10000" : res);
    // Only stage looks carry a stage badge; skins and id 0 have it hidden and emptied.
    if (id > 0 && id < 100) {
        badge_->setVisible(true);
        badge_->setString(
            common::StringFormat("{0}阶", {Value(common::StringUtil::numToChinese(id))}));
    } else {
        badge_->setVisible(false);
        badge_->setString("");
    }
    nameImage_->loadTexture(common::PathTool::getBeastRes("beast_name_" + std::to_string(id)));
}

// Lists the attributes a skin gives at its present star. Stages have no such list, so for them the
// title is hidden and the box stays empty.
void BeastMigrationPanel::updateAttr(int64_t id) {
    // The rows are created anew on each call, so the old ones go first, even when the new look has
    // none.
    attrBox_->removeAllChildren();
    if (id < 100) {
        attrTitle_->setVisible(false);
        return;
    }
    const int64_t star = model().getStar(id);
    attrTitle_->setString(star == 0 ? "激活属性" : "升星属性");
    const Value base = BeastModel::getCfgAttrByJie(id);
    const Value bonusRow = base::Config::get("LingshouUpstar")[id][star];
    // At star 0 there is no bonus. Above it the row of the current star alone is added to the
    // base, not the sum of the rows before it, and a missing row adds nothing.
    const Value bonus = star != 0 && bonusRow.isTable() ? bonusRow["attr"] : Value();
    // Same order numbers add up: merged after the fold, as the base and bonus rows would.
    const auto rows = beast_view::sortedAttrs(
        beast_view::addAttrs(common::managerAttr(base), common::managerAttr(bonus)));
    // The title follows the base attributes alone.
    attrTitle_->setVisible(!beast_view::sortedAttrs(base).empty());
    for (size_t k = 0; k < rows.size(); ++k) {
        const auto& [key, value] = rows[k];
        // Six rows to a column, with both divisions done on integers: k = 7 falls in the second
        // column and second row, at x = 40 + 276 = 316 and y = 300 - 32 = 268.
        const double x = kAttrX + static_cast<double>(k / 6) * kAttrColGap;
        const double y = kAttrY - static_cast<double>(k % 6) * kAttrRowGap;
        common::createLabel(
            20, config::ConfigColor::labelColor(308), {}, x, y,
            common::spacedName(common::getAttrName(key)) + "：+" + std::to_string(value), attrBox_)
            ->setName("attr_" + key);
    }
}

// Swaps the displayed skeleton and starts the given action in a loop. With an unchanged resource
// the call returns early, so a different action passed with it has no effect.
void BeastMigrationPanel::updateRide(const std::string& res, const std::string& action) {
    // The skeleton is rebuilt only when its resource changes.
    if (res == spine && armature) return;
    // The old skeleton is removed before the new one joins the same holder, or both would be drawn
    // over each other.
    if (armature) common::doRemoveFromParent(armature);
    armature = common::createSpine("role", res, action, lookHolder_).node;
    armature->setName("spine");
    armature->setAnimation(0, action, true);
    armature->setAnchorPoint({0.5, 0});
    // Recorded after the skeleton exists, for the comparison in the next call.
    spine = res;
}

// Opens or closes the star window. Closing also lets go of the view, so the next opening creates a
// fresh one.
void BeastMigrationPanel::openStarView(bool open) {
    if (!open) {
        if (starView_ && starView_->isOpen()) starView_->close();
        starView_.reset();
        return;
    }
    if (!starView_) starView_ = BeastStarView::New();
    // The selected entry is handed over before open(), so the window has its data when it appears.
    // If it is already open, only the data is renewed.
    if (curItem_) {
        Value entry = Value::table();
        entry.set("data", curItem_->data);
        starView_->setBeastInfo(entry);
    }
    if (!starView_->isOpen()) starView_->open();
}

// Handles the one button that either activates or wears a look, for the id that update() stored. A
// locked stage sends the player to the role panel, a locked skin is activated by its item, and an
// active look is put on unless it is already worn.
void BeastMigrationPanel::pressChange() {
    const int64_t id = cur_state;
    if (!model().isActiveFashion(id)) {
        if (id < 100) {
            common::message("需要先激活后才能幻化哦！");
            base::FeatureLinks::call("RoleCtrl.openRoleHeroPanel",
                                     {Value(BeastConst::kRoleTab), Value("STATE")});
            return;
        }
        const int64_t item = BeastModel::getPieces(id);
        const Value row = config::ItemTable::get(item);
        // Without an item row neither the tips nor the request can be made, so the press ends
        // quietly.
        if (row.isNil()) return;
        const int64_t held = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(item);
        if (!isTimedSkin(id)) {
            const Value effect = row["effect"]["lingshou_surface"];
            // The second value of the item's effect is the number of pieces needed. If it is 30
            // and 12 are held, the item's sources are shown; the request below goes out in either
            // case.
            if (effect.isTable() && effect[2].toInt(0) > held)
                common::showGoodsTipsWithSources(item);
            model().request15819(item);
        } else {
            // A timed skin needs only one item, so its sources are shown only when none is held.
            // Its request goes through the controller and, like the permanent one, carries the
            // item id and not the skin id.
            if (held == 0) common::showGoodsTipsWithSources(item);
            BeastCtrl::getInstance().request15821(item);
        }
        return;
    }
    // The worn look itself, not the skin preselected from an item's tips: a skin just
    // activated that way can still be worn.
    if (model().getRideInfo()["face"].toInt(0) == id) {
        common::message("您正在使用该外形，无需再次幻化");
        return;
    }
    // Reached only for an active look that differs from the one worn.
    model().requestChangeRes(id);
}

}  // namespace game
