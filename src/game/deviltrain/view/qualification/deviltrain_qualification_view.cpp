/*
 * Builds the qualification page and keeps its team list in step with two selectors. Choosing a
 * guard in the tree sends a request through DevilTrainCtrl, and the list is redrawn when
 * GUARDRANK_DATA fires; choosing a zone sends nothing and redraws at once from what DevilTrainData
 * holds. Both paths end in showTeams, which fills the scroll view or shows the empty-list picture.
 * curIndex carries the chosen zone from one redraw to the next. After DeleteMe the deleted flag
 * turns the callbacks into no-ops.
 */
#include "game/deviltrain/view/qualification/deviltrain_qualification_view.h"

#include <string>
#include <utility>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_combox.h"
#include "common/custom_scroll_view.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tree/common_tree.h"
#include "config/devil_train_tables.h"
#include "engine/widgets/image_view.h"
#include "game/deviltrain/devil_train_const.h"
#include "game/deviltrain/devil_train_ctrl.h"
#include "game/deviltrain/devil_train_data.h"
#include "game/deviltrain/view/qualification/deviltrain_qualification_item.h"

namespace game {

using engine::Value;

namespace {

constexpr double kTreeX = 10;
constexpr double kTreeTop = 500;
constexpr double kTreeHeight = 509;
constexpr double kRowListHeight = 200;
constexpr double kHeaderWidth = 245;
constexpr double kHeaderHeight = 56;
// The rules note stands under the four guards, over the tree's empty lower part.
constexpr double kNoteTop = 160;
constexpr double kListX = 300;
constexpr double kListY = 50;
constexpr double kListWidth = 780;
constexpr int kListRows = 6;
constexpr double kListGap = 5;
// Six whole rows in view, with the gap the list keeps above the first one.
constexpr double kListHeight =
    kListRows * (DeviltrainQualificationItem::kHeight + kListGap) + kListGap;
constexpr int kZoneCount = 3;
constexpr const char* kIcons[] = {"wind_icon", "forest_icon", "mountain_icon", "fire_icon"};
// Used by treeSelectByBid when the first row of the fighter table has no numeric id.
constexpr int64_t kFirstGuard = 37050;

}  // namespace

std::shared_ptr<DeviltrainQualificationView> DeviltrainQualificationView::New(
    const engine::NodePtr& parent) {
    auto view = std::make_shared<DeviltrainQualificationView>();
    view->build(parent);
    return view;
}

// Covers a view that is dropped without DeleteMe; after DeleteMe the handle is 0 and nothing is
// unbound twice.
DeviltrainQualificationView::~DeviltrainQualificationView() {
    if (guard_rank_evt) services::GlobalEvent::getInstance().UnBind(guard_rank_evt);
}

void DeviltrainQualificationView::build(const engine::NodePtr& parent) {
    root = engine::Layout::create();
    root->setName("qualification_view");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(parent)) parent->addChild(root);
    // The callbacks below are handed to widgets and to the event service, and the view owns those
    // widgets. A weak pointer keeps a callback from holding its own owner alive in a cycle.
    const std::weak_ptr<DeviltrainQualificationView> weak = weak_from_this();

    common::createLabel2(20, 302, {}, 20, kHeight - 40, std::string("所属战区:"), root)
        ->setName("zone_caption");
    combox_list = common::CustomCombox::New(
        root, common::CustomComboxDirection::BOTTOM, engine::Size{220, 40},
        common::PathTool::getBgRes("combox_bg1"), common::PathTool::getBgRes("combox_btn1"),
        common::PathTool::getBgRes("common_combox_bg1"));
    // By its bottom-left corner, beside the caption.
    combox_list->setAnchorPoint(0, 0);
    combox_list->setPosition(120, kHeight - 50);
    combox_list->getRoot()->setName("zone_box");
    combox_list->setSelectedBg(common::PathTool::getBgRes("cell_select2"));
    Value entries = Value::table();
    for (int i = 1; i <= kZoneCount; ++i) {
        Value e = Value::table();
        e.set("index", Value(static_cast<int64_t>(i)));
        e.set("label", Value(config::devilTrainZoneLabel(i)));
        entries.append(e);
    }
    combox_list->setComboxArray(entries);
    // The starting zone follows the player's level. It is set before the callback is added, so
    // this first selection cannot reach changeComboxIndex while scrollview is still null.
    curIndex = config::devilTrainZoneNumber(common::GameData::getInstance().getRoleLev());
    combox_list->changeIndexHander(static_cast<int>(curIndex));
    combox_list->addCallBack([weak](int index) {
        const auto self = weak.lock();
        if (!self || self->deleted) return;
        self->curIndex = index;
        self->changeComboxIndex(index);
    });

