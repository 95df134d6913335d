/*
 * Shows the outcome of an endless run: wave, mode, gains, expected rank reward and ranking.
 * onDataUpdate takes a result and hands its parts to showAssets, showAwardList and showRankList.
 * The ranking holds rows only around the visible part: showRankList works out height, own place
 * and scroll position, and makeRowsNearView then makes and drops rows, both at that point and on
 * scroll events. A serial marks the current ranking, so delayed row creations from an earlier one,
 * or from a removed panel, come to nothing.
 */
#include "game/endless/view/endless_acc_panel.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/rows_near_view.h"
#include "common/safe_call.h"
#include "common/scroll_rows.h"
#include "config/endless_tables.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/view/endless_acc_rank_unit.h"
#include "game/endless/view/endless_view_common.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene_model.h"

namespace game {

using common::PathTool;
using engine::Value;
using namespace endless_view;

namespace {

constexpr double kWaveY = 560;
constexpr double kGainsY = 490;
// The gains row: an asset every 40 from x 180, at least nine across.
constexpr double kAccGainsX = 180;
constexpr double kAccAssetPitch = 40;
constexpr double kAccGainsWidth = kAccAssetPitch * 9;
constexpr double kAccGainsHeight = 60;
constexpr double kRewardY = 430;
constexpr double kHeadsY = 395;
constexpr double kListY = 75;
constexpr double kButtonY = 40;
constexpr double kFrame = 1.0 / 60;  // rows are made one a frame
constexpr const char* kLeave = "退出副本";
constexpr const char* kClose = "关闭界面";

// Asked afresh both for the button's label and for the touch on it, so the action follows the
// scene at that moment and not the text shown.
bool inDungeonScene() {
    return SceneModel::getInstance().getIsOnFB();
}

}  // namespace

std::shared_ptr<EndlessAccPanel> EndlessAccPanel::create(std::function<void()> gone) {
    auto acc = engine::Node::make<EndlessAccPanel>();
    acc->onGone = std::move(gone);
    // Runs after make has returned, since build passes shared_from_this to the window and the
    // removal hook.
    acc->build();
    return acc;
}

void EndlessAccPanel::build() {
    const auto& g = common::GlobalConstants::getInstance();
    setName("endless_acc_panel");
    setContentSize(g.SCREEN_WIDTH, g.SCREEN_HEIGHT);
    setTouchEnabled(true);
    // The panel covers the screen and keeps the touches it gets, so they don't reach what lies
    // under it.
    setSwallowTouches(true);
    // The callbacks below are stored in the panel's own children and in the event bus. Holding the
    // panel weakly keeps them from prolonging its life.
    const auto weak = weakOf(this);

    panel = createWindow(shared_from_this(), kPanelWidth, kPanelHeight, "panel",
                         PathTool::getCommonRes("common_1034"));
    const double cx = kPanelWidth / 2;
    common::createSprite(PathTool::getTxtRes("fb_jiesuan"), cx, kPanelHeight - 10, panel,
                         engine::Vec2{0.5, 0.5});
    common::createSprite(PathTool::getTxtRes("tiaozhanzhi"), cx - 60, kWaveY, panel,
                         engine::Vec2{1, 0.5});
    // The atlas cuts its texture into cells of this size, so the size has to belong to the same
    // number set as the picture.
    const engine::Size glyph = common::getNumberSize("num4");
    waveNum = common::createTextAtlas(PathTool::getNumberRes("num4"), static_cast<int>(glyph.width),
                                      static_cast<int>(glyph.height), engine::Vec2{0.5, 0.5}, cx,
                                      kWaveY, panel);
    waveNum->setName("wave");
    common::createSprite(PathTool::getTxtRes("bo"), cx + 60, kWaveY, panel, engine::Vec2{0, 0.5});
    // Made without a picture and hidden, until onDataUpdate gets a mode that has one.
    modeImage = common::createSprite("", cx + 110, kWaveY, panel, engine::Vec2{0, 0.5});
    modeImage->setName("mode_image");
    modeImage->setVisible(false);

    common::createLabel2(22, 302, {}, 40, kGainsY, "通关奖励：", panel);
    // A gain per asset code: a row longer than the panel holds scrolls across it.
    gainsStrip = common::createScrollView(
        kAccGainsWidth, kAccGainsHeight, kAccGainsX - kAccAssetPitch / 2,
        kGainsY + 8 - kAccGainsHeight / 2, panel, engine::ScrollView::Direction::HORIZONTAL);
    gainsStrip->setName("gains");
    common::createLabel2(22, 302, {}, 40, kRewardY, "预计排名奖励：", panel);
    for (const auto& [text, x] : {std::pair{"排名", 80.0}, {"玩家", 230.0}, {"最高纪录", 400.0}}) {
        auto head = common::createLabel2(20, 302, {}, x, kHeadsY, text, panel);
        head->setAnchorPoint({0.5, 0.5});
    }
    scroll = common::createScrollView(kListWidth, kListHeight, (kPanelWidth - kListWidth) / 2,
                                      kListY, panel);
    scroll->setName("rank_list");
    // Rows uncovered by scrolling are made at once, without the one-a-frame delay, so that the
    // player doesn't scroll into empty space.
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType) {
        if (auto acc = weak.lock()) acc->makeRowsNearView(false);
    });
    auto foot = common::createLabel2(18, 302, {}, cx, kListY - 12,
                                     "每晚12点按排名结算奖励，奖励通关邮件发放", panel);
    foot->setAnchorPoint({0.5, 0.5});

    exitBtn = common::createButton(panel, kLeave, cx, kButtonY - 10, engine::Size{170, 60},
                                   PathTool::getBtnRes("btn_yellow"), 26);
    exitBtn->getRoot()->setName("exit_btn");
    exitBtn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto acc = weak.lock()) acc->onExitTouched();
    });

    // The scene can change while the panel is open, and the exit button's label has to follow it.
    scene_evt = services::GlobalEvent::getInstance().Bind(SceneEvent::SCENE_SUCCESS,
                                                          [weak](const services::EventArgs&) {
                                                              if (auto acc = weak.lock())
                                                                  acc->onSceneChanged();
                                                          });
    // Runs when the panel's node is removed, whichever way that comes about, so the clean-up
    // doesn't depend on the exit button.
    common::registerRemmovePointer(shared_from_this(), {}, [weak] {
        auto acc = weak.lock();
        if (!acc) return;
        services::GlobalEvent::getInstance().UnBind(std::exchange(acc->scene_evt, 0));
        // Row creations still waiting see another number and stop.
        ++acc->serial;
        // The callback is taken out before it is called, so it runs at most once even if it leads
        // back to this hook.
        if (acc->onGone) std::exchange(acc->onGone, nullptr)();
    });
}

