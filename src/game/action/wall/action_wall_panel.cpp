/*
 * Builds the wish wall: banner and rules, blessings on scattered papers, and a progress bar with
 * reward boxes. Everything shown is read from the controller's luck wall data; buttons only send
 * requests or open panels, and bus events then trigger the redraw. loadCallBack creates the nodes
 * once, and updateWallData refreshes the header, the boxes with the bar, and the papers. wish_list
 * and stone_list pool their nodes and are matched to the data by position. Subclasses change the
 * wall through initView, closeView and the virtual updates.
 */
#include "game/action/wall/action_wall_panel.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/time_tool.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "config/global_wish_tables.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_festival_tools.h"
#include "game/action/action_luckbox_events.h"
#include "game/action/action_view_helpers.h"
#include "game/goods_flight.h"

namespace game {

using engine::Value;

namespace {

// Used for the label's first text and again by setLessTime, so the countdown keeps the same
// caption and column.
constexpr const char* kTimeCaption = "活动剩余时间：";
constexpr double kTimeX = 156;

using action_view::palette;
using action_view::secondsOf;

std::mt19937& rngWallPanel() {
    static std::mt19937 r{std::random_device{}()};
    return r;
}

}  // namespace

// ---- the note

ActionWishPaper::ActionWishPaper(const engine::NodePtr& parent) {
    // Anchored at its top left corner, so a position given to the paper is that corner.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 1);
    root->setName("wish_paper");
    common::createImage(root, common::PathTool::getActionRes("action_paper_bg"), WIDTH / 2,
                        HEIGHT / 2);
    name = common::createLabel(20, palette(304), {}, 20, HEIGHT - 25, "", root, 2, {0, 0.5});
    name->setName("name");
    text = common::createLabel(18, palette(304), {}, 20, HEIGHT - 45, "", root, 2, {0, 1});
    text->setName("text");
    // Wraps at 180 and lets the height follow the text, which hangs down from its top left anchor.
    text->setDimensions(180, 0);
}

void ActionWishPaper::updatePaper(const Value& record) {
    // Players wrote these: plain labels, so no markup of theirs is ever read.
    name->setString(
        common::transformNameByServ(record["name"].toText(), record["srv_id"].toText()));
    text->setString(record["msg"].toText());
}

// ---- the wall

ActionWallPanel::ActionWallPanel(ActionCtrl* ctrl) : ctrl(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    title_assets = common::PathTool::getTxtRes("action_wall");
}

// Releases what is still bound when the panel goes without closeCallBack; after a normal close the
// list is empty.
ActionWallPanel::~ActionWallPanel() {
    for (const auto h : evts_)
        services::GlobalEvent::getInstance().UnBind(h);
}

// The order matters: overrideView makes the wall that createConfigView hangs its nodes on, and the
// event handlers write to nodes of both. initView comes last so that a subclass can alter the
// finished wall, as the lantern version does when it hides zhufu_caption.
void ActionWallPanel::loadCallBack() {
    overrideView();
    createConfigView();
    registerEvents();
    initView();
}

void ActionWallPanel::overrideView() {
    const auto panel = getPanelContainer();
    const engine::Size size = panel->getContentSize();
    common::createSizedImage(panel, common::PathTool::getBgRes("bg_1"), kPanelBgSize,
                             size.width / 2, size.height / 2)
        ->setName("panel_bg");
    // Half of the spare width and height on each side centres the wall in the panel.
    wall = common::createLayout(panel, (size.width - kWallW) / 2, (size.height - kWallH) / 2,
                                engine::Size{kWallW, kWallH});
    wall->setName("wall");
    common::createSizedImage(wall, common::PathTool::getBgRes("bg_19"), {kWallW, kWallH},
                             kWallW / 2, kWallH / 2)
        ->setName("wall_bg");
    // Shading along the wall's top and bottom edges, the lower one turned over.
    const std::string shade = common::PathTool::getBgRes("bg_jianbian10");
    auto upperShade = common::createImage(wall, shade, kWallW / 2, kWallH, {0.5, 1});
    upperShade->setName("shade_top");
    common::sizeImage(*upperShade, {kWallW, upperShade->getContentSize().height});
    // Its anchor is the top edge, placed at the wall's bottom; turning it over makes it reach up
    // into the wall instead of hanging below.
    auto lowerShade = common::createImage(wall, shade, kWallW / 2, 0, {0.5, 1});
    common::sizeImage(*lowerShade, {kWallW, lowerShade->getContentSize().height});
    lowerShade->setScaleY(-1);
    lowerShade->setName("shade_bottom");
    // Banner and title start without an image; their names depend on the server data and are set
    // in updateWallView.
    banner = common::createImage(wall, "", kWallW / 2, kWallH - 60);
    banner->setName("banner");
    title = common::createImage(wall, "", 20, kWallH - 20, {0, 1});
    title->setName("title");
    time_desc_label = common::createLabel(18, palette(302), {}, 30, kWallH - 130, kTimeCaption,
                                          wall, 2, {0, 0.5});
    time_label =
        common::createLabel(18, palette(310), {}, kTimeX, kWallH - 130, "", wall, 2, {0, 0.5});
    time_label->setName("time_label");
    common::createLabel(18, palette(302), {}, 30, kWallH - 160, "活动内容：", wall, 2, {0, 0.5});
    rule_label =
        common::createLabel(18, palette(309), {}, 120, kWallH - 160, "", wall, 2, {0, 0.5});
    rule_label->setName("rule_label");
    empty_label = common::createLabel(20, palette(302), {}, kWallW / 2, kWallH / 2, "暂无祝福内容",
                                      wall, 2, {0.5, 0.5});
    empty_label->setName("empty_label");
    empty_label->setVisible(false);
}

void ActionWallPanel::createConfigView() {
    refresh_btn = common::createButton(wall, "", kWallW - 90, kWallH - 140, {},
                                       common::PathTool::getActionRes("action_flash_btn"));
    refresh_btn->setImageLabel(common::PathTool::getTxtRes("wall_sx"));
    refresh_btn->getRoot()->setName("refresh_btn");
    refresh_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) ctrl->sender16615();
        }));
    zhufu_caption = common::createLabel(20, palette(309), {}, kWallW - 90, kWallH - 200,
                                        "全服已收集祝福", wall, 2, {0.5, 0.5});
    // The atlas cuts its digit strip into cells of this size, so the size has to be looked up for
    // the same number set as the image.
    const engine::Size totalGlyph = common::getNumberSize("num7");
    zhufu_value = common::createTextAtlas(common::PathTool::getNumberRes("num7"),
                                          static_cast<int>(totalGlyph.width),
                                          static_cast<int>(totalGlyph.height),
                                          engine::Vec2{0.5, 0.5}, kWallW - 90, kWallH - 235, wall);
    zhufu_value->setName("zhufu_value");
    wish_btn = common::createButton(wall, "我要祝福", kWallW - 90, 110, engine::Size{144, 56},
                                    common::PathTool::getBtnRes("btn1"), 24, palette(304));
    wish_btn->getRoot()->setName("wish_btn");
    wish_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) ctrl->openPaperPanel();
        }));
    common::createSizedImage(wall, common::PathTool::getCommonRes("bg_loading2"), {kBarW, kBarH},
                             kBarX + kBarW / 2, kBarY)
        ->setName("bar_bg");
    common::createImage(wall, common::PathTool::getTxtRes("wall_zf"), kBarX - 40, kBarY);
    bar = engine::LoadingBar::create(common::PathTool::getCommonRes("bg_loading1"));
    bar->setName("bar");
    common::sizeBar(*bar, kFillSize);
    bar->setPosition({kBarX + kBarW / 2, kBarY});
    // Stays hidden until updateProgressPercent finds enough progress to draw.
    bar->setVisible(false);
    wall->addChild(bar);
}

