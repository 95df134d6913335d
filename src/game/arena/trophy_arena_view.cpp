/*
 * Draws the arena page from a TrophyArenaInfo and turns taps on it into controller requests.
 * setData hands the record to three setters: own figures, opponents placed by slot id, and reports
 * turned newest first. Nodes are looked up by name on every draw, and most lookups tolerate a
 * missing node by skipping that part. Touch handlers and delayed steps hold weak pointers or
 * copied values, so none of them keeps the page or its nodes alive; delayed report fills also
 * compare a serial, so that a newer list wins.
 */
#include "game/arena/trophy_arena_view.h"

#include <algorithm>
#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/resource_names.h"
#include "common/safe_call.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_loader.h"
#include "game/arena/arena_cs.h"
#include "game/arena/trophy_arena_ctrl.h"

namespace game {

namespace {

using engine::NodePtr;
using engine::UiLoader;
using engine::Value;
using TouchType = engine::Widget::TouchEventType;

constexpr double kBoxX = 745;
constexpr double kBoxY = 556;
constexpr double kContentWidth = 1006;
constexpr double kRowLeft = 2;
constexpr double kRowDelay = 0.1;
constexpr double kHeadWidth = 73;
constexpr double kHeadHeight = 74;
constexpr double kArenaViewPressScale = 1.1;
constexpr double kGuideDelay = 0.1;
const engine::Vec2 kTipsAt{820, 0};
constexpr double kTipsFont = 20;
constexpr double kTipsSeconds = 5;

// Gives null both when no node has the name and when the node is of another type, so one test at
// the caller covers both.
template <class T>
std::shared_ptr<T> find(const NodePtr& root, const char* name) {
    return std::dynamic_pointer_cast<T>(UiLoader::findChildByName(root, name));
}

void setText(const NodePtr& root, const char* name, const std::string& text) {
    if (auto t = find<engine::Text>(root, name)) t->setString(text);
}

// A widget's release handler, replacing the one bound before.
void onRelease(const NodePtr& node, std::function<void()> fn) {
    // A null node fails the cast too, which lets callers pass a lookup result straight in.
    const auto widget = std::dynamic_pointer_cast<engine::Widget>(node);
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([fn = std::move(fn)](engine::Widget*, TouchType type) {
        if (type == TouchType::ENDED) fn();
    });
}

}  // namespace

const char* TrophyArenaView::rulesText() {
    return "<div fontcolor=#FFE747>竞技场说明：\n</div>"
           "<div>1.每天<div fontcolor=#FFE747>0点</div>根据奖杯及等级获得声望奖励；<div "
           "fontcolor=#00FF00>(每天必须挑战5场才能上榜)</div>\n</div>"
           "<div>2.每次挑战获胜奖励<div fontcolor=#FFE747>5点</div>声望，失败奖励<div "
           "fontcolor=#FFE747>3点</div>声望；\n</div>"
           "<div>3.每次挑战成功额外有几率获得稀有物品奖励；\n</div>"
           "<div>4.声望可在商城中兑换道具；\n</div>"
           "<div>5.竞技场排行榜<div "
           "fontcolor=#FFE747>前50名</div>的玩家不显示头像、门派和奖杯数量；"
           "\n</div>";
}

std::shared_ptr<TrophyArenaView> TrophyArenaView::New(const NodePtr& parent,
                                                      std::optional<double> x,
                                                      std::optional<double> y) {
    auto self = std::make_shared<TrophyArenaView>();
    // build calls shared_from_this, which needs an owning shared_ptr to exist already; that is why
    // the layout is not made in the constructor.
    self->build(parent, x, y);
    return self;
}

void TrophyArenaView::build(const NodePtr& parent, std::optional<double> x,
                            std::optional<double> y) {
    view = arena_cs::create();
    root = view.root;
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(parent)) parent->addChild(root);
    // A position counts only when both coordinates are given; a single one is ignored.
    if (x && y) root->setPosition(*x, *y);
    box = TrophyArenaBox::create();
    box->setPosition(kBoxX, kBoxY);
    box->setTouchBox();
    root->addChild(box);
    // onBoxUpdate uses box without a null test, so it can run only after the box has been made.
    onBoxUpdate();
}

NodePtr TrophyArenaView::slot(int64_t id) const {
    const NodePtr band = UiLoader::findChildByName(root, "main_layout");
    // Ids start at 1. The range test also guards setEnemyData, which uses an id as an index into
    // its flags once this has returned a node.
    if (!band || id < 1 || id > arena_cs::kSlots) return nullptr;
    return band->getChildByName("hero_" + std::to_string(id));
}