void EndlessAccPanel::onSceneChanged() {
    exitBtn->setBtnLabel(inDungeonScene() ? kLeave : kClose);
}

void EndlessAccPanel::onExitTouched() {
    // The dungeon is left only when the role is in one; elsewhere the touch just closes the panel.
    if (inDungeonScene()) base::FeatureLinks::call("DungeonCtrl.exitDung");
    EndlessCtrl::getInstance().openAccPanel(false);
}

void EndlessAccPanel::onDataUpdate(const std::optional<EndlessResult>& result) {
    // Without a result the panel keeps what it shows.
    if (!result) return;
    waveNum->setString(std::to_string(result->wave));
    const std::string mode = endless_view::modeImage(result->type);
    // A mode without a picture name hides the sprite, so the picture of an earlier result can't
    // stay behind.
    modeImage->setVisible(!mode.empty());
    if (!mode.empty()) common::loadSpriteTexture(modeImage, PathTool::getTxtRes(mode));
    showAssets(result->assets);
    showAwardList(result->rank);
    showRankList(result->rank_list, result->add_rank);
}

void EndlessAccPanel::showAssets(const std::vector<EndlessAsset>& list) {
    // The same gains again leave the row where the player scrolled it.
    if (shownAssets_ == list) return;
    shownAssets_ = list;
    showEndlessAssets(gainsStrip, assets, list, kAccAssetPitch / 2, kAccGainsHeight / 2,
                      kAccAssetPitch);
    const double width = kAccAssetPitch * static_cast<double>(list.size());
    // The gains stand 40 apart as far as the screen reaches (past the panel's edge); only a
    // longer row scrolls, that wide.
    const double onScreen = kAccAssetPitch * static_cast<double>(common::cellsToScreenEdge(
                                                 *panel, kAccGainsX - kAccAssetPitch / 2,
                                                 kAccAssetPitch, kAccAssetPitch));
    // The view is at least nine assets wide and the content is never narrower than nine. 5 assets
    // need 200, so both are 360. 12 assets need 480: if 10 fit on the screen, the view is 400 and
    // the remaining 80 scroll.
    gainsStrip->setContentSize(
        engine::Size{std::max(kAccGainsWidth, std::min(width, onScreen)), kAccGainsHeight});
    gainsStrip->setInnerContainerSize({std::max(kAccGainsWidth, width), kAccGainsHeight});
    // A changed row starts at its first asset, as an old scroll offset would mean nothing for the
    // new content.
    gainsStrip->jumpToLeft();
}

