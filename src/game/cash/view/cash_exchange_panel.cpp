/*
 * Lists the player's own exchanges in a popup, one row each with the spending text on the left and
 * the shipping state on the right. Each open builds the nodes and asks for 13411; the answer is
 * stored in CashData, and its event makes updateAwardList draw the rows. Row labels are reused
 * between redraws of one open screen and dropped at close, because they belong to that screen.
 */
#include "game/cash/view/cash_exchange_panel.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "game/cash/cash_ctrl.h"
#include "game/cash/cash_events.h"
#include "game/cash/view/cash_record_rows.h"

namespace game {

namespace {

using engine::Value;

// Centres the list in the panel: (584 - 536) / 2 = 24.
constexpr double kListX = (CashExchangePanel::WIDTH - CashExchangePanel::kListWidth) / 2;
constexpr double kHeaderTop = 352;
constexpr double kHeaderHeight = 34;
// The list starts 4 below the header: 352 - 34 - 4 = 314. With its height of 210 it ends at 104.
constexpr double kListTop = kHeaderTop - kHeaderHeight - 4;
constexpr double kTextX = 15;
constexpr double kTextWidth = 420;
// The centre of the state column in list coordinates. Row texts end at 15 + 420 = 435, so a state
// label wider than 40 would run into a full-width text.
constexpr double kStateX = 455;
constexpr double kFont = 18;

}  // namespace

std::shared_ptr<CashExchangePanel> CashExchangePanel::New(CashCtrl* ctrl) {
    return std::make_shared<CashExchangePanel>(ctrl);
}

CashExchangePanel::CashExchangePanel(CashCtrl* owner) : CashPopup(owner, "cash_twddh") {}

void CashExchangePanel::buildPanel() {
    auto header =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_label1"), WIDTH / 2, kHeaderTop);
    header->setAnchorPoint({0.5, 1});
    header->setContentSize({kListWidth, kHeaderHeight});
    main_panel->addChild(header);
    common::createLabel2(20, 302, {}, kListX + kTextX, kHeaderTop - 28, std::string("兑换记录"),
                         main_panel);
    // The headings sit on the panel and the rows inside the scroll view, hence the added kListX:
    // 24 + 455 = 479 puts this heading over the states.
    auto state = common::createLabel2(20, 302, {}, kListX + kStateX, kHeaderTop - 28,
                                      std::string("状态"), main_panel);
    state->setAnchorPoint({0.5, 0});

    record_scroll = common::createScrollView(kListWidth, kListHeight, kListX,
                                             kListTop - kListHeight, main_panel);
    record_scroll->setName("record_scroll");
    record_label = common::createLabel2(kFont, 302, {}, WIDTH / 2, HEIGHT / 2,
                                        std::string("暂无兑换记录"), main_panel);
    record_label->setName("record_label");
    record_label->setAnchorPoint({0.5, 0.5});

    // Below the list all is measured from this line: 314 - 210 - 10 = 94, which puts the two notes
    // at 72 and 46.
    const double lineY = kListTop - kListHeight - 10;
    common::createSprite(common::PathTool::getCommonRes("line1"), WIDTH / 2, lineY, main_panel,
                         engine::Vec2{0.5, 0.5});
    auto ship =
        common::createLabel2(20, 309, {}, WIDTH / 2, lineY - 22,
                             std::string("实物奖励将在活动结束后7个工作日内发放"), main_panel);
    ship->setAnchorPoint({0.5, 0.5});
    auto hint =
        common::createLabel2(18, 302, {}, WIDTH / 2, lineY - 48,
                             std::string("温馨提示：奖励以实物为准，图片仅供参考"), main_panel);
    hint->setAnchorPoint({0.5, 0.5});

    const auto weak = weakSelf<CashExchangePanel>();
    bindEvent(CashConstants::GET_MY_RECORD, [weak](const auto&) {
        if (const auto self = weak.lock()) self->updateAwardList();
    });
}

void CashExchangePanel::openCallback() {
    // Nothing is drawn from the stored records here; until the answer's event arrives the popup
    // shows the "no records" label it was built with.
    if (ctrl) ctrl->sender13411();
    CashPopup::openCallback();
}

void CashExchangePanel::updateAwardList() {
    if (!ctrl || !engine::isLive(record_scroll)) return;
    // Hide the rows of the last drawing first: going from five records to three, rows 4 and 5 are
    // not touched below and would otherwise stay on screen.
    for (auto& [i, row] : txt_list) {
        row.text->setVisible(false);
        row.state->setVisible(false);
    }
    const auto& records = ctrl->getData().getMyRecord();
    std::vector<common::RichLabel*> shown;
    std::vector<base::SizedLabel*> states;
    // No answer yet counts as an empty list.
    for (const CashMyRecord& r : records ? *records : std::vector<CashMyRecord>{}) {
        const auto spend = CashRecordRows::spendText(r.money, r.item_bid, r.item_num);
        if (!spend) continue;
        // Numbered by the rows shown so far, not by the record's index, so a skipped record leaves
        // no gap: if the second of three has no text, the third takes row 2.
        Row& row = txt_list[static_cast<int>(shown.size()) + 1];
        if (!row.text) {
            row.text = common::createRichLabel(kFont, 308, {0, 1}, {kTextX, 0}, 0, 0, kTextWidth);
            row.text->setName("record_row");
            record_scroll->addChild(row.text);
            row.state =
                common::createLabel2(kFont, 302, {}, kStateX, 0, std::string(), record_scroll);
            row.state->setName("record_state");
            row.state->setAnchorPoint({0.5, 1});
        }
        row.text->setString("<div>" + *spend + "</div>");
        // State 0 reads as not shipped, any other value as shipped.
        row.state->setString(r.state == 0 ? "未发货" : "已发货");
        row.text->setVisible(true);
        row.state->setVisible(true);
        shown.push_back(row.text.get());
        states.push_back(row.state.get());
    }
    record_label->setVisible(shown.empty());
    const std::vector<double> tops =
        CashRecordRows::stack(record_scroll, kTextX, shown, kListHeight, kRowGap);
    // states and shown were filled in step, so index i is the same row in both. Both labels hang
    // from their top edge, which keeps the state level with the first line of a wrapped text.
    for (size_t i = 0; i < tops.size(); ++i)
        states[i]->setPosition(kStateX, tops[i]);
}

void CashExchangePanel::closeCallback() {
    CashPopup::closeCallback();
    // The labels go with the screen. Kept rows would pass the null check at the next open and
    // never be added to the new scroll view.
    txt_list.clear();
    record_scroll.reset();
    record_label.reset();
}

}  // namespace game
