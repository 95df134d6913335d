/*
 * Shows the result of a dungeon run: the score, the expected rewards and either a ranking list or
 * a status message. create() builds the widgets once, and onDataUpdate() reads the result from
 * ActionFuBenCtrl's data and redraws. The ranking is drawn in part: showRankList() resets the list
 * state and scroll position, then makeRowsNearView() creates rows around the visible part and runs
 * again on scroll events. serial marks the current list so that delayed row creation for an older
 * one does nothing, and selectedNo_ carries the highlight over to rows made later.
 */
#include "game/actionfuben/action_fuben_acc_panel.h"

#include <algorithm>
#include <string_view>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/own_row_scroll.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/rows_near_view.h"
#include "common/safe_call.h"
#include "common/word_censor.h"
#include "config/seal_demon_tables.h"
#include "engine/core/value_compare.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/actionfuben/action_fuben_account_item.h"
#include "game/actionfuben/action_fuben_ctrl.h"
#include "game/actionfuben/action_fuben_data.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/game_events.h"
#include "game/scene/scene_model.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr engine::Color4B kBlue{162, 223, 254, 255};
constexpr double kFrameRaise = 13;
constexpr double kMedalX = 880;
constexpr double kMedalY = 330;
constexpr double kAwardX = 745;
constexpr double kAwardPitch = 70;
constexpr double kAwardY = 160;
constexpr double kListX = 40;
constexpr double kListY = 70;
constexpr double kRowH = 94;
constexpr double kRowDelay = 1.0 / 60;
constexpr const char* kClose = "关闭界面";
constexpr const char* kExit = "退出副本";

// The settlement frame and title are common dungeon pictures.
std::string dungeonImage(const char* name) {
    return PathTool::getFbCommon(name);
}

}  // namespace

namespace {

// Whether every tag of the text closes: each "<name ...>" has its "</name>" in order, "/>"
// tags stand alone, and no "<" is left open.
bool wellFormed(std::string_view text) {
    std::vector<std::string> open;
    // Each pass starts at a bracket; after a whole tag, at stands on its closing bracket and the
    // search goes on behind it.
    for (size_t at = text.find_first_of("<>"); at != std::string_view::npos;
         at = text.find_first_of("<>", at + 1)) {
        if (text[at] == '>') return false;
        const size_t end = text.find_first_of("<>", at + 1);
        if (end == std::string_view::npos || text[end] != '>') return false;
        std::string_view tag = text.substr(at + 1, end - at - 1);
        at = end;
        if (!tag.empty() && tag.back() == '/') continue;
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) tag.remove_prefix(1);
        // The name ends at the first space or tab, so a tag with attributes is closed by its plain
        // name. When a and then b are opened, a closing a meets b on top of the stack and the text
        // fails.
        const std::string name(tag.substr(0, tag.find_first_of(" \t")));
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return false;
        } else {
            open.pop_back();
        }
    }
    return open.empty();
}

}  // namespace

std::string statusMessageMarkup(const std::string& text) {
    // Text with unbalanced tags is escaped as a whole, so it is shown literally and not parsed.
    // Face icons are replaced afterwards, so tags put in by that step are not escaped with it.
    const std::string safe = wellFormed(text) ? text : common::escapeRichText(text);
    return common::WordCensor::relapceFaceIconTag(safe).second;
}

std::shared_ptr<ActionFuBenAccPanel> ActionFuBenAccPanel::create() {
    // init() runs after construction because it calls shared_from_this, which needs a shared
    // pointer already owning the panel.
    auto panel = engine::Node::make<ActionFuBenAccPanel>();
    panel->init();
    return panel;
}

ActionFuBenAccPanel::~ActionFuBenAccPanel() {
    registerEvent(false);
}

