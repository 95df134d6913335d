/*
 * Builds the link window's main page, its face pages and its phrase editor. The phrase list
 * belongs to RefCtrl, and its last entry is the label that opens the editor, so the main page and
 * the editor both treat that entry apart. Pages create their cells in delayed steps bound to the
 * page's life, and report a chosen phrase or face through global events. Saving in the editor
 * appends the label again, hands the list to RefCtrl, stores it and announces the change, in that
 * order.
 */
#include "game/chat/ref/ref_pages.h"

#include <iterator>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/save_local_data.h"
#include "common/spine_pool.h"
#include "common/toasts.h"
#include "config/chat_face_tables.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/text_field.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_events.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/ref/ref_view_consts.h"

namespace game {

namespace {

using engine::Value;
using services::GlobalEvent;
using TouchType = engine::Widget::TouchEventType;

using ref_view::kFrame;
// The message in onFaceTouched spells this number out, so change both together.
constexpr int64_t kFaceLimit = 5;
// A saved list ends with the editor's label the built-in list ends with.
constexpr const char* kEditorEntry = std::end(ChatConst::Greeting)[-1];

using common::module_helpers::palette;

void title(const engine::NodePtr& parent, const std::string& text, double x, double y,
           engine::Color4B color, double size) {
    auto label = common::createLabel(size, color, {}, x, y, text, parent, 2, {0.5, 0.5});
    const double half = label->getContentSize().width / 2;
    // The ornaments sit 20 beyond the text's ends: a title 140 wide at x = 319 puts them at 229
    // and 409. They are children of parent itself, so they cannot be removed as a group.
    auto left = common::createImage(parent, common::PathTool::getCommonRes("zhuangshi"),
                                    x - half - 20, y - 2);
    left->setScaleX(-1);
    common::createImage(parent, common::PathTool::getCommonRes("zhuangshi"), x + half + 20, y - 2);
}

struct LinkType {
    // Used for the node name link_<name> and as the page name given to openView; "redpacket" is
    // compared by value in makeLinkButton.
    const char* name;
    const char* image;
    bool frame;  // a sprite frame, else a common image
    const char* label;
};
// The position in this table decides the button's place, five to a row.
constexpr LinkType kLinkTypes[] = {
    {"partner", "hero.png", true, "伙伴"},   {"goods", "bag.png", true, "背包"},
    {"mission", "mission", false, "任务"},   {"redpacket", "redpacket", false, "红包"},
    {"rune", "rune", false, "星魂"},         {"mingge", "mingge", false, "命格"},
    {"artifact", "artifact", false, "仙器"}, {"fatestone", "fatestone", false, "晶石"},
};

}  // namespace

// ---------------------------------------------------------------- phrase cell

RefWordUI::RefWordUI(bool isEditorEntry) {
    root_ = engine::Button::create(common::PathTool::getBgRes("bg_9"),
                                   common::PathTool::getBgRes("bg_9_1"));
    root_->setScale9Enabled(true);
    root_->setContentSize(275, 45);
    root_->setTouchEnabled(false);  // until it gets its callback
    root_->setName("word");
    // Centred in the 275 by 45 button. The editor entry differs from a phrase by its colour alone.
    label_ = common::createLabel(20, palette(isEditorEntry ? 182 : 5), {}, 137.5, 22.5,
                                 std::string(), root_, 2, {0.5, 0.5});
}

void RefWordUI::setWords(const std::string& text) {
    // Kept beside the label so that the touch callback can send the current text, even after the
    // phrase was replaced.
    words_ = text;
    label_->setString(text);
}

void RefWordUI::addCallBack(std::function<void()> fn) {
    root_->setTouchEnabled(true);
    root_->addTouchEventListener(
        common::bindAlive(this, [fn](RefWordUI& self, engine::Widget*, TouchType t) {
            // Every event other than the start of the press sets the scale back to 1, a cancelled
            // touch included.
            const double scale = t == TouchType::BEGAN ? 1.08 : 1;
            self.root_->setScale(scale);
            // The text keeps its font size's own scale under the press.
            self.label_->setScale(scale * self.label_->getConstScale());
            // Comes last, so the button is already back at its normal size when the action runs.
            if (t == TouchType::ENDED) fn();
        }));
}

// ---------------------------------------------------------------- main page

std::shared_ptr<RefMainUI> RefMainUI::New() {
    auto page = std::make_shared<RefMainUI>();
    const Value list = RefCtrl::getInstance().getGreeting();
    // The length is fixed here, so each delayed makeWord agrees on which index is the editor
    // entry.
    const int64_t n = list.size();
    // Phrases and link buttons are spread over the same delays, side by side: the first of each
    // appears after one kFrame, the second of each after two.
    for (int64_t i = 1; i <= n; ++i)
        common::delayRun(page->root_, kFrame * static_cast<double>(i),
                         common::bindAlive(page, [i, n](RefMainUI& self) { self.makeWord(i, n); }));
    for (size_t i = 0; i < std::size(kLinkTypes); ++i)
        common::delayRun(page->root_, kFrame * static_cast<double>(i + 1),
                         common::bindAlive(page, [i](RefMainUI& self) { self.makeLinkButton(i); }));
    return page;
}

RefMainUI::RefMainUI() {
    root_ = engine::Layout::create();
    root_->setName("ref_main");
    title(root_, "点击选择常用语", 319, 320, {142, 177, 202, 255}, 22);
    title(root_, "点击选择链接类型", 957, 320, {142, 177, 202, 255}, 22);
}

void RefMainUI::makeWord(int64_t index, int64_t count) {
    // The last entry of the list is the editor's label and not a phrase.
    const bool editor = index == count;
    auto cell = std::make_shared<RefWordUI>(editor);
    const Value list = RefCtrl::getInstance().getGreeting();
    cell->setWords(list[index].toText());
    // Two columns, filled row by row: index 1 lies at (173, 237), index 2 at (467, 237) and index
    // 4 at (467, 184).
    const int64_t row = (index - 1) / 2;
    cell->root()->setPosition((index - 1) % 2 == 0 ? 173 : 467,
                              290 - 53 * static_cast<double>(row + 1));
    root_->addChild(cell->root());
    if (editor) {
        cell->root()->setName("word_editor");
        cell->addCallBack([] { RefCtrl::getInstance().openEditUI(true); });
        // Kept out of words_, so updateGreeting does not write a phrase over it.
        editorEntry_ = std::move(cell);
        return;
    }
    cell->root()->setName("word_" + std::to_string(index));
    // The cell runs its callback from its own touch, so it is alive then.
    cell->addCallBack([weak = std::weak_ptr<RefWordUI>(cell)] {
        if (const auto word = weak.lock())
            GlobalEvent::getInstance().Fire(EventId::CHAT_SELECT_WORD, {Value(word->words())});
    });
    // Cells arrive in the order of their delays, so words_[i] holds phrase i + 1; updateGreeting
    // depends on that.
    words_.push_back(std::move(cell));
}

void RefMainUI::makeLinkButton(size_t index) {
    const LinkType& type = kLinkTypes[index];
    // Index 6 falls in the second column of the second row, at x = 652 + 115 = 767 and y = 220 -
    // 120 = 100.
    const double x = 652 + 115 * static_cast<double>(index % 5);
    const double y = 220 - 120 * static_cast<double>(index / 5);
    const std::string image =
        type.frame ? std::string(type.image) : common::PathTool::getCommonRes(type.image);
    auto button = common::createImage(root_, image, x, y, {0.5, 0.5}, type.frame);
    button->setName(std::string("link_") + type.name);
    button->setTouchEnabled(true);
    common::createLabel(23, palette(301), palette(305), x, y - 55, std::string(type.label), root_,
                        2, {0.5, 0.5});
    const std::string name = type.name;
    common::handleTouchEnded(button, [name](engine::Widget*) {
        // The red packet has a panel of its own, so this window closes instead of changing its
        // page.
        if (name == "redpacket") {
            base::FeatureLinks::call("RedpacketCtrl.openSelectPanel", {Value(true)});
            RefCtrl::getInstance().closeView();
        } else {
            // The page keeps the name of the input that opened the window.
            RefCtrl& ref = RefCtrl::getInstance();
            ref.openView(ref.getFrom(), Value(name));
        }
    });
}

void RefMainUI::updateGreeting() {
    const Value list = RefCtrl::getInstance().getGreeting();
    // Refills the cells in place; the list counts from 1 and the vector from 0. A cell not built
    // yet reads the current list when its turn comes.
    for (size_t i = 0; i < words_.size(); ++i)
        words_[i]->setWords(list[static_cast<int64_t>(i) + 1].toText());
}

void RefMainUI::sendHandle() {
    // The page holds no choice of its own; the event names just the input to send.
    GlobalEvent::getInstance().Fire(EventId::CHAT_QUICK_SEND,
                                    {Value(RefCtrl::getInstance().getFrom())});
}

// ---------------------------------------------------------------- faces

RefFacesUI::RefFacesUI(int kind) {
    root_ = engine::ImageView::create(common::PathTool::getBgRes("bg_56"));
    common::sizeImage(*root_, {1251, 270});
    root_->setAnchorPoint(0, 0);
    root_->setTouchEnabled(true);
    root_->setName(kind == 1 ? "ref_faces" : "ref_faces_vip");
    // Kind 1 takes the faces up to kChatFaceFirstPage, other kinds the rest. If the first page
    // held 20 of 35 faces, they would show 1 to 20 and 21 to 35. With no faces left over, last_ is
    // below first_ and New creates none.
    first_ = kind == 1 ? 1 : config::kChatFaceFirstPage + 1;
    last_ = kind == 1 ? std::min(config::kChatFaceFirstPage, config::chatFaceCount())
                      : config::chatFaceCount();
}

std::shared_ptr<RefFacesUI> RefFacesUI::New(int kind) {
    auto page = std::make_shared<RefFacesUI>(kind);
    for (int64_t face = page->first_; face <= page->last_; ++face) {
        // Counts from 1 on either page, so the second page also starts at the top left and without
        // a longer delay.
        const int64_t slot = face - page->first_ + 1;
        common::delayRun(
            page->root_, 2 * kFrame * static_cast<double>(slot),
            common::bindAlive(page, [face, slot](RefFacesUI& self) { self.makeFace(face, slot); }));
    }
    return page;
}

void RefFacesUI::makeFace(int64_t face, int64_t slot) {
    const std::string file = config::chatFaceFile(face);
    // Nine to a row: slot 1 lies at (98, 230), slot 10 at (98, 143) and slot 11 at (228, 143).
    const double x = 98 + 130 * static_cast<double>((slot - 1) % 9);
    const double y = 230 - 87 * static_cast<double>((slot - 1) / 9);
    auto spine = common::createSpineByName(file, file);
    spine->setPosition(x, y);
    root_->addChild(spine);
    const config::FaceSize size = config::chatFaceSpineSize(file);
    // The touch goes to a separate area around the animation, 11 larger on each side and centred
    // on the same point.
    auto area = engine::Layout::create();
    // Face 12 becomes "#12", which serves as the node's name and as the text sent to the input.
    const std::string name = "#" + std::to_string(face);
    area->setName(name);
    area->setContentSize(static_cast<double>(size.width) + 22,
                         static_cast<double>(size.height) + 22);
    area->setAnchorPoint(0.5, 0.5);
    area->setPosition(x, y);
    root_->addChild(area);
    // The area accepts touches 0.1 s after it appears; the weak pointer covers a page closed
    // before that.
    common::delayRun(area, 0.1, [weak = std::weak_ptr<engine::Layout>(area)] {
        if (auto a = weak.lock()) a->setTouchEnabled(true);
    });
    common::handleTouchEnded(
        area, common::bindAlive(this, [name](RefFacesUI& self) { self.onFaceTouched(name); }));
}

void RefFacesUI::onFaceTouched(const std::string& faceText) {
    const std::string from = RefCtrl::getInstance().getFrom();
    // The circle input counts its faces itself; for other inputs the chat's own count is used.
    const int64_t count = from == "circle"
                              ? base::FeatureLinks::call("CircleCtrl.getFaceNum").toInt(0)
                              : ChatCtrl::getInstance().getTextInputFace();
    // With four faces in the text a fifth still goes through; with five the touch ends in the
    // message and no event is fired.
    if (count >= kFaceLimit) {
        common::message(std::string("发言中不能超过5个表情"));
        return;
    }
    GlobalEvent::getInstance().Fire(EventId::CHAT_SELECT_FACE, {Value(faceText), Value(from)});
}

void RefFacesUI::sendHandle() {
    GlobalEvent::getInstance().Fire(EventId::CHAT_QUICK_SEND,
                                    {Value(RefCtrl::getInstance().getFrom())});
}

// ---------------------------------------------------------------- phrase editor

RefEditUI::RefEditUI(RefView& owner) : window(owner) {
    root_ = engine::Layout::create();
    root_->setName("ref_edit");
    root_->setContentSize(common::GlobalConstants::getInstance().SCREEN_WIDTH, 266);
}

void RefEditUI::open() {
    open_ = true;
    // The frame is built once and kept, while the fields are refilled on each opening, so text
    // that was typed but not saved is replaced by the current list.
    if (!built_) build();
    buildFields();
}

void RefEditUI::close() {
    open_ = false;
    // Only detaches the panel; root_ keeps the nodes for the next opening.
    root_->removeFromParent();
}

void RefEditUI::build() {
    built_ = true;
    const double width = common::GlobalConstants::getInstance().SCREEN_WIDTH;
    // Background and inner frame are added first, so the buttons and fields lie above them.
    auto bg = engine::ImageView::create(common::PathTool::getBgRes("bg_13"));
    common::sizeImage(*bg, {width, 266});
    bg->setAnchorPoint(0, 0);
    bg->setTouchEnabled(true);
    root_->addChild(bg);
    auto inner = common::createScale9Sprite(common::PathTool::getBgRes("bg_56"), 14, 10);
    inner->setContentSize(1252, 175);
    inner->setAnchorPoint(0, 0);
    root_->addChild(inner);
    title(root_, "点击编辑常用语", width / 2, 240, palette(159), 20);

    auto reset = common::createButton(root_, "默认", width - 340, 230, engine::Size{144, 56},
                                      common::PathTool::getBtnRes("btn2"), 24, palette(5));
    reset->getRoot()->setName("default_btn");
    reset->addTouchEventListener(
        common::bindAlive(this, [](RefEditUI& self, engine::Button*, TouchType t) {
            if (t == TouchType::ENDED) self.onDefault();
        }));
    // The centres of the two buttons are 160 apart and each is 144 wide, which leaves a gap of 16.
    auto save = common::createButton(root_, "保存", width - 180, 230, engine::Size{144, 56},
                                     common::PathTool::getBtnRes("btn1"), 24,
                                     engine::Color4B{125, 67, 4, 255});
    save->getRoot()->setName("save_btn");
    save->addTouchEventListener(
        common::bindAlive(this, [](RefEditUI& self, engine::Button*, TouchType t) {
            if (t == TouchType::ENDED) self.onSave();
        }));
    auto closeBtn =
        common::createImage(root_, common::PathTool::getCommonRes("close3"), width - 40, 240);
    closeBtn->setName("close_btn");
    closeBtn->setTouchEnabled(true);
    // Closing goes through the window and not straight to close().
    common::handleTouchEnded(
        closeBtn, common::bindAlive(this, [](RefEditUI& self) { self.window.openEditUI(false); }));
}

void RefEditUI::buildFields() {
    const Value list = RefCtrl::getInstance().getGreeting();
    // Leaves out the editor's label at the end; the lower bound keeps an empty list from giving
    // -1.
    const int64_t count = std::max<int64_t>(0, list.size() - 1);
    for (int64_t i = 0; i < count; ++i) {
        // Fields from an earlier opening are reused, and new ones are added when the list has more
        // phrases than fields.
        if (static_cast<size_t>(i) >= fields_.size()) {
            // Four to a row: i = 5 gives x = 50 + 290 = 340 and y = 162 - 58 = 104.
            const double x = 50 + 290 * static_cast<double>(i % 4);
            const double y = 162 - 58 * static_cast<double>(i / 4);
            auto back = common::createScale9Sprite(common::PathTool::getBgRes("bg_9"), x, y);
            back->setContentSize(275, 46);
            back->setAnchorPoint(0, 0.5);
            root_->addChild(back);
            auto field = common::CustomTextField::create(20);
            field->setName("field_" + std::to_string(i + 1));
            field->setSize({275, 46});
            field->setAnchorPoint(0, 0.5);
            field->setPosition(x, y);
            field->getTextField()->setPlaceHolder("请输出信息");
            field->getTextField()->setColor(
                config::ConfigColor::color3(5).value_or(engine::Color3B{255, 255, 255}));
            root_->addChild(field);
            fields_.push_back(field);
        }
        fields_[static_cast<size_t>(i)]->getTextField()->setString(list[i + 1].toText());
    }
}

void RefEditUI::onDefault() {
    // Only the fields change here; the list is replaced when the player saves. A field beyond the
    // built-in phrases keeps its text.
    for (size_t i = 0; i < fields_.size(); ++i)
        if (i < std::size(ChatConst::Greeting))
            fields_[i]->getTextField()->setString(ChatConst::Greeting[i]);
}

void RefEditUI::onSave() {
    Value list = Value::table();
    for (size_t i = 0; i < fields_.size(); ++i) {
        const auto& text = fields_[i]->getTextField();
        std::string phrase = text->getString();
        // An emptied field falls back to the built-in phrase of the same position and shows it;
        // beyond the built-in phrases it stays empty.
        if (phrase.empty() && i < std::size(ChatConst::Greeting)) {
            phrase = ChatConst::Greeting[i];
            text->setString(phrase);
        }
        list.append(Value(phrase));
    }
    // Has to be the last entry, because makeWord turns the last one into the editor button and
    // buildFields drops it: eight fields make a list of nine.
    list.append(Value(kEditorEntry));
    // The new list is in place before the event is fired, so a listener that calls getGreeting
    // already reads the saved phrases.
    RefCtrl::getInstance().setGreenting(list);
    common::SaveLocalData::getInstance().writeTableData(
        common::SaveLocalData::key_value::chat_greeting, list);
    GlobalEvent::getInstance().Fire(EventId::CHAT_UPDATE_WORD);
    RefCtrl::getInstance().openEditUI(false);
}

}  // namespace game
