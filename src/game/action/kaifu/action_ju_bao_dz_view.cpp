/*
 * Shows one holiday as a page with title, banner, rule text, time left and a button that leads
 * elsewhere in the game. initView builds the root and calls overrideView, which creates the
 * widgets and fills them from the holiday's summary. setDataVo later stores the detailed record,
 * restarts the countdown and picks the button's picture from the record's jump word. A tap sends
 * that same record's client_reward through the jumps() table, so picture and destination are
 * looked up separately from one word.
 */
#include "game/action/kaifu/action_ju_bao_dz_view.h"

#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/core/value.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_view_helpers.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/daily/daily_ctrl.h"
#include "game/fatestone/fate_stone_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kJuBaoDzViewLeftX = 60, kRuleW = 320;
constexpr int kJuBaoDzViewCountdownTag = 33126;

using action_view::link;

void daily() {
    DailyCtrl::getInstance().openView();
}

}  // namespace

// Built on the first call and shared by all pages afterwards, so its entries must not capture a
// page. The ones here reach their targets through singletons or links.
const std::vector<kit::JumpEntry>& ActionJuBaoDzView::jumps() {
    static const std::vector<kit::JumpEntry> table = {
        kit::jumpFindNpc("xixing"),
        kit::jumpFindNpc("findNpc"),
        kit::jumpFindScenePos(),
        kit::jumpClosing("jubaopen", [] { link("JubaopenModel.openView"); }),
        kit::jumpClosing("biwu", [] { link("RaceCtrl.openMainPanel", {Value(true)}); }),
        kit::jumpClosing("xingyunfanpai", [] { ActionCtrl::getInstance().openTurnTablePanel(); }),
        {"shop",
         [](const kit::JumpArgs& a) {
             // A jump without its shop word does nothing; a word that is no number passes no
             // type.
             if (a.empty()) return;
             // Closing comes first; done after the link, it could take the newly opened shop down
             // as well.
             kit::closeOtherWindows();
             if (const auto type = kit::parseNumber(a[0], 0))
                 link("ShopCtrl.openView", {Value(*type)});
             else
                 link("ShopCtrl.openView");
         }},
        kit::jumpClosing("richang", daily),
        kit::jumpGuildBeast(),
        kit::jumpClosing("lookstar", [] { link("SoulStarCtrl.openStarPanel", {Value(true)}); }),
        kit::jumpClosing("luckyteam", daily),
        kit::jumpClosing("hfsc", [] { ChongzhiCtrl::getInstance().openView(Value("YUANBAO")); }),
        kit::jumpClosing("sanjieyoushang", [] { ActionCtrl::getInstance().openTravelShop(); }),
        kit::jumpClosing("fatestone_resolve", [] { FateStoneCtrl::getInstance().openMainPanel(); }),
    };
    return table;
}

// Three words share one picture: "lookstar" gives "findholiday", while "shop" stays "shop". Only
// the picture is merged, as the jump still runs on the original word.
std::string ActionJuBaoDzView::faceWord(const std::string& word) {
    const bool holiday = word == "lookstar" || word == "luckyteam" || word == "sanjieyoushang";
    return holiday ? "findholiday" : word;
}

std::string ActionJuBaoDzView::faceImage(const std::string& word) {
    // This word's picture lies in another resource folder, so it is caught before the general
    // rule.
    if (word == "hfsc") return common::PathTool::getTxtRes("qwcz");
    // The server's word becomes a resource name only when it is plain.
    return kit::langImage(faceWord(word));
}

void ActionJuBaoDzView::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::JuBaoDz,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionJuBaoDzView>(ctrl, area, bid, s);
                             });
}

ActionJuBaoDzView::ActionJuBaoDzView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                     int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionJuBaoDzView::~ActionJuBaoDzView() {
    ActionJuBaoDzView::DeleteMe();
}

// Falls back to the fixed page size when the parent is no longer live.
void ActionJuBaoDzView::initView() {
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    // Set before overrideView runs, which reads the page size from root_wnd and hangs its widgets
    // on it.
    root_wnd = root;
    createPageBackground(root, size);
    common::createImage(root, common::PathTool::getActionRes("panel_bg_1"), size.width / 2,
                        size.height / 2);
    common::createImage(root, common::PathTool::getBgRes("bg_jianbian10"), size.width / 2,
                        size.height, {0.5, 1});
    // Mirrored about its top edge, so that it lies inside the page along the bottom.
    common::createImage(root, common::PathTool::getBgRes("bg_jianbian10"), size.width / 2, 0,
                        {0.5, 1})
        ->setScaleY(-1);
    overrideView();
}

