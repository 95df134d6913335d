/*
 * Lists the buyers of one period as rich text lines in a scroll view. The page keeps the vo it was
 * given, and the event handler accepts an answer only when its order_bid and version match that
 * vo. updateAwardList then hands the row count and a line builder to txt_lines, and a bounce at
 * the bottom asks it for more lines through createTxtOnePageItem.
 */
#include "game/action/treasure/action_treasure_buy_record.h"

#include <algorithm>

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/title_strips.h"
#include "engine/widgets/widget.h"
#include "game/action/action_treasure_events.h"
#include "game/action/shop/shop_view_tool.h"

namespace game {

using engine::Value;

namespace {

constexpr double kTreasureBuyRecordW = ActionTreasureBuyPage::WIDTH;
constexpr double kRecordTitleY = ActionTreasureBuyPage::HEIGHT - 20;

}  // namespace

std::shared_ptr<ActionTreasureBuyRecord> ActionTreasureBuyRecord::New(
    ActionCtrl* ctrl, const engine::NodePtr& parent) {
    auto page = std::make_shared<ActionTreasureBuyRecord>();
    page->ctrl = ctrl;
    // Called on a page that a shared_ptr already owns, which shared_from_this and weak_from_this
    // inside build depend on.
    page->build(parent);
    return page;
}

ActionTreasureBuyRecord::~ActionTreasureBuyRecord() {
    if (record_evt) services::GlobalEvent::getInstance().UnBind(record_evt);
}

void ActionTreasureBuyRecord::build(const engine::NodePtr& parent) {
    root = engine::Layout::create();
    root->setName("treasure_buy_record");
    root->setContentSize(kTreasureBuyRecordW, HEIGHT);
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(parent)) parent->addChild(root);
    auto title = common::ornamentTitle("夺宝记录", kTreasureBuyRecordW / 2, kRecordTitleY);
    title.strip->setName("title_strip");
    root->addChild(title.strip);
    scroll = common::createScrollView(kTreasureBuyRecordW, kListHeight, 0, 40, root);
    scroll->setName("record_scroll");
    const std::weak_ptr<ActionTreasureBuyRecord> weak = weak_from_this();
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType type) {
        if (type != engine::ScrollView::EventType::BOUNCE_BOTTOM) return;
        if (const auto self = weak.lock()) self->createTxtOnePageItem();
    });
    empty_label = common::createLabel2(20, 302, {}, kTreasureBuyRecordW / 2 - 60, HEIGHT / 2,
                                       std::string("暂无夺宝记录"), root);
    empty_label->setName("empty_label");
    foot_label = common::createLabel2(16, 302, {}, kTreasureBuyRecordW / 2 - 80, 12,
                                      std::string("显示最近30个夺宝记录"), root);
    foot_label->setName("foot_label");
    // Stays hidden until an answer brings at least one record.
    foot_label->setVisible(false);
    record_evt = services::GlobalEvent::getInstance().Bind(
        ActionConstants::CHECK_MENU_RECORDS, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            // The event carries order_bid, version and the answer, in that order; with fewer
            // arguments, or before a vo is set, it is ignored.
            if (!self || a.size() < 3 || !self->treasureVo) return;
            if (a[0].toInt() != self->treasureVo->num("order_bid") ||
                a[1].toInt() != self->treasureVo->num("version"))
                return;
            self->updateAwardList(a[2]);
        });
}

std::string ActionTreasureBuyRecord::lineText(const Value& p) {
    // The line is parsed as rich text, so markup inside a player's name must be escaped or it
    // would alter the line.
    const std::string name = common::escapeRichText(
        common::transformNameByServ(p["role_name"].toText(), p["srv_id"].toText()));
    // Placeholders are filled by index and not by order of appearance: {2} and {4} are the colours
    // around the name {1} and the count {3}.
    return common::StringFormat(
        "<div>{0} <div fontcolor={2}>{1}</div> 参与了 <div fontcolor={4}>{3}人次</div> </div>",
        {Value(common::TimeTool::getYMDHMS(p["time"].toInt())), Value(name),
         Value(common::tranformC3bTostr(301)), Value(p["buy_cnt"].toInt()),
         Value(common::tranformC3bTostr(309))});
}

void ActionTreasureBuyRecord::updateAwardList(const Value& answer) {
    // An answer without a list table counts as an empty list, so the empty text shows and the foot
    // line hides.
    record_server = answer["list"].isTable() ? answer["list"] : Value::table();
    const int64_t n = record_server.size();
    empty_label->setVisible(n == 0);
    foot_label->setVisible(n > 0);
    // The line builder keeps its own Value and calls a static method, so it needs no pointer to
    // the page and does not follow a later assignment to record_server.
    const Value lines = record_server;
    txt_lines.show(scroll, n, [lines](int64_t i) { return lineText(lines[i]); });
}

void ActionTreasureBuyRecord::createTxtOnePageItem() {
    txt_lines.next();
}

void ActionTreasureBuyRecord::DeleteMe() {
    if (record_evt) services::GlobalEvent::getInstance().UnBind(record_evt);
    // Tells the destructor that the binding is already gone.
    record_evt = 0;
    if (engine::isLive(root)) root->removeFromParent();
}

}  // namespace game