    // The guards of the table that have an NPC record, in table order.
    Value headers = Value::table();
    const Value guards = config::devilTrainFighters(1);
    const Value npcs = base::Config::get("Npc");
    for (int64_t i = 1; i <= guards.size(); ++i) {
        const int64_t id = guards[i][1].toInt(0);
        const Value npc = npcs[id];
        if (!npc.isTable()) continue;
        Value h = Value::table();
        // The numeric NPC id serves as the header's name: the tree callback reads it back as the
        // guard to ask for, and treeSelectByBid and the stamp look headers up by it.
        h.set("name", Value(id));
        h.set("label", Value(npc["name"].toText("")));
        h.set("items", Value::table());
        h.set("width", Value(kHeaderWidth));
        h.set("height", Value(kHeaderHeight));
        // The icon follows the position in the table, not among the headers made: if the second
        // guard is skipped, the third still gets mountain_icon. Guards past the fourth have no
        // icon, which keeps the index inside kIcons.
        if (i <= 4) h.set("left_icon_res", Value(common::PathTool::getCommonRes(kIcons[i - 1])));
        headers.append(h);
    }
    tree = common::CommonTree::New(root, engine::Size{280, kTreeHeight}, kRowListHeight);
    tree->setTreeHeight(kTreeHeight);
    tree->setAnchorPoint(0, 1);
    tree->setPosition(kTreeX, kTreeTop);
    tree->getRootWnd()->setName("guard_tree");
    tree->setTreeList(headers);
    tree->setCallBack([weak](const Value& record) {
        const auto self = weak.lock();
        if (!self || self->deleted || !record["name"].isNumber()) return;
        self->cur_treeItemI = record["name"].toInt();
        // Nothing is drawn here; the list on show stays until GUARDRANK_DATA brings setData.
        DevilTrainCtrl::getInstance().sender21901(*self->cur_treeItemI);
    });
    auto note = common::createRichLabel(16, 302, {0, 1}, {kTreeX, kNoteTop}, 2, 0, 270);
    note->setName("rules_note");
    note->setString(DevilTrainConst::qualificationTips);
    root->addChild(note);

    // The list is 6 * (75 + 5) + 5 = 485 high, so the captions stand at 50 + 485 + 10 = 545. Their
    // offsets 90 and 660 match kRankX and kTimeX of the row.
    const double y = kListY + kListHeight + 10;
    for (const auto& [x, text] :
         {std::pair{kListX + 90.0, "排名"}, std::pair{kListX + 380.0, "队伍成员"},
          std::pair{kListX + 660.0, "登榜时间"}}) {
        auto l = common::createLabel2(20, 304, {}, x, y, std::string(text), root);
        l->setAnchorPoint({0.5, 0});
    }
    common::CustomScrollParams p;
    p.rows = kListRows;
    p.cols = 1;
    p.scrollSize = {kListWidth, kListHeight};
    p.itemSize = {DeviltrainQualificationItem::kWidth, DeviltrainQualificationItem::kHeight};
    p.spaceY = kListGap;
    p.isBounce = true;
    // Both strings name methods of DeviltrainQualificationItem; its updateItem and getItemInfo
    // overrides work on the same record, so a rename there has to be matched here.
    p.updateItemFunc = "updateTargetInfo";
    p.getItemInfo = "getTargetInfo";
    scrollview = common::CustomScrollView::create(
        [](const Value&) -> std::shared_ptr<common::CustomScrollItem> {
            return DeviltrainQualificationItem::New();
        },
        p);
    scrollview->setName("team_list");
    scrollview->setPosition({kListX, kListY});
    root->addChild(scrollview);
    common::createImage(root, common::PathTool::getCommonRes("divider"), kListX + kListWidth / 2,
                        kListY - 8);
    common::createImage(root, common::PathTool::getTxtRes("mynumber"), kListX + 80, 30)
        ->setName("mynumber");
    myRank = common::createLabel2(22, 310, {}, kListX + 150, 20, std::string("未上榜"), root);
    myRank->setName("my_rank");
    monkey = common::createImage(root, common::PathTool::getChatRes("monkey"),
                                 kListX + kListWidth / 2, kListY + kListHeight / 2);
    monkey->setName("monkey");
    monkey->setVisible(false);