// The events differ in how much they redraw: new wall data refreshes everything, a reflash just
// the blessings, a successful post the blessings and the total, and a claimed reward the total and
// its own box. The handles are kept in evts_ so that closing can release them.
void ActionWallPanel::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    evts_.push_back(bus.Bind(
        ActionConstants::GET_LUCK_WALL_EVT,
        common::bindAlive(this, [this](const services::EventArgs&) { updateWallData(); })));
    evts_.push_back(bus.Bind(
        ActionConstants::REFLASH_WALL_EVT,
        common::bindAlive(this, [this](const services::EventArgs&) { updateWishWall(false); })));
    evts_.push_back(bus.Bind(ActionConstants::LUCK_WALL_SUCCESS,
                             common::bindAlive(this, [this](const services::EventArgs&) {
                                 updateWishWall(true);
                                 updateProgressPercent();
                             })));
    evts_.push_back(bus.Bind(
        ActionConstants::GET_WALL_REWARD,
        common::bindAlive(this, [this](const services::EventArgs& a) {
            updateProgressPercent();
            // The first argument is the aim of the claimed box. Without it the bar is still
            // brought up to date, but no box is marked.
            if (a.empty()) return;
            const int64_t aim = a[0].toInt();
            updateItemState(aim, 2);
            // The reward's flight starts at the box's icon, converted to world coordinates because
            // the effect isn't placed relative to the wall.
            for (const Stone& s : stone_list)
                if (s.aim == aim && s.rewardBid > 0 && s.item && s.item->item_icon)
                    fireShowGoods(s.rewardBid, s.item->item_icon->convertToWorldSpaceAR({0, 0}));
        })));
}

