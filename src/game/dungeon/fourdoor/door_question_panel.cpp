/*
 * Shows a question beside the scene with an NPC figure and up to four answers, and serves two
 * sources: "smz", the four-door quiz, and "couple". loadCallback builds the nodes once at
 * provisional places; onUpdate fills them from the controller's record, deals the options and ends
 * in adjustPos, which sizes the panel to the visible answers. A tap goes through onBtnTouch, which
 * sends it along the source's own route and marks the buttons. The letter and digit helpers at the
 * top are free functions, and the centred answer view uses them too.
 */
#include "game/dungeon/fourdoor/door_question_panel.h"

#include <algorithm>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/base_role.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/answer_btn.h"
#include "game/answer_deal.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/mission/mission_ctrl.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

constexpr double kTopOffset = 100;
constexpr double kSpeechW = 391;
constexpr double kSpeechH = 143;
constexpr double kSpeechTop = 40;
constexpr double kListW = 460;
constexpr double kBtnX = 210;
constexpr double kFigureHide = 0.1;
constexpr std::array<const char*, 4> kLetters{"a", "b", "c", "d"};
constexpr double kFrameInset = 10;
constexpr double kEdgeHeight = 12;
// The list's frame reaches this far under the list's foot.
constexpr double kFrameFoot = 5;
// The order is the rule for the corners array: an odd index is on the right, an index of 2 or more
// at the foot. loadCallback mirrors by it and adjustPos places by it.
constexpr std::array<const char*, 4> kCornerNames{"corner_tl", "corner_tr", "corner_bl",
                                                  "corner_br"};

// Gives 1 for "a" up to 4 for "d", and 0 for anything else, which the "smz" path takes as no such
// option.
int64_t numberOf(const std::string& letter) {
    for (size_t i = 0; i < kLetters.size(); ++i)
        if (letter == kLetters[i]) return static_cast<int64_t>(i + 1);
    return 0;
}

}  // namespace

// Takes exactly one character from '1' to '4': "3" gives "c", while "0", "10" and an empty text
// give nothing. Callers then leave the buttons unmarked.
std::optional<std::string> answerLetter(const std::optional<std::string>& digit) {
    if (!digit || digit->size() != 1 || (*digit)[0] < '1' || (*digit)[0] > '4') return std::nullopt;
    return std::string(kLetters[static_cast<size_t>((*digit)[0] - '1')]);
}

// The answer may arrive as text or as a number, so 3 and "3" both come out as "3". A missing
// answer stays distinct from any value.
std::optional<std::string> answerDigit(const Value& record) {
    const Value answer = record["answer"];
    if (answer.isNil()) return std::nullopt;
    return answer.isText() ? answer.toText() : std::to_string(answer.toInt(0));
}

DoorQuestionPanel::DoorQuestionPanel(DungeonCtrl& c) : ctrl(c), rng(std::random_device{}()) {
    close_mode = base::CloseMode::CLOSE_DESTROY;
    control_mode = false;
}

void DoorQuestionPanel::open() {
    // Fired ahead of BaseView::open; in the other order this panel would already be opening when
    // the request to close other views goes out.
    services::GlobalEvent::getInstance().Fire(base::BaseView::CLOSE_OTHER_VIEW);
    BaseView::open();
}

void DoorQuestionPanel::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto root = engine::Layout::create();
    root->setName("DoorQuestionPanel");
    root->setContentSize(g.SCREEN_WIDTH, g.SCREEN_HEIGHT);
    root->setScale(g.SCALE_RATE);
    // Touches go on to the scene; only the "couple" quiz closes on one outside the panel.
    root->setTouchEnabled(true);
    root->setSwallowTouches(false);
    // The root is kept by the view, so its handler holds the view weakly to avoid a circle of
    // owners.
    const std::weak_ptr<DoorQuestionPanel> weak = weak_from_this();
    root->addTouchEventListener([weak](engine::Widget* w, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED || !w) return;
        if (const auto s = weak.lock()) s->onRootTouched(w->getTouchEndPosition());
    });
    root_wnd = root;
}