void TrophyArenaView::setData(const TrophyArenaInfoPtr& record) {
    if (!record) return;
    // Fame is not part of the arena record; it comes from the role's own data and reads as 0 when
    // that has none.
    const int64_t fame = common::GameData::getInstance().getRoleVo()["arena_cent"].toInt(0);
    setSelfData(record->trophy, fame, record->times);
    setEnemyData(record->pk_show, record->index_state);
    setReportData(record->pk_record);
}

void TrophyArenaView::setSelfData(int64_t trophy, int64_t fame, int64_t times) {
    const NodePtr top = UiLoader::findChildByName(root, "top_node");
    if (!top) return;
    for (const char* hidden : {"shop_btn", "rank_btn"})
        if (auto b = UiLoader::findChildByName(top, hidden)) b->setVisible(false);
    // Bound again on every draw; onRelease replaces the earlier handler, so one tap still makes
    // one call.
    onRelease(UiLoader::findChildByName(top, "buzhen_btn"),
              [] { base::FeatureLinks::call("FormCtrl.openDefencePanel"); });
    onRelease(UiLoader::findChildByName(top, "refresh_btn"),
              [] { TrophyArenaCtrl::getInstance().send_11305(); });
    setText(top, "cup_val_txt", std::to_string(trophy));
    setText(top, "fame_val_txt", std::to_string(fame));
    setText(top, "challenge_val", std::to_string(times));
}

// Fills one slot, which must not be null. Masking changes only what is shown: the card keeps the
// real opponent id, so a masked opponent is challenged in the same way as an open one.
void TrophyArenaView::showOpponent(const NodePtr& slot, const TrophyOpponent& opponent,
                                   bool masked) {
    slot->setVisible(true);
    std::string head;
    if (masked) {
        head = common::PathTool::getHeadRes("secret");
        setText(slot, "lev_career", "神秘高手");
        setText(slot, "cup_num", "？？？？");
        setText(slot, "lev_career2", "");
    } else {
        // The server's srv_id only names a role; it never becomes part of a path unchecked.
        const std::string srv =
            common::checkOutsideResourceName(opponent.srv_id, "arena opponent srv_id").value_or("");
        head = common::PathTool::getHeadResPro(opponent.career, opponent.sex, srv, opponent.rid);
        setText(slot, "lev_career",
                opponent.name.empty() ? common::GameData::getCareerName(opponent.career)
                                      : opponent.name);
        setText(slot, "lev_career2", std::to_string(opponent.lev));
        setText(slot, "cup_num", std::to_string(opponent.trophy));
    }
    if (auto image = find<engine::ImageView>(slot, "hero_head")) {
        // Undoes the hiding done by clearSlot when a slot that was empty is offered again.
        image->setVisible(true);
        image->loadTexture(head);
        common::sizeImage(*image, {kHeadWidth, kHeadHeight}, common::SizedFill::Stretch);
    }
    const auto card = find<engine::Widget>(slot, "bg");
    if (!card) return;
    card->setTouchEnabled(true);
    // The id is copied because opponent refers to an element of the caller's list, which may be
    // replaced before the card is tapped.
    const int64_t id = opponent.id;
    // The card owns this listener, so a strong pointer to the card inside it would keep the card
    // alive for good.
    const std::weak_ptr<engine::Widget> weak = card;
    card->addTouchEventListener([weak, id](engine::Widget*, TouchType type) {
        const auto self = weak.lock();
        if (!self) return;
        // A finger moving on the card keeps it pressed; only a lift or a cancel lets it go.
        if (type == TouchType::MOVED) return;
        // Pressing scales the card to 1.1; lifting or cancelling brings it back to 1, but only the
        // lift sends the challenge.
        self->setScale(type == TouchType::BEGAN ? kArenaViewPressScale : 1);
        if (type == TouchType::ENDED) TrophyArenaCtrl::getInstance().send_11302(id);
    });
}

void TrophyArenaView::clearSlot(const NodePtr& slot) {
    if (!slot) return;
    // An opponent the server no longer offers can be neither seen nor challenged.
    setText(slot, "lev_career", "");
    setText(slot, "lev_career2", "");
    setText(slot, "cup_num", "");
    if (auto image = find<engine::ImageView>(slot, "hero_head")) image->setVisible(false);
    if (auto card = find<engine::Widget>(slot, "bg")) {
        card->setTouchEnabled(false);
        // Drops the handler that holds the former opponent's id. The scale is reset by hand next,
        // because a card cleared while pressed has no handler left to do it.
        card->addTouchEventListener(nullptr);
        card->setScale(1);
    }
}