void EndlessAccPanel::showAwardList(int64_t rank) {
    const Value band = EndlessModel::getRankAward(rank);
    // A rank with no reward band gives an empty list, which is still passed on so that cells of an
    // earlier rank don't keep standing.
    const auto list =
        band.isTable() ? config::endlessBandRewards(band) : std::vector<config::AwardCell>{};
    showAwardCells(panel, showList, list, 200, kRewardY + 8, kCellPitch, kCellScale);
}

size_t EndlessAccPanel::visibleAwardCells() const {
    // Cells in showList can be present but hidden, so its size alone would count too many.
    return static_cast<size_t>(std::count_if(showList.begin(), showList.end(), [](const auto& c) {
        return c->getRoot() && c->getRoot()->isVisible();
    }));
}

void EndlessAccPanel::showRankList(const std::vector<EndlessRankRow>& rows, int64_t rankUp) {
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    // The same ranking again keeps the rows, their scroll, the selection and a finger on a row.
    if (listShown_ && role && rows == rows_ && rankUp == rankUp_) return;
    // Without a role this stays false, so the next call passes the early return and builds the
    // list even for equal rows.
    listShown_ = role != nullptr;
    // Raised before the old rows go, so a creation still waiting for the previous ranking can't
    // add its row to the new one.
    ++serial;
    for (auto& [no, unit] : units)
        unit->removeFromParent();
    units.clear();
    rows_.clear();
    selectedNo_.reset();
    ownPlace_ = 0;
    const double pitch = EndlessAccRankUnit::kHeight + kRowGap;
    const int64_t n = static_cast<int64_t>(rows.size());
    // n rows have n - 1 gaps, hence one gap is taken off. The view's height is the lower bound,
    // which lets a short ranking start at the top and not at the bottom.
    const double height = std::max(static_cast<double>(n) * pitch - kRowGap, kListHeight);
    scroll->setInnerContainerSize({kListWidth, height});
    // The own place can't be found without a role. The list stays empty, and as rows_ was cleared,
    // scrolling makes no rows either.
    if (!role) return;
    for (int64_t i = 1; i <= n; ++i) {
        const auto& row = rows[static_cast<size_t>(i - 1)];
        // A role is matched by id and server together, and the search ends at the first match.
        if (role->isSameRole(row.rid, row.srv_id)) {
            ownPlace_ = i;
            break;
        }
    }
    const int64_t k = ownPlace_;
    // The lower end shows the bottom of the list (inner y 0); own place 1 shows its top. A
    // list without the own row rests at its top, where the best places stand.
    double y = 0;
    if (k == 0) {
        y = kListHeight - height;
    } else if (n > 3 && n - k >= 3) {
        // Moves the list in n - 3 equal steps between bottom and top. Of 10 rows, place 1 gives
        // 7/7 of the way, the top; place 4 gives 4/7 and place 7 gives 1/7, while places 8 to 10
        // keep y at 0. The condition means n is at least 4, so the divisor is never 0.
        y = -(height - kListHeight) / static_cast<double>(n - 3) * static_cast<double>(n - 2 - k);
    }
    scroll->setInnerContainerPosition({0, y});

    // Filled only now: while the size and position were being set rows_ was empty, so a scroll
    // event raised by them could make no rows. The paced call below makes them.
    rows_ = rows;
    rankUp_ = rankUp;
    listHeight_ = height;
    makeRowsNearView(true);
}