// Draws at once from the data the controller already holds; later events redraw it.
void ActionWallPanel::openCallBack() {
    wish_list.clear();
    stone_list.clear();
    updateWallData();
}

// closeView goes first, so a subclass can stop its timers before the rest is taken down. The boxes
// get DeleteMe while stone_list still holds them, because clearing the list drops those
// references.
void ActionWallPanel::closeCallBack() {
    closeView();
    for (auto& s : stone_list)
        if (s.item) s.item->DeleteMe();
    wish_list.clear();
    stone_list.clear();
    for (const auto h : evts_)
        services::GlobalEvent::getInstance().UnBind(h);
    evts_.clear();
    // Goes through pointers to the members, so reset() empties the panel's own button pointers and
    // not copies.
    for (auto* b : {&refresh_btn, &wish_btn})
        if (*b) {
            (*b)->DeleteMe();
            b->reset();
        }
}

// Events can arrive when the wall's nodes are gone, so nothing is touched unless the wall is live.
void ActionWallPanel::updateWallData() {
    if (!engine::isLive(wall)) return;
    updateWallView();
    updateProgressData();
    updateWishWall(false);
}

// The data picks the artwork by suffix: a top_banner of 3 loads top_banner_3. The banner is given
// back its current height, so a subclass that moved it isn't overruled.
void ActionWallPanel::updateWallView() {
    const Value& state = ctrl->getData().getLuckWallData();
    common::updateImage(
        banner, common::PathTool::getActionRes("top_banner_" + state["top_banner"].toText()),
        kWallW / 2, banner->getPositionY());
    common::updateImage(title,
                        common::PathTool::getActionRes("txt_cn_title2_" + state["title2"].toText()),
                        title->getPositionX(), title->getPositionY(), {0, 1});
    setLessTime(secondsOf(state["time_str"]));
    rule_label->setString(state["rule_str"].toText());
    zhufu_value->setString(std::to_string(state["total_score"].toInt(0)));
}

void ActionWallPanel::setLessTime(int64_t seconds) {
    festival::eventEndCountdown(time_label, time_desc_label, seconds, {kTimeCaption, kTimeX});
}