void ActionFuBenAccPanel::init() {
    const auto& g = common::GlobalConstants::getInstance();
    setName("fuben_acc_panel");
    setContentSize({static_cast<double>(g.SCREEN_WIDTH), static_cast<double>(g.SCREEN_HEIGHT)});
    const engine::NodePtr self = shared_from_this();
    auto root = common::createLayout(
        self, 0, 0,
        engine::Size{static_cast<double>(g.SCREEN_WIDTH), g.SCREEN_HEIGHT / g.SCALE_RATE}, {}, {},
        true);
    root->setName("root");
    common::showLayoutRect(root, 128);
    const engine::Size rs = root->getContentSize();
    frame = common::createLayout(root, rs.width / 2, rs.height / 2 + kFrameRaise,
                                 engine::Size{kFrameW, kFrameH}, 0.5, 0.5, true);
    frame->setName("frame");
    frame->setBackGroundImageScale9Enabled(true);
    frame->setBackGroundImage(dungeonImage("account_bg"));
    common::createImage(frame, dungeonImage("fb_jiesuan"), kFrameW / 2, kFrameH, {0.5, 0.5});
    auto line =
        common::createSizedImage(frame, PathTool::getCommonRes("line1"), {804, 1}, kFrameW / 2, 40);
    line->setName("bottom_line");

    common::createImage(frame, PathTool::getBgRes("bg_30"), kMedalX, kMedalY);
    common::createImage(frame, PathTool::getCommonRes("zhuangshi_2"), kMedalX, kMedalY);
    common::createImage(frame, PathTool::getTxtRes("actionfuben_ghd"), kMedalX, kMedalY + 70);
    const engine::Size glyph = common::getNumberSize("num4");
    score_num =
        engine::TextAtlas::create("0", PathTool::getAttrRes("num4"), static_cast<int>(glyph.width),
                                  static_cast<int>(glyph.height), "0");
    score_num->setAnchorPoint({0.5, 0.5});
    score_num->setPosition(kMedalX, kMedalY);
    score_num->setName("score_num");
    frame->addChild(score_num, 1);
    fen_word = common::createImage(frame, PathTool::getTxtRes("actionfuben_fen"), kMedalX, kMedalY,
                                   {0, 0.5});
    award_label =
        common::createLabel(19, kBlue, {}, 640, kAwardY, std::string("预计排名奖励："), frame);
    award_label->setAnchorPoint({0, 0.5});
    // Starting at x 640 and wrapped at 60, the label ends by 700, short of the first award cell at
    // 745.
    award_label->setMaxLineWidth(60);
    award_label->setName("award_label");
    no_award = common::createLabel2(22, 302, {}, 640, kAwardY,
                                    std::string("未进入前10，暂无排名奖励！"), frame);
    no_award->setName("no_award");
    no_award->setVisible(false);
    close_btn = common::CustomButton::New(frame, PathTool::getBtnRes("btn1"));
    close_btn->setSize(144, 56);
    close_btn->setLabelSize(24);
    close_btn->setBtnLableColor({125, 67, 4, 255});
    close_btn->setBtnLabel(kClose);
    close_btn->setPosition(kMedalX, 85);
    close_btn->getRoot()->setName("close_btn");
    const std::weak_ptr<ActionFuBenAccPanel> weak =
        std::static_pointer_cast<ActionFuBenAccPanel>(self);
    close_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto panel = weak.lock()) panel->onButton();
    });

    auto header = common::createSizedImage(frame, PathTool::getBgRes("bg_label1"), {430, 34},
                                           kListX + kListW / 2, kListY + kListH + 25);
    for (const double x : {120.0, 290.0})
        common::createImage(header, PathTool::getCommonRes("line5"), x, 17);
    for (const auto& [x, text] : std::vector<std::pair<double, const char*>>{
             {60, "排名"}, {205, "队长名称"}, {360, "积分"}}) {
        auto l = common::createLabel(20, kBlue, {}, x, 17, std::string(text), header);
        l->setAnchorPoint({0.5, 0.5});
    }
    scroll = common::createScrollView(kListW, kListH, kListX, kListY, frame);
    scroll->setClippingEnabled(true);
    scroll->setBounceEnabled(true);
    scroll->setSwallowTouches(false);
    scroll->setName("rank_list");
    // Scrolling makes the missing rows at once, unpaced, so that the list does not show gaps under
    // the finger.
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType) {
        if (auto panel = weak.lock()) panel->makeRowsNearView(false);
    });
    common::createImage(frame, PathTool::getCommonRes("btn_jiantou1"), kListX + kListW / 2,
                        kListY - 12)
        ->setRotation(-90);
    msg_label = common::createRichLabel(20, 302, {0.5, 0.5},
                                        {kListX + kListW / 2, kListY + kListH / 2}, 0, 0, 360);
    msg_label->setName("status_msg");
    msg_label->setVisible(false);
    frame->addChild(msg_label, 2);
    auto note = common::createLabel(
        18, kBlue, {}, kFrameW / 2, 20,
        std::string("活动期间，每晚12点按排名结算奖励，奖励通过邮件发放"), frame);
    note->setAnchorPoint({0.5, 0.5});
    registerEvent(true);
}