void DoorQuestionPanel::loadCallback() {
    const auto& g = common::GlobalConstants::getInstance();
    // The root stands scaled about the screen's middle: the container's top stands 100 times the
    // scale under the screen's top, its right edge at the screen's.
    const double scale = g.SCALE_RATE > 0 ? g.SCALE_RATE : 1;
    // For a height of 720 and a scale of 0.8 this gives 360 + (360 - 80) / 0.8 = 710, which the
    // root's scaling brings to 640 on screen, 80 under the top.
    const double top = g.SCREEN_HEIGHT / 2 + (g.SCREEN_HEIGHT / 2 - kTopOffset * scale) / scale;
    // Anchored at its top right, so when adjustPos changes the height the panel grows downwards
    // and its top stays put.
    container = common::createLayout(root_wnd, g.SCREEN_WIDTH, top,
                                     engine::Size{kWidth, default_height}, 1.0, 1.0, true);
    container->setName("container");
    container->setSwallowTouches(true);
    container->setBackGroundImageScale9Enabled(true);
    container->setBackGroundImage(PathTool::getBgRes("bg_67"));
    // Anchored at the middle of its top edge: adjustPos moves that edge and then sets the height
    // to reach the foot.
    list_frame = common::createSizedImage(container, PathTool::getBgRes("bg_answer_frame"),
                                          {kWidth - 2 * kFrameInset, default_bottom}, kWidth / 2,
                                          default_height - default_top, {0.5, 1});
    list_frame->setName("list_frame");
    for (size_t i = 0; i < edges.size(); ++i) {
        edges[i] = common::createSizedImage(container, PathTool::getBgRes("bg_jianbian_edge"),
                                            {kWidth, kEdgeHeight}, kWidth / 2, 0, {0.5, 1});
        edges[i]->setName(i == 0 ? "edge_top" : "edge_foot");
        // The foot's gradient, turned over about its top, fades the other way.
        if (i == 1) edges[i]->setScaleY(-1);
    }
    // Each ornament is anchored at its own top left: mirrored to face inwards, that point lands
    // on its corner and the picture stays inside the container.
    for (size_t i = 0; i < corners.size(); ++i) {
        auto corner = common::createSprite(PathTool::getCommonRes("zhuangshi"), 0, 0, container,
                                           engine::Vec2{0, 1}, {}, 3);
        corner->setScaleX(i % 2 == 1 ? -1 : 1);
        corner->setScaleY(i >= 2 ? -1 : 1);
        corner->setName(kCornerNames[i]);
        corners[i] = corner;
    }
    speech = common::createLayout(container, kWidth / 2, default_height - kSpeechTop,
                                  engine::Size{kSpeechW, kSpeechH}, 0.5, 1.0);
    speech->setName("speech");
    question = common::createRichLabel(18, 226, {0, 1}, {135, kSpeechH - 15}, 0, 0, 253);
    question->setName("question");
    speech->addChild(question);
    list = common::createLayout(container, (kWidth - kListW) / 2, 35,
                                engine::Size{kListW, default_bottom});
    list->setName("answer_list");
    list->setClippingEnabled(true);
    const std::weak_ptr<DoorQuestionPanel> weak = weak_from_this();
    for (int i = 0; i < 4; ++i) {
        auto btn = AnswerBtn::create({kBtnW, kBtnH});
        btn->setName("answer" + std::to_string(i + 1));
        // The button stores this callback, so a strong pointer to itself would keep it alive for
        // good.
        const std::weak_ptr<AnswerBtn> weakBtn = btn;
        btn->addCallBack([weak, weakBtn](const std::string& letter) {
            const auto s = weak.lock();
            const auto b = weakBtn.lock();
            if (s && b) s->onBtnTouch(letter, b);
        });
        list->addChild(btn);
        btn_list.push_back(btn);
    }
}

void DoorQuestionPanel::closeCallback() {
    cur_answer.reset();
    // Forgotten along with the figure: otherwise updateNpcSpine would take the same resource for
    // one already shown and make no new figure.
    npc_res_id.clear();
    selectBtn.reset();
    figure.reset();
    btn_list.clear();
    question.reset();
    speech.reset();
    list.reset();
    list_frame.reset();
    edges = {};
    corners = {};
    // An empty container is what onUpdate, adjustPos and onRootTouched test for, so after closing
    // they return at once.
    container.reset();
}

