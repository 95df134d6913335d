/*
 * Builds the full-screen entry panel and fills it for one dungeon. createRootWnd() makes the
 * widgets with picture and description still unset; insertDung() then supplies both and records
 * the bid that enterChallenge() sends. What differs between holiday dungeons comes in through
 * Params, so the title, default dungeon, team arguments and ranking list need no subclass. Touch
 * handlers that need the panel hold it weakly, and closeCallback() lets go of the widgets.
 */
#include "game/actionfenmo/action_fenmo_panel.h"

#include <algorithm>

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/dungeon_ui_common.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/widgets/image_view.h"
#include "game/actionfenmo/action_fenmo_const.h"
#include "game/actionfenmo/action_fenmo_ctrl.h"
#include "game/dungeon/dungeon_ctrl.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

constexpr double kPanelRaise = 13;
constexpr double kPlateW = 752;
constexpr double kPlateH = 509;
constexpr double kDescBgWidth = 200;
constexpr double kDescWrap = 330;
constexpr double kDescX = 40;
constexpr double kDescTop = 470;
constexpr double kPictureX = 470;
constexpr double kPictureY = 320;
constexpr double kBtnW = 144;
constexpr double kBtnH = 56;

using Touch = common::CustomButton::TouchType;

}  // namespace

std::shared_ptr<ActionFenMoPanel> ActionFenMoPanel::New(ActionFenMoCtrl&) {
    return std::make_shared<ActionFenMoPanel>(Params{
        "actionfubentitle", ActionFenMoConst::DefaultDungBid, ActionFenMoConst::TeamDestinationType,
        ActionFenMoConst::TeamActivityType, ActionFenMoConst::RankListId});
}

ActionFenMoPanel::ActionFenMoPanel(Params p) : params(std::move(p)) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    is_full_screen = true;
}

ActionFenMoPanel::~ActionFenMoPanel() = default;

std::string ActionFenMoPanel::pictureOf(int64_t bid) {
    // 80002 and 80003 share the picture 80001.jpg; a bid outside that range, such as 80010, uses
    // its own number.
    const int64_t shown = (bid >= 80001 && bid <= 80003) ? 80001 : bid;
    return "resource/dungeon/fengmo/" + std::to_string(shown) + ".jpg";
}

void ActionFenMoPanel::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("fenmo_entry");
    root_wnd = root;
    // The widgets keep these handlers and the panel keeps the widgets, so a strong pointer here
    // would tie the two together in a cycle.
    const std::weak_ptr<ActionFenMoPanel> weak = weak_from_this();
    const auto closer = [weak] {
        if (auto self = weak.lock()) self->close();
    };
    root->addTouchEventListener([closer](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) closer();
    });
    auto panel = dungeon_ui::createCentrePanel(root, kWidth, kHeight, "panel");
    panel->setBackGroundImage(PathTool::getBgRes("bg"));
    panel->setPositionY(panel->getPositionY() + kPanelRaise);
    root_panel = panel;
    open_actionUi = panel;
    common::createImage(panel, PathTool::getBgRes("bg_3"), 0, kHeight, {0, 1});
    common::createImage(panel, PathTool::getBgRes("bg_4"), kWidth, kHeight, {1, 1});
    common::createImage(panel, PathTool::getBgRes("bg_5"), kWidth / 2, 0, {0.5, 0});
    common::createSizedImage(panel, PathTool::getBgRes("bg_1"), {kPlateW, kPlateH}, kWidth / 2,
                             kHeight / 2 - 20);
    common::createImage(panel, PathTool::getTxtRes(params.titleRes), 30, kHeight - 10, {0, 1})
        ->setName("title");
    auto closeBtn = common::CustomButton::New(panel, PathTool::getBtnRes("close"));
    closeBtn->setPosition(kWidth - 20, kHeight - 20);
    closeBtn->getRoot()->setName("close_btn");
    closeBtn->addTouchEventListener([closer](engine::Button*, Touch t) {
        if (t == Touch::ENDED) closer();
    });
    picture = common::createImage(panel, "", kPictureX, kPictureY);
    picture->setName("picture");
    desc_bg = common::createImage(panel, PathTool::getCommonRes("bg_jianbian8"), kDescX, kDescTop,
                                  {0, 1});
    desc_bg->setName("desc_bg");
    createTitle(panel, kDescX, kDescTop, "副本描述");
    // The text starts at 470 - 40 = 430. The heading strip is 30 high and hangs from 470 down to
    // 440, which leaves a gap of 10.
    desc_label =
        common::createRichLabel(18, 5, {0, 1}, {kDescX + 10, kDescTop - 40}, 2, 0, kDescWrap);
    desc_label->setName("desc");
    panel->addChild(desc_label);

    auto team = common::CustomButton::New(panel, PathTool::getBtnRes("btn7"));
    team->setSize(kBtnW, kBtnH);
    team->setLabelSize(24);
    team->setBtnLabel("便捷组队");
    team->setPosition(kWidth - 260, 60);
    team->getRoot()->setName("team_btn");
    team->addTouchEventListener([weak](engine::Button*, Touch t) {
        if (t != Touch::ENDED) return;
        if (auto self = weak.lock()) self->autoWithTeam();
    });
    auto enter = common::CustomButton::New(panel, PathTool::getBtnRes("btn1"));
    enter->setSize(kBtnW, kBtnH);
    enter->setLabelSize(24);
    enter->setBtnLableColor({125, 67, 4, 255});
    enter->setBtnLabel("进入挑战");
    enter->setPosition(kWidth - 100, 60);
    enter->getRoot()->setName("enter_btn");
    enter->addTouchEventListener([weak](engine::Button*, Touch t) {
        if (t != Touch::ENDED) return;
        if (auto self = weak.lock()) self->enterChallenge();
    });
}