void ActionFuBenAccPanel::registerEvent(bool bind) {
    auto& bus = services::GlobalEvent::getInstance();
    if (!bind) {
        if (scene_evt != 0) bus.UnBind(std::exchange(scene_evt, 0));
        return;
    }
    if (scene_evt != 0) return;
    const std::weak_ptr<ActionFuBenAccPanel> weak =
        std::static_pointer_cast<ActionFuBenAccPanel>(shared_from_this());
    // The button's word follows the scene: after a map change it says exit inside a dungeon and
    // close elsewhere.
    scene_evt = bus.Bind(SceneEvent::SCENE_SUCCESS, [weak](const services::EventArgs&) {
        if (auto panel = weak.lock())
            panel->close_btn->setBtnLabel(SceneModel::getInstance().getIsOnFB() ? kExit : kClose);
    });
    // Leaving the node tree unbinds the event too, so a panel still referenced elsewhere stops
    // reacting to scene changes. The cast holds because the hook is set on this panel itself.
    setLifeHook([](engine::Node& node, engine::NodeEvent event) {
        if (event == engine::NodeEvent::Exit)
            static_cast<ActionFuBenAccPanel&>(node).registerEvent(false);
    });
}

void ActionFuBenAccPanel::onButton() {
    // The scene is asked at the moment of the tap, whatever the label says. In a dungeon the
    // player leaves it as well; the panel closes in both cases.
    if (SceneModel::getInstance().getIsOnFB()) DungeonCtrl::getInstance().exitDung();
    ActionFuBenCtrl::getInstance().openAccPanel(false);
}

void ActionFuBenAccPanel::onDataUpdate() {
    const Value result = ActionFuBenCtrl::getInstance().getData().getFuBenResultInfo();
    if (!result.isTable()) return;
    score_num->setString(std::to_string(result["score"].toInt(0)));
    // The score is anchored at its centre, so its right edge lies half its width from 880: a width
    // of 60 puts the word at 910. This has to follow setString because the width changes with the
    // digits.
    fen_word->setPositionX(score_num->getPositionX() +
                           score_num->getContentSize().width * (1 - score_num->getAnchorPoint().x));
    showAwardList(result["rank"].toInt(0));
    const std::string status = result["status_msg"].toText();
    // A status message takes the ranking's place; the score and rewards have already been updated
    // by then.
    if (!status.empty()) {
        msg_label->setVisible(true);
        msg_label->setString(statusMessageMarkup(status));
        scroll->setVisible(false);
        return;
    }
    msg_label->setVisible(false);
    scroll->setVisible(true);
    showRankList(result["rank_list"]);
}

void ActionFuBenAccPanel::showAwardList(int64_t rank) {
    const auto rewards = config::zhongqiuRankRewards(rank);
    if (!rewards) {
        award_label->setVisible(false);
        no_award->setVisible(true);
        return;
    }
    award_label->setVisible(true);
    no_award->setVisible(false);
    // Cells are kept and reused. They are hidden first, so after a drop from three rewards to two
    // the third cell stays hidden; missing cells are added at 745, 815, 885 and so on.
    for (const auto& cell : award_cells)
        cell->getRoot()->setVisible(false);
    for (size_t i = 0; i < rewards->size(); ++i) {
        if (award_cells.size() <= i) {
            auto cell = common::AwardItem::New(frame);
            cell->setPosition(kAwardX + kAwardPitch * static_cast<double>(i), kAwardY);
            cell->setScale(0.8);
            cell->addDefaultTip();
            cell->getRoot()->setName("award_" + std::to_string(i + 1));
            award_cells.push_back(cell);
        }
        award_cells[i]->getRoot()->setVisible(true);
        award_cells[i]->setData((*rewards)[i].id, (*rewards)[i].count);
    }
}