engine::NodePtr DoorQuestionPanel::getActionNode() const {
    return engine::isLive(container) ? container : nullptr;
}

void DoorQuestionPanel::onUpdate() {
    if (!container) return;
    const DungeonData& data = ctrl.getData();
    const Value& record = data.getQuestion();
    if (!record.isTable()) {
        // Without a question the right answer is forgotten, but the texts and buttons keep their
        // last state; the figure and the layout are still brought up to date.
        cur_answer.reset();
    } else {
        question->setString(record["content"].toText(""));
        cur_answer = answerDigit(record);
        // Dealt anew on each update, so a repeated update of the same question can change the
        // order of the buttons. Letter and text travel together, which keeps the answers right.
        const auto letters = dealAnswerLetters(rng);
        for (size_t i = 0; i < btn_list.size(); ++i) {
            const std::string text = record[letters[i]].toText("");
            btn_list[i]->setAnswerData(letters[i], text);
            // An option without text is hidden, and adjustPos closes the gap it would leave.
            btn_list[i]->setVisible(!text.empty());
        }
    }
    if (const auto npc = data.getQuestionNpc()) {
        const Value found = FeatureLinks::call("SceneModel.getNpcByBid", {Value(*npc)});
        const Value vo = found["vo"];
        if (vo.isTable()) {
            // "res_id" comes first and "res" stands in when it is missing; with neither, the
            // present figure stays.
            const Value res = vo["res_id"].isNil() ? vo["res"] : vo["res_id"];
            if (!res.isNil())
                updateNpcSpine(res.isText() ? res.toText() : std::to_string(res.toInt(0)));
        }
    }
    // Comes last because the layout counts the buttons made visible above.
    adjustPos();
}

void DoorQuestionPanel::updateNpcSpine(const std::string& resource) {
    // The same resource again keeps the present figure, so updates do not restart its animation.
    if (!speech || resource == npc_res_id) return;
    if (figure) figure->removeFromParent();
    npc_res_id = resource;
    figure = common::BaseRole::create(resource);
    figure->setName("npc_figure");
    figure->setAnimation(0, "stand", true);
    // Hidden until the delayed step has read its size and placed it, so it is not seen at a wrong
    // spot.
    figure->setVisible(false);
    speech->addChild(figure);
    // The delayed step may find the figure already replaced or closed; the weak pointer lets it
    // end quietly.
    const std::weak_ptr<common::BaseRole> weak = figure;
    common::delayRun(figure, kFigureHide, [weak] {
        const auto f = weak.lock();
        if (!f) return;
        const engine::Size box = f->getContentSize();
        // Up to 125 wide the figure stands at 62.5, the middle of its space. A wider one moves
        // left: 165 gives 82.5 - 40 = 42.5, so a figure placed by its middle keeps its right edge
        // at 125, short of the question text at 135.
        const double x = box.width <= 125 ? 62.5 : box.width / 2 - (box.width - 125);
        f->setPosition(x, box.height < 120 ? 30 : 20);
        f->setVisible(true);
    });
}

// Lays out the panel from the number of visible answers. Heights are worked out first, then every
// part is placed again, because positions count from the container's foot while the design hangs
// from its top.
void DoorQuestionPanel::adjustPos() {
    if (!container) return;
    std::vector<std::shared_ptr<AnswerBtn>> shown;
    for (const auto& b : btn_list)
        if (b->isVisible()) shown.push_back(b);
    const auto n = static_cast<double>(shown.size());
    // Four rows stand slightly closer: 4 x 62 = 248 against 3 x 64 = 192. The inner height is 4
    // less, 244 and 188, and 0 with no rows.
    const double step = shown.size() >= 4 ? 62 : 64;
    const double total = n * step;
    // The scrolling inner height the rows take.
    list_inner = total > 0 ? total - 4 : 0;
    const double visible = total < default_bottom ? default_bottom : std::min(total, 282.0);
    // The panel grows when the list needs more room but does not shrink below its default height.
    max_height = std::max(default_top + visible + 20, default_height);
    // The first visible answer goes on top: with three rows the offsets are 128, 64 and 0, each
    // plus half a button.
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->setPosition(kBtnX, (n - static_cast<double>(i + 1)) * step + kBtnH / 2);
    list->setContentSize(kListW, visible);
    const double listY = shown.size() >= 4 ? 14 : 35;
    list->setPositionY(listY);
    container->setContentSize(kWidth, max_height);
    speech->setPositionY(max_height - kSpeechTop);
    // The list's frame hangs from 190 under the top down past the list's foot.
    const double frameTop = max_height - default_top;
    list_frame->setPositionY(frameTop);
    // The picture hangs from its top, so this height puts its lower edge 5 under the list: at 9
    // when the list starts at 14, at 30 when it starts at 35.
    common::sizeImage(*list_frame, {kWidth - 2 * kFrameInset, frameTop - listY + kFrameFoot});
    edges[0]->setPositionY(max_height);
    edges[1]->setPositionY(0);
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i]->setPosition(i % 2 == 1 ? kWidth : 0, i >= 2 ? 0 : max_height);
}