void EndlessAccPanel::makeRowsNearView(bool paced) {
    const double pitch = EndlessAccRankUnit::kHeight + kRowGap;
    // The rows within two views of the shown part are made, those past three views go: a long
    // ranking keeps a few screens of rows, made as the player scrolls toward them.
    const common::RowsNearView places(*scroll, listHeight_, pitch, EndlessAccRankUnit::kHeight);
    // Rows go past three views but are made within two. The band between keeps a small scroll back
    // and forth from dropping and making the same rows again.
    places.dropPast(units, 3);
    const auto weak = weakOf(this);
    const uint64_t mine = serial;
    const int64_t n = static_cast<int64_t>(rows_.size());
    const int64_t k = ownPlace_;
    int64_t made = 0;
    for (int64_t i = 1; i <= n; ++i) {
        if (units.count(i) || !places.near(i, 2)) continue;
        // Copied, because the creation may run some frames later, when rows_ can already hold
        // another ranking.
        const EndlessRankRow row = rows_[static_cast<size_t>(i - 1)];
        // The upper edge of the row, counted from the bottom of the list: row 1 starts at the full
        // height and each further row one pitch lower.
        const double top = listHeight_ - static_cast<double>(i - 1) * pitch;
        const int64_t rankUp = rankUp_;
        const auto make = [weak, mine, row, i, k, rankUp, top] {
            auto acc = weak.lock();
            // Besides a lost panel and a replaced ranking, the row may exist already: a scroll
            // event can make it while the paced creation is still waiting.
            if (!acc || acc->serial != mine || acc->units.count(i)) return;
            auto unit = EndlessAccRankUnit::create();
            // Placed by its lower-left corner, the row stands whole inside the list.
            unit->setAnchorPoint({0, 0});
            unit->setPosition((kListWidth - EndlessAccRankUnit::kWidth) / 2,
                              top - EndlessAccRankUnit::kHeight);
            const std::weak_ptr<EndlessAccPanel> back = acc;
            unit->setTouchFunc([back](int64_t no) {
                if (auto p = back.lock()) p->touchRankUnit(no);
            });
            acc->scroll->addChild(unit);
            acc->units[i] = unit;
            unit->showRankData(row, i == k, rankUp);
            // The own row selects itself when it is made, unless a row was already chosen. Other
            // rows take their mark from selectedNo_, so a chosen row that was dropped and made
            // again shows its selection once more.
            if (i == k && !acc->selectedNo_) {
                acc->touchRankUnit(unit->getNo());
            } else if (acc->selectedNo_) {
                unit->selectRank(unit->getNo() == *acc->selectedNo_);
            }
        };
        // Paced, the first new row comes at once, the second after 1/60 second and the third after
        // 2/60. made counts only the rows created by this call, so rows already present cost no
        // waiting time.
        if (!paced || made == 0)
            make();
        else
            common::delayRun(scroll, static_cast<double>(made) * kFrame, make);
        ++made;
    }
}

void EndlessAccPanel::touchRankUnit(int64_t no) {
    // Remembered as well as shown, since the chosen row may scroll out of range and be made anew,
    // and rows made later have to know they are not the chosen one.
    selectedNo_ = no;
    for (auto& [i, unit] : units)
        unit->selectRank(unit->getNo() == no);
}

}  // namespace game