// Ignores its argument, since here a post and a refresh redraw the same way. All papers are hidden
// first and then as many as needed are shown again, so a shorter list leaves no old blessing
// behind. With 12 records, a configured 8 to show and 5 papers in the pool, three papers are
// created.
void ActionWallPanel::updateWishWall(bool) {
    const Value& records = ctrl->getData().getLuckWallData()["record_list"];
    for (const auto& p : wish_list)
        p->getRoot()->setVisible(false);
    // Tells an empty list from one that hasn't come yet: only the former shows the note.
    empty_label->setVisible(records.isTable() && records.size() == 0);
    if (!records.isTable()) return;
    const int64_t k = std::min<int64_t>(records.size(), config::wishShown(records.size()));
    // Both ends are included. Every redraw places the papers anew, and nothing keeps them from
    // overlapping.
    std::uniform_int_distribution<int> xs(30, 800), ys(270, 430);
    for (int64_t i = 1; i <= k; ++i) {
        if (static_cast<size_t>(i) > wish_list.size())
            wish_list.push_back(std::make_unique<ActionWishPaper>(wall));
        // The records count from 1 and the vector from 0.
        const auto& paper = wish_list[static_cast<size_t>(i - 1)];
        paper->getRoot()->setVisible(true);
        paper->getRoot()->setPosition(
            {static_cast<double>(xs(rngWallPanel())), static_cast<double>(ys(rngWallPanel()))});
        paper->updatePaper(records[i]);
    }
}

void ActionWallPanel::updateProgressData() {
    const Value& aims = ctrl->getData().getLuckWallData()["aim_list"];
    const int64_t n = aims.isTable() ? aims.size() : 0;
    // Without aims there are no boxes to fill, but the total and the bar must still be refreshed.
    if (n == 0) {
        updateProgressPercent();
        return;
    }
    // Spaces the boxes evenly whatever their aims. A bar 500 wide with 3 aims gives a step of 167,
    // so the offsets are 150, 317 and 484 after the 17 taken off below. progressPercent divides
    // the bar into the same equal parts.
    const double step = std::ceil(kBarW / static_cast<double>(n));
    for (int64_t i = 1; i <= n; ++i) {
        const Value& box = aims[i];
        // Nodes are created only for positions that have none; a refresh reuses the others and
        // rewrites their data below.
        if (static_cast<size_t>(i) > stone_list.size()) {
            Stone s;
            const double x = kBarX + step * static_cast<double>(i) - 17;
            s.arrow = common::createImage(wall, common::PathTool::getCommonRes("jiantou7"), x,
                                          kBarY + 20);
            s.item = common::GoodsItem::New(wall);
            s.item->setBackgroundRes(common::PathTool::getBgRes("bg_51"));
            s.item->setSelectIcon(common::PathTool::getItemRes("cell_select2"), 1.2);
            s.item->setScale(0.63);
            s.item->setPosition(x - 23, kBarY + 35);
            s.item->getRootWnd()->setName("box_" + std::to_string(i));
            const engine::Size glyph = common::getNumberSize("num3");
            s.label = common::createTextAtlas(
                common::PathTool::getNumberRes("num3"), static_cast<int>(glyph.width),
                static_cast<int>(glyph.height), engine::Vec2{0.5, 0.5}, x, kBarY - 22, wall);
            stone_list.push_back(std::move(s));
        }
        // Taken only after the push_back, which may move the vector's elements and would leave an
        // earlier reference dangling.
        Stone& s = stone_list[static_cast<size_t>(i - 1)];
        s.aim = box["aim"].toInt(0);
        s.label->setString(std::to_string(s.aim));
        // Only the first entry of the list, which counts from 1, is shown as the reward. If it has
        // no item id, rewardBid is 0 and the box gets no state and ignores taps.
        const Value& reward = box["item_list"][1];
        s.rewardBid = reward["bid"].toInt(0);
        if (s.rewardBid > 0) {
            s.item->setData(common::plainItem(s.rewardBid, reward["num"].toInt(1)));
            s.item->setBackgroundRes(common::PathTool::getBgRes("bg_51"));
        }
        // The handler keeps the aim rather than a reference to the box, because the vector may
        // move its elements. Looking the box up at tap time also gives its current state: 1 sends
        // the claim, anything else opens the item's tips.
        const int64_t aim = s.aim;
        s.item->addCallBack(common::bindAlive(this, [this, aim](const Value&, common::GoodsItem&) {
            for (const Stone& st : stone_list) {
                if (st.aim != aim) continue;
                if (st.rewardBid <= 0) return;
                if (st.state == 1)
                    ctrl->sender16617(aim);
                else
                    common::TipsHelp::showGoodsTips(st.rewardBid);
                return;
            }
        }));
        if (s.rewardBid > 0) updateItemState(s.aim, box["status"].toInt(0));
    }
    updateProgressPercent();
}