void ActionFenMoPanel::closeCallback() {
    // With desc_label empty, insertDung() on a closed panel just records the bid, and with
    // rank_btn empty a reopened panel gets a new ranking button.
    root_panel.reset();
    picture.reset();
    desc_bg.reset();
    desc_label.reset();
    rank_btn.reset();
}

engine::NodePtr ActionFenMoPanel::createTitle(const engine::NodePtr& parent, double x, double y,
                                              const std::string& text) {
    // Anchored at the upper left, so x and y name the strip's top corner. The label is a child of
    // the strip and moves with it.
    auto strip = common::createSizedImage(parent, PathTool::getBgRes("bg_jianbian9"), {358, 30}, x,
                                          y, {0, 1});
    strip->setName("heading");
    auto label = common::createLabel2(20, {}, {}, 10, 4, text, strip);
    label->setTextColor({255, 255, 255, 255});
    label->setName("label");
    common::createImage(strip, PathTool::getBgRes("bg_20"), 0, 0, {0, 1});
    return strip;
}

void ActionFenMoPanel::insertDung(std::optional<int64_t> dungeonBid) {
    // The bid is recorded before the widget check, so a later enterChallenge() uses it even when
    // there is nothing to draw on.
    _cur_dung_bid = dungeonBid.value_or(params.defaultBid);
    if (!desc_label) return;
    desc_label->setString(DungeonCtrl::getDungDesc(_cur_dung_bid));
    // The text is set first because its wrapped height sizes the background. A text 120 high gives
    // 170: 40 above it, matching its offset from the top, and 10 below.
    common::sizeImage(*desc_bg, {kDescBgWidth, desc_label->getSize().height + 50});
    common::updateImage(picture, pictureOf(_cur_dung_bid), kPictureX, kPictureY);
    showBestGuy(_cur_dung_bid);
}

void ActionFenMoPanel::showBestGuy(int64_t) {
    // insertDung() calls this for each dungeon, but the button opens the same ranking list for all
    // of them, so one button is enough and the bid is not needed.
    if (rank_btn || !root_panel) return;
    auto btn = common::CustomButton::New(root_panel, PathTool::getTxtRes("actionfuben_rank"));
    btn->setPosition(kPictureX + 200, kPictureY - 150);
    btn->getRoot()->setName("rank_btn");
    // The list number is copied into the handler, which therefore needs no pointer to the panel.
    const int64_t list = params.rankList;
    btn->addTouchEventListener([list](engine::Button*, Touch t) {
        if (t == Touch::ENDED)
            FeatureLinks::call("RankCtrl.openMainView", {Value("LocalRank"), Value(list)});
    });
    // Found again by the name given above; without that name rank_btn would stay empty and the
    // next insertDung() would add another button.
    rank_btn = root_panel->getChildByName("rank_btn");
}

void ActionFenMoPanel::autoWithTeam() {
    FeatureLinks::call("TeamCtrl.openView", {Value(params.teamDestination), Value(params.teamArg)});
}

void ActionFenMoPanel::enterChallenge() {
    // The bid is 0 until insertDung() has run, so the panel must be filled before entry.
    DungeonCtrl::getInstance().enterDung(_cur_dung_bid);
}

}  // namespace game