// The source decides the route. "smz" sends the letter and marks the tapped button from the
// record's answer; "couple" sends the option's number, so "b" goes out as 2, and takes its marks
// from MissionCtrl. A question from elsewhere ignores the tap.
void DoorQuestionPanel::onBtnTouch(const std::string& letter,
                                   const std::shared_ptr<AnswerBtn>& button) {
    const DungeonData& data = ctrl.getData();
    const std::string& from = data.getQuestionFrom();
    if (from == "smz") {
        // Marked only when the answer went out: a mark for an answer the server never got
        // would tell the player something that did not happen.
        if (!data.getQuestionNpc() || !data.getQuestionId() || numberOf(letter) == 0) {
            engine::logError(
                "door question: answer %s not sent: no question asked or no such option",
                letter.c_str());
            return;
        }
        ctrl.send13066(letter);
        showBtnAnswer(button);
    } else if (from == "couple") {
        // Set before showAnswer, which finds the player's own button by it.
        selectBtn = button;
        MissionCtrl::getInstance().send12451(1, numberOf(letter));
        showAnswer();
    }
}

// Marks the tapped button alone, right or wrong; the others do not reveal the answer. If the right
// answer is unknown or the button has no letter, nothing changes.
void DoorQuestionPanel::showBtnAnswer(const std::shared_ptr<AnswerBtn>& button) {
    const auto right = answerLetter(cur_answer);
    if (!right || !button->getCurChar()) return;
    const bool ok = *button->getCurChar() == *right;
    button->showState(ok, ok);
}

// Marks for the "couple" quiz, in two cases. When isCorrectMyself holds, the button with the
// getCorrectFirst letter is shown as right; otherwise the tapped button is judged against
// getCorrectAnswer. The remaining buttons are cleared in both.
void DoorQuestionPanel::showAnswer() {
    // Missing, empty or non-text values count as no answer, and the marks are then left as they
    // are.
    const auto text = [](const Value& v) -> std::optional<std::string> {
        if (v.isText() && !v.toText().empty()) return v.toText();
        return std::nullopt;
    };
    if (FeatureLinks::call("MissionCtrl.isCorrectMyself").truthy()) {
        const auto first = text(FeatureLinks::call("MissionCtrl.getCorrectFirst"));
        if (!first) return;
        for (const auto& b : btn_list)
            if (b->getCurChar() == first)
                b->showState(true);
            else
                b->clearState();
        return;
    }
    const auto correct = text(FeatureLinks::call("MissionCtrl.getCorrectAnswer"));
    if (!correct) return;
    for (const auto& b : btn_list)
        if (b == selectBtn)
            b->showState(b->getCurChar() == correct);
        else
            b->clearState();
}

void DoorQuestionPanel::onRootTouched(const engine::Vec2& at) {
    if (ctrl.getData().getQuestionFrom() != "couple" || !container) return;
    // Brought into the container's own space, so the root's scale is already taken out and the
    // point can be compared with the plain content size. A touch exactly on the border counts as
    // inside.
    const engine::Vec2 local = container->convertToNodeSpace(at);
    const engine::Size size = container->getContentSize();
    if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return;
    close();
}

}  // namespace game