// State 1 means claimable: the box is enabled and bears no mark. Every other state disables it and
// adds a mark, "get" for 2 and "wjh" for the rest. Only the first box with this aim and a reward
// is changed; an unknown aim changes nothing.
void ActionWallPanel::updateItemState(int64_t aim, int64_t state) {
    for (Stone& s : stone_list) {
        if (s.aim != aim || s.rewardBid <= 0) continue;
        s.state = state;
        common::setChildUnEnabled(state != 1, s.item->getRootWnd());
        s.item->setSelected(state != 1);
        s.item->showMark(state != 1, common::PathTool::getTxtRes(state == 2 ? "get" : "wjh"));
        return;
    }
}

// Each aim owns an equal part of the bar, however far apart the aims are, so that the fill meets
// the evenly spaced boxes. For a total of 150 and aims 100, 200 and 400, one aim is met (33.33)
// and half the way to the next is done (33 * 0.5 = 16.5), which gives 49, where a plain ratio
// would give 38.
int64_t ActionWallPanel::progressPercent(int64_t total, const std::vector<int64_t>& aims) {
    const int64_t n = static_cast<int64_t>(aims.size());
    // The last aim is the divisor below and counts as the full bar, so the list is expected in
    // rising order.
    if (n == 0 || aims.back() <= 0) return 0;
    int64_t p = std::max<int64_t>(
        0, static_cast<int64_t>(
               std::ceil(static_cast<double>(total) / static_cast<double>(aims.back()) * 100)));
    // The ratio was rounded up, so anything above 99 percent of the last aim already fills the
    // bar: 397 of 400 is 99.25 and becomes 100.
    if (p >= 100) return 100;
    int64_t met = 0;
    double f = 0;
    int64_t prev = 0;
    for (const int64_t a : aims) {
        // The first unmet aim ends the walk. f is the share of the way from the previous aim to
        // this one, cut to two decimals; before the first aim the way starts at 0.
        if (a > total) {
            // Equal or falling totals give the box no span of its own.
            if (a > prev)
                f = std::floor(static_cast<double>(total - prev) / static_cast<double>(a - prev) *
                               100) /
                    100;
            break;
        }
        ++met;
        prev = a;
    }
    // Rounds down, so exactly meeting the second of three aims gives 66. The clamp keeps a
    // negative total at 0.
    p = static_cast<int64_t>(std::floor(static_cast<double>(met) / static_cast<double>(n) * 100 +
                                        std::floor(100.0 / static_cast<double>(n)) * f));
    return std::clamp<int64_t>(p, 0, 100);
}

// Also rewrites the total, because the post and reward events come here without going through
// updateWallView.
void ActionWallPanel::updateProgressPercent() {
    if (!engine::isLive(bar)) return;
    const Value& state = ctrl->getData().getLuckWallData();
    const int64_t total = state["total_score"].toInt(0);
    zhufu_value->setString(std::to_string(total));
    std::vector<int64_t> aims;
    for (const Value& box : state["aim_list"].elements())
        aims.push_back(box["aim"].toInt(0));
    const int64_t p = progressPercent(total, aims);
    // Below 5 percent the bar is hidden and its old value left alone; it is set again before the
    // bar is next drawn.
    bar->setVisible(p >= 5);
    if (p >= 5) bar->setPercent(static_cast<double>(p));
}

}  // namespace game