void ActionJuBaoDzView::overrideView() {
    const engine::Size size = root_wnd->getContentSize();
    // Title and banner start without a picture; updateDescLabel supplies both once the widgets
    // exist.
    title = common::createImage(root_wnd, "", kJuBaoDzViewLeftX, size.height - 60, {0, 0.5});
    title->setName("title");
    banner = common::createImage(root_wnd, "", size.width - 220, size.height / 2 + 40);
    banner->setName("banner");
    // Anchored at its top left corner, so a longer text runs downwards from below the title.
    rule = common::createLabel(18, config::ConfigColor::labelColor(302), {}, kJuBaoDzViewLeftX,
                               size.height - 120, "", root_wnd, 2, {0, 1});
    rule->setName("rule");
    rule->setDimensions(kRuleW, 0);
    time_line = common::createRichLabel(20, 302, {0, 0.5}, {kJuBaoDzViewLeftX, 80}, 0, 0, 500);
    time_line->setName("time_line");
    root_wnd->addChild(time_line);
    go_btn = common::CustomButton::New(root_wnd, common::PathTool::getActionRes("fest_btn"));
    go_btn->getRoot()->setName("go_btn");
    go_btn->setPosition(size.width - 220, 80);
    // Comes last because it writes to the rule, title and banner made above.
    updateDescLabel();
}

// Without a summary for this holiday the texts and pictures stay as they are.
void ActionJuBaoDzView::updateDescLabel() {
    const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
    if (!s) return;
    rule->setString(kit::lineBreaks(s->rule_str));
    // Repeats the place and anchor given in overrideView; change the two together, or the title
    // moves when its picture arrives.
    common::updateImage(title, kit::titleImage(s->title2), kJuBaoDzViewLeftX,
                        root_wnd->getContentSize().height - 60, {0, 0.5});
    common::updateImage(banner, kit::bannerImage(s->top_banner));
}

void ActionJuBaoDzView::registerEvents() {
    go_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onJump();
        }));
}

void ActionJuBaoDzView::onJump() {
    // A tap before the first record, or on a holiday without a jump, does nothing.
    if (!holiday_vo || holiday_vo->client_reward.empty()) return;
    kit::runJump(jumps(), holiday_vo->client_reward);
}

void ActionJuBaoDzView::setLessTime(int64_t seconds) {
    if (!engine::isLive(time_line)) return;
    common::RichLabel* const line = time_line.get();
    // The countdown wants an end time, not a duration: 90 seconds at server time 1000 run until
    // 1090. The callbacks hold a bare pointer to the label, which is why DeleteMe stops the count.
    time_line_count.run(
        time_line, kJuBaoDzViewCountdownTag, common::TimeTool::serverNow() + seconds,
        [line](int64_t left) { line->setString(kit::remainingLine(left)); },
        [line] { line->setString("活动已结束"); });
}

void ActionJuBaoDzView::setDataVo(const HolidayDetailPtr& record, bool) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    setLessTime(record->secondsLeft());
    const auto jump = kit::parseJump(record->client_reward);
    const bool star = jump && jump->word == "lookstar";
    // One of the two rule labels shows at a time: the plain one here, or rich_rule for the
    // "lookstar" word.
    rule->setVisible(!star);
    if (star) {
        // Made on first need and reused later. It takes over the plain label's position, anchor
        // and width, so the swap does not shift the text.
        if (!rich_rule) {
            rich_rule = common::createRichLabel(18, 302, {0, 1}, rule->getPosition(), 0, 0, kRuleW);
            rich_rule->setName("rich_rule");
            root_wnd->addChild(rich_rule);
        }
        const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid);
        // The design's own rule text keeps its markup.
        rich_rule->setString(s ? kit::lineBreaks(s->rule_str) : std::string());
    }
    // Also hides the rich label when a later record no longer carries that word.
    if (rich_rule) rich_rule->setVisible(star);
    // A client_reward that does not parse leaves the button's picture unchanged.
    if (jump) {
        face_word = faceWord(jump->word);
        go_btn->setImageLabel(faceImage(jump->word));
    }
}

void ActionJuBaoDzView::DeleteMe() {
    // Stopped before the base class takes the page down, so no tick writes to a label that is
    // gone.
    time_line_count.stop();
    if (go_btn) go_btn->DeleteMe();
    // Emptied so that the destructor's call, coming after an explicit one, does not delete the
    // button twice.
    go_btn.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