void TrophyArenaView::setEnemyData(const std::vector<TrophyOpponent>& opponents,
                                   int64_t indexState) {
    // Indexed by slot id, so entry 0 is never used. If the opponents carry ids 1 and 3, those
    // flags are set and the loop below clears every other slot.
    std::vector<bool> named(arena_cs::kSlots + 1, false);
    for (const TrophyOpponent& opponent : opponents) {
        // An id outside the layout is logged and skipped without stopping the rest. When two
        // opponents share an id, the later one overwrites the earlier.
        const NodePtr at = slot(opponent.id);
        if (!at) {
            engine::logWarning("TrophyArenaView: opponent slot %lld has no place",
                               static_cast<long long>(opponent.id));
            continue;
        }
        showOpponent(at, opponent, indexState == 1);
        named[static_cast<size_t>(opponent.id)] = true;
    }
    for (int64_t id = 1; id <= arena_cs::kSlots; ++id)
        if (!named[static_cast<size_t>(id)]) clearSlot(slot(id));
    // The number of opponents serves as the slot id: five opponents pass slot 5 to the guide. An
    // empty list asks for slot 0, which is null, so the guide is not called.
    if (const NodePtr last = slot(static_cast<int64_t>(opponents.size()))) {
        const engine::NodeWeak weak = last;
        common::delayRun(last, kGuideDelay, [weak] {
            if (const NodePtr node = weak.lock())
                base::FeatureLinks::call("GuiderCtrl.judgeJoinArena", {Value::object(node)});
        });
    }
}

ArenaReportItemPtr TrophyArenaView::reportRow(size_t index, double contentHeight) {
    const auto list = find<engine::ScrollView>(root, "ScrollView_1");
    // Rows are created up to the wanted index and then kept for reuse; nothing here removes one.
    // Without the scroll view they still exist in report_list but have no parent.
    while (report_list.size() <= index) {
        auto row = ArenaReportItem::create();
        row->setName("report_" + std::to_string(report_list.size() + 1));
        if (list) list->addChild(row);
        report_list.push_back(row);
    }
    const ArenaReportItemPtr& row = report_list[index];
    // Rows hang from the top of the content, one step apart.
    row->setPosition(
        kRowLeft + ArenaReportItem::WIDTH / 2,
        contentHeight - static_cast<double>(index) * kReportStep - row->getContentSize().height);
    return row;
}

void TrophyArenaView::setReportData(const std::vector<TrophyReport>& reports) {
    // Taken before any fill is scheduled, so every fill of this call carries the same number and
    // the fills of earlier calls no longer match.
    const uint64_t serial = ++reportSerial_;
    // pk_record runs oldest first, while row 0 at the top must show the latest report.
    std::vector<TrophyReport> newest(reports.rbegin(), reports.rend());
    if (const NodePtr tips = UiLoader::findChildByName(root, "arena_desc_btn")) {
        onRelease(tips, [] {
            common::CommonTipsManager::getInstance().showCommonTipsII(rulesText(), kTipsAt,
                                                                      kTipsFont, kTipsSeconds);
        });
    }
    // One report still gives 4 rows, three of them blank; seven reports give 7 rows and a content
    // seven steps high.
    const size_t rows = std::max<size_t>(kMinReportRows, newest.size());
    const double height = static_cast<double>(rows) * kReportStep;
    if (const auto list = find<engine::ScrollView>(root, "ScrollView_1"))
        list->setInnerContainerSize({kContentWidth, height});
    // Also walks rows left from a longer list: after 7 rows, a list of 2 reports needs 4, so rows
    // 4 to 6 are hidden and emptied.
    for (size_t i = 0; i < std::max(rows, report_list.size()); ++i) {
        const ArenaReportItemPtr row = reportRow(i, height);
        // A row left from a longer list would hang below the shorter content: it goes away
        // until a list reaches it again.
        row->setVisible(i < rows);
        if (i >= newest.size()) {
            row->setData(Value(), nullptr);
            // A row's place depends on its content height at that moment, so it is worked out
            // again after setData.
            reportRow(i, height);
            continue;
        }
        const std::weak_ptr<TrophyArenaView> weak = weak_from_this();
        const std::weak_ptr<ArenaReportItem> weakRow = row;
        // Row 0 fills after 0.1 s, row 3 after 0.4 s. The report is captured by value because
        // newest is gone by then.
        common::delayRun(row, kRowDelay * static_cast<double>(i + 1),
                         [weak, weakRow, serial, report = newest[i], i, height] {
                             const auto self = weak.lock();
                             const auto at = weakRow.lock();
                             // If a second list arrives 0.2 s after the first, the first list's
                             // pending fills find a higher serial and stop. Otherwise they would
                             // write old reports over new ones and place rows by an outdated
                             // height.
                             if (!self || !at || serial != self->reportSerial_) return;
                             at->setData(Value(), &report);
                             self->reportRow(i, height);
                         });
    }
}

void TrophyArenaView::onBoxUpdate() {
    box->onDataUpdate();
}

}  // namespace game