    stamp = common::createImage(root, common::PathTool::getTxtRes("qualification"), 0, 0);
    stamp->setName("stamp");
    stamp->setVisible(false);
    // The stamp stays hidden unless a killed guard is known and has a header. This has to come
    // after setTreeList, which supplies the headers, and the position is set after the move
    // because it is meant within the header. It is decided once, when the page is built.
    if (const auto killed = DevilTrainCtrl::getInstance().getData().getCurKillGuard()) {
        if (auto* header = tree->getTreeItemIByName(Value(*killed))) {
            common::moveToParent(stamp, header->shared_from_this());
            stamp->setPosition({250, 30});
            stamp->setVisible(true);
        }
    }

    // Bound last, so setData finds myRank, scrollview and monkey in place. An event without
    // arguments passes an empty Value.
    guard_rank_evt = services::GlobalEvent::getInstance().Bind(
        DevilTrainConst::GUARDRANK_DATA, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (self && !self->deleted) self->setData(a.empty() ? Value() : a[0]);
        });
}

// Without an id the first guard of the table is taken. Selecting goes through the tree, so the
// choice and the request stay in one place, the tree's callback.
void DeviltrainQualificationView::treeSelectByBid(std::optional<int64_t> npcId) {
    if (!npcId) {
        const Value guards = config::devilTrainFighters(1);
        npcId = guards[1][1].isNumber() ? guards[1][1].toInt() : kFirstGuard;
    }
    tree->autoSelectedByName(Value(*npcId));
}

// The argument is not read: the event is a signal, and both the rank and the teams come from
// DevilTrainData. A rank of 12 shows 12; no rank, or one of 0 or less, shows the text for not
// being listed.
void DeviltrainQualificationView::setData(const Value&) {
    DevilTrainData& data = DevilTrainCtrl::getInstance().getData();
    const auto rank = data.getMyRankNum();
    myRank->setString(rank && *rank > 0 ? std::to_string(*rank) : std::string("未上榜"));
    showTeams(data.getLevRankData(curIndex));
}

// Draws the given zone without storing it. The selector's callback sets curIndex first, so the
// next GUARDRANK_DATA redraw keeps to the same zone.
void DeviltrainQualificationView::changeComboxIndex(int64_t zone) {
    showTeams(DevilTrainCtrl::getInstance().getData().getLevRankData(zone));
}

void DeviltrainQualificationView::showTeams(const Value& teams) {
    if (teams.isTable() && teams.size() > 0) {
        scrollview->updateScrollData(teams, false, true);
        showMonkey(false);
    } else {
        // The empty table clears the rows of the previous guard or zone, which would otherwise
        // stay behind the picture.
        scrollview->updateScrollData(Value::table(), false, true);
        showMonkey(true);
    }
}

void DeviltrainQualificationView::showMonkey(bool show) {
    monkey->setVisible(show);
}

void DeviltrainQualificationView::setVisible(bool visible) {
    if (engine::isLive(root)) root->setVisible(visible);
}

// Runs once; later calls return at the flag. The flag is set before the teardown so that a
// callback set off by it finds the page already closed.
void DeviltrainQualificationView::DeleteMe() {
    if (deleted) return;
    deleted = true;
    // The exchange zeroes the handle, which is what the destructor tests.
    if (guard_rank_evt)
        services::GlobalEvent::getInstance().UnBind(std::exchange(guard_rank_evt, 0));
    if (tree) tree->DeleteMe();
    curIndex = 1;
    cur_treeItemI.reset();
    for (const auto& item : scrollview->getScrollItemList())
        if (auto* row = dynamic_cast<DeviltrainQualificationItem*>(item.get())) row->DeleteMe();
    if (engine::isLive(root)) root->removeFromParent();
}

}  // namespace game