void ActionFuBenAccPanel::showRankList(const Value& rows) {
    // A second result draws a fresh list: rows of the first one would stand under the new ones.
    if (shown_ && engine::sameContent(rows, shown_rows)) return;
    // shown_ tells a list not yet drawn from one drawn with a nil value, which would equal the
    // initial shown_rows.
    shown_ = true;
    shown_rows = rows;
    // Raising serial disarms row makers queued for the old list, and stopping the container's
    // actions cancels their delays.
    ++serial;
    scroll->getInnerContainer()->stopAllActions();
    scroll->removeAllChildren();
    units.clear();
    selectedNo_.reset();
    rows_ = rows.isTable() ? rows : Value::table();
    const int64_t n = rows_.size();
    // A ranking shorter than the view still gets the view's height, so its first row starts at the
    // top.
    listHeight_ = std::max(kRowStep * static_cast<double>(n) - 3, kListH);
    scroll->setInnerContainerSize({kListW, listHeight_});
    // The own row: the first with is_team 1; none marked leaves no row marked.
    ownPlace_ = 0;
    for (int64_t i = 1; i <= n && ownPlace_ == 0; ++i)
        if (rows_[i]["is_team"].toInt(0) == 1) ownPlace_ = i;
    // The position is set before rows are made, because it decides which of them lie near the
    // view.
    scroll->getInnerContainer()->setPositionY(
        common::ownRowScrollY(n, ownPlace_, listHeight_, kListH));
    makeRowsNearView(true);
}

void ActionFuBenAccPanel::makeRowsNearView(bool paced) {
    // The rows within two views of the shown part are made, those past three views go: a long
    // ranking keeps a few screens of rows, made as the player scrolls toward them.
    const double h = listHeight_;
    const common::RowsNearView places(*scroll, h, kRowStep, kRowH);
    // The wider margin for dropping keeps a row at the edge of two views from being made and
    // removed again with small scroll moves.
    places.dropPast(units, 3);
    const std::weak_ptr<ActionFuBenAccPanel> weak =
        std::static_pointer_cast<ActionFuBenAccPanel>(shared_from_this());
    const uint64_t mine = serial;
    const int64_t k = ownPlace_;
    const int64_t ownRank = k > 0 ? rows_[k]["rank"].toInt(0) : 0;
    int64_t made = 0;
    for (int64_t i = 1; i <= rows_.size(); ++i) {
        if (units.count(i) || !places.near(i, 2)) continue;
        const Value row = rows_[i];
        const auto make = [weak, mine, row, i, k, h, ownRank] {
            const auto panel = weak.lock();
            // By the time a delayed call runs, the panel may be gone, the list replaced, or the
            // row already made by a scroll event.
            if (!panel || panel->serial != mine || panel->units.count(i)) return;
            auto unit = ActionFuBenAccountItem::create();
            unit->setTouchFunc([weak](int64_t rank) {
                if (auto p = weak.lock()) p->touchRankUnit(rank);
            });
            unit->showRankData(row, i == k);
            // Row 1 is placed at h - 94, one row height below the top, and each later row one
            // kRowStep lower.
            unit->setPosition(0, h - kRowH - kRowStep * static_cast<double>(i - 1));
            panel->scroll->addChild(unit);
            panel->units[i] = unit;
            // The own row is highlighted when it is first made, unless a rank has been touched
            // before. Later rows, including an own row made again after being dropped, take their
            // state from selectedNo_.
            if (i == k && !panel->selectedNo_) {
                panel->selectedNo_ = ownRank;
                unit->selectRank(unit->getNo() == ownRank);
            } else if (panel->selectedNo_) {
                unit->selectRank(unit->getNo() == *panel->selectedNo_);
            }
        };
        // When paced, the first row comes at once and the others one sixtieth of a second apart:
        // the fourth waits 3/60 = 0.05 s. This spreads the cost of a fresh list over several
        // frames.
        if (!paced || made == 0)
            make();
        else
            common::delayRun(scroll->getInnerContainer(), static_cast<double>(made) * kRowDelay,
                             make);
        // Counts the rows made or queued in this pass, not places in the list, so the delays stay
        // short even when the view starts far down.
        ++made;
    }
}

void ActionFuBenAccPanel::touchRankUnit(int64_t rank) {
    // Remembered so that rows created by later scrolling are highlighted too. Rows that share the
    // touched number are selected together, and the others lose their highlight.
    selectedNo_ = rank;
    for (const auto& [i, unit] : units)
        unit->selectRank(unit->getNo() == rank);
}

}  // namespace game
