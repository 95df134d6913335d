/*
 * Runs the artifact page: a list of rows picks the artifact, and the page shows its attributes
 * with either the activation view or the upgrade view. The selection lives in select_i and
 * select_cfg, which onTouchTag sets and the redraw methods read through selectedId and ownRecord.
 * Buttons send requests through ArtifactCtrl without changing the shown data; the events bound in
 * registerEvent redraw it from the model afterwards. An upgrade short of material goes through
 * upgradeQuote and askUpgrade before sendUpgrade, with need_price carrying the price to the final
 * money check.
 */
#include "game/artifact/artifact_ui.h"

#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "game/action/action_ctrl.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/artifact/artifact_events.h"
#include "game/artifact/artifact_helpers.h"
#include "game/artifact/artifact_path_ui.h"
#include "game/artifact/artifact_prop_item.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/source_calculate.h"
#include "game/game_events.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/shop/shop_model.h"

namespace game {

using common::PathTool;
using engine::Value;
using engine::Vec2;
using TouchType = engine::Widget::TouchEventType;

namespace {

// ---- geometry (page coordinates, origin at the lower left)
constexpr double kPowerX = 760, kTotalPowerY = 548, kCurPowerY = 512;
constexpr double kPowerNumDx = 90;
constexpr double kHelpX = 1020, kHelpY = 548;
constexpr double kListX = 10, kListY = 70, kListW = 330, kListH = 390;
// Rows follow each other at a pitch of 100, the height plus the gap.
constexpr double kRowW = 320, kRowH = 96, kRowGap = 4;
// Measured from the row's centre: 160 - 140 puts the worn mark at x 20.
constexpr double kFlagDx = -140;
constexpr double kAttrX = 740, kAttrY = 110, kAttrW = 300, kAttrH = 340, kAttrRowH = 30;
constexpr double kBadgeX = 40, kBadgeY = 540, kBadgeGap = 60;
constexpr int kBadgesPerRow = 7;
constexpr double kKeyinX = 600, kKeyinY = 50, kKeyinW = 120, kKeyinH = 60;
constexpr double kPutOnX = 170, kPutOnY = 36;
constexpr double kCentreX = 526, kCentreY = 288;
constexpr double kTitleY = 500;
constexpr double kActiBtnY = 130, kDescX = 340, kDescY = 100, kDescW = 400;
constexpr double kZnBtnY = 120, kStateY = 80, kCostY = 80, kNoteY = 30;
constexpr double kFadeIn = 0.4;
constexpr double kRowPressScale = 0.9;
using artifact_helpers::kTipsDelay;
using artifact_helpers::kTipsFont;
constexpr int64_t kEventLucky = 5043;
constexpr int64_t kEventLucky2 = 95043;
constexpr int64_t kCoin = 2;
constexpr int64_t kGold = 1;
// Names the daily "do not ask again" choice. askUpgrade passes it both to the silence check and to
// the dialog, and the two must agree for a tick to be found again.
constexpr const char* kUpgradeKey = "ArtifactUI_tishi_id";

// Paired by index with kAttrNames, and initView walks both with a fixed count of 11. A new
// attribute needs an entry in both arrays and a change to that count.
constexpr const char* kAttrKeys[] = {"hp_max",   "atk_s",   "atk_p", "def_s", "def_p",    "crit",
                                     "tenacity", "red_def", "hit",   "dodge", "atk_speed"};
constexpr const char* kAttrNames[] = {"生 命", "物 攻", "法 攻", "物 防", "法 防", "暴 击",
                                      "抗 暴", "破 甲", "命 中", "闪 避", "速 度"};

constexpr const char* kHelp[] = {
    "<div fontcolor=#ffc602>神器说明：\n\n</div>",
    "<div fontcolor=#ffffff>1.<div fontcolor=#ffc602>首充</div>或<div "
    "fontcolor=#ffc602>累充</div>达到一定额度即可获得神器激活道具；\n</div>",
    "<div fontcolor=#ffffff>2.神器激活后可获得<div fontcolor=#ffc602>属性加成；</div>\n</div>",
    "<div fontcolor=#ffffff>3.只有<div "
    "fontcolor=#ffc602>激活的神器</div>才能进行注能操作；\n</div>",
    "<div fontcolor=#ffffff>4.神器注能需要消耗<div fontcolor=#ffc602>铜钱和注灵石</div>\n</div>",
    "<div fontcolor=#ffffff>5.神器注能的<div fontcolor=#ffc602>层数越高</div>，获得的<div "
    "fontcolor=#ffc602>属性就越多</div>；\n</div>",
    "<div fontcolor=#ffffff>6.注<div fontcolor=#ffc602>满10层</div>后，将获得<div "
    "fontcolor=#ffc602>神器徽章和稀有属性奖励</div>\n</div>",
    "<div fontcolor=#ffffff>7.穿戴不同神器<div fontcolor=#fa74ff>只改变武器外观</div>，不改变属性\n"
    "</div>"};

using artifact_helpers::numText;

// An artifact image; "icon/1001" names image 1001 of the artifact's icon folder.
std::string res(const std::string& name) {
    const size_t slash = name.find('/');
    if (slash == std::string::npos) return PathTool::getArtifactRes(name);
    return PathTool::getImage("artifact/" + name.substr(0, slash), name.substr(slash + 1));
}

std::shared_ptr<engine::Sprite> image(const engine::NodePtr& parent, const std::string& name,
                                      double x, double y, const char* nodeName) {
    // An empty name makes a sprite without a picture; title_name and weapon_big start this way and
    // get theirs from onTouchTag.
    auto s = common::createSprite(name.empty() ? "" : res(name), x, y, parent);
    s->setName(nodeName);
    return s;
}

void setImage(const std::shared_ptr<engine::Sprite>& sprite, const std::string& name) {
    // A name that resolves to no path leaves the present texture in place.
    if (const std::string path = res(name); !path.empty()) sprite->setTexture(path);
}

std::shared_ptr<base::SizedLabel> label(const engine::NodePtr& parent, double size, int64_t colour,
                                        double x, double y, const std::string& text,
                                        const char* name, Vec2 anchor = {0, 0.5}) {
    auto l = common::createLabel(size, config::ConfigColor::color4(colour), {}, x, y, text, parent,
                                 2, anchor);
    l->setName(name);
    return l;
}

void setText(const std::shared_ptr<base::SizedLabel>& l, const std::string& text) {
    // Skips the write when the text is unchanged, so frequent redraws do not set the same string
    // again.
    if (l && l->getString() != text) l->setString(text);
}

// Star names from the first layer's rows: the first attribute key of each row.
bool starName(const std::string& key, std::string& shortName, std::string& fullName) {
    const std::string keyName = config::attrNameOfKey(key).toText();
    fullName = keyName;
    // The first matching test wins, so the order matters for keys that contain more than one of
    // these fragments. A key with "atk" in it, such as atk_s or atk_p, takes the common attack
    // name.
    if (key.find("atk") != std::string::npos) {
        shortName = "攻";
        fullName = "攻击";
    } else if (key.find("red_def") != std::string::npos) {
        shortName = "破";
        fullName = "破甲";
    } else if (key.find("hp_max") != std::string::npos) {
        // From here on the full name stays the one from the attribute table and just the short one
        // is replaced.
        shortName = "命";
    } else if (key.find("def_s") != std::string::npos) {
        shortName = "物";
    } else if (key.find("def_p") != std::string::npos) {
        shortName = "法";
    } else if (key.find("crit") != std::string::npos) {
        shortName = "暴";
    } else if (key.find("tenacity") != std::string::npos) {
        shortName = "韧";
    } else {
        shortName = keyName;
    }
    // False for a key that has neither a fixed short name nor a name in the table; readStarNames
    // then adds nothing to either list.
    return !shortName.empty();
}

}  // namespace

// ---- building

std::shared_ptr<ArtifactUI> ArtifactUI::create() {
    // The setup runs here and not in the constructor because it calls shared_from_this, which
    // needs an owning shared pointer. The order counts too: initCtrl attaches listeners to buttons
    // that initView creates.
    auto page = engine::Node::make<ArtifactUI>();
    page->initView();
    page->initCtrl();
    page->registerEvent(true);
    return page;
}

ArtifactUI::ArtifactUI() {
    setName("ArtifactUI");
    setContentSize({kWidth, kHeight});
}

ArtifactUI::~ArtifactUI() {
    // Passing false returns before weakSelf is reached. That matters here, since shared_from_this
    // throws once the last owner is gone.
    registerEvent(false);
}

std::weak_ptr<ArtifactUI> ArtifactUI::weakSelf() {
    // Callbacks capture this weak pointer, so a button or event that fires after the page is gone
    // does nothing.
    return std::static_pointer_cast<ArtifactUI>(shared_from_this());
}

bool ArtifactUI::alive() const {
    // The information, wear and upgrade events ask this before their redraws, so a hidden page
    // does not rebuild its view.
    return engine::isLive(shared_from_this()) && isVisible();
}

void ArtifactUI::readStarNames() {
    attr_vals.clear();
    attr_vals_all.clear();
    // The lowest id stands for "the first artifact met": every artifact has the same shape.
    const Value all = base::Config::get("ShenqiUpgrade");
    // The walk compares keys and so does not depend on the table's order. Keys that are not
    // integers, and artifacts without a first layer, are passed over.
    std::optional<int64_t> first;
    all.forEach([&](const engine::Key& k, const Value& layers) {
        if (k.isInt() && layers[1].isTable() && (!first || k.asInt() < *first)) first = k.asInt();
    });
    if (!first) return;
    for (const Value& row : all[*first][1].elements()) {
        std::string shortName, fullName;
        // Reads the key of the row's first attribute pair. Both lists grow together, so one index
        // always names the same star in each.
        if (starName(row["attr"][1][1].toText(), shortName, fullName)) {
            attr_vals.push_back(shortName);
            attr_vals_all.push_back(fullName);
        }
    }
}

void ArtifactUI::initView() {
    const engine::NodePtr self = shared_from_this();
    // The career is read once, while the page is built. The rows, the badge tips and the star path
    // use this stored value afterwards.
    career = ArtifactModel::ownCareer();
    auto& model = ArtifactModel::getInstance();
    sqList = model.getShenQiList(career);
    // showActiState later uses these ids to leave out records of artifacts that are not on this
    // career's list.
    for (const Value& id : base::Config::get("ShenqiList")[career].elements())
        ownList.insert(id.toInt(0));
    readStarNames();

    image(self, "total_power", kPowerX, kTotalPowerY, "total_power");
    total_power = label(self, 24, 316, kPowerX + kPowerNumDx, kTotalPowerY, "0", "total_power_num");
    image(self, "cur_power", kPowerX, kCurPowerY, "cur_power");
    cur_power = label(self, 24, 316, kPowerX + kPowerNumDx, kCurPowerY, "0", "cur_power_num");
    help_btn = common::CustomButton::New(self, res("help"));
    help_btn->setPosition(kHelpX, kHelpY);
    help_btn->getRoot()->setName("help");

    tab_list = common::createScrollView(kListW, kListH, kListX, kListY, self);
    tab_list->setName("tab_list");
    // The content is at least as tall as the window, which keeps a short list at the top. Five
    // rows need 500, so the first is centred at 450; three need 300, but 390 is used and the first
    // is centred at 340.
    const double inner = std::max(kListH, static_cast<double>(sqList.size()) * (kRowH + kRowGap));
    tab_list->setInnerContainerSize({kListW, inner});
    for (size_t i = 0; i < sqList.size(); ++i)
        createTab(static_cast<int64_t>(i) + 1, kListW / 2,
                  inner - (static_cast<double>(i) + 0.5) * (kRowH + kRowGap), sqList[i]);
    // Made without a parent. onTouchTag moves this one sprite into whichever row is selected.
    select_highlight = common::createSprite(res("btn32_select"), 0, 0, nullptr);
    select_highlight->setName("select_highlight");

    attr_list = common::createScrollView(kAttrW, kAttrH, kAttrX, kAttrY, self);
    attr_list->setName("attr_list");
    // Eleven rows of 30 need 330, less than the window's 340, so 340 is used: the first row is
    // centred at 325 and the last at 25.
    attr_list->setInnerContainerSize({kAttrW, std::max(kAttrH, 11 * kAttrRowH)});
    for (size_t i = 0; i < 11; ++i)
        createAttr(kAttrKeys[i], kAttrNames[i], 10,
                   std::max(kAttrH, 11 * kAttrRowH) - (static_cast<double>(i) + 0.5) * kAttrRowH);

    createBadges();

    keyin = common::createLayout(self, kKeyinX, kKeyinY, engine::Size{kKeyinW, kKeyinH}, 0.5, 0.5,
                                 true);
    keyin->setName("keyin");
    image(keyin, "keyin", kKeyinW / 2, kKeyinH / 2, "keyin_bg");
    image(keyin, "shenqikeyin", kKeyinW / 2, kKeyinH - 10, "keyin_title");
    keyin_num = label(keyin, 22, 310, kKeyinW / 2, 14, "0", "keyin_num", {0.5, 0.5});
    keyin->setVisible(false);

    put_on = common::CustomButton::New(self, res("btn_put_on"));
    put_on->setImageLabel(res("put_on"));
    put_on->setPosition(kPutOnX, kPutOnY);
    put_on->getRoot()->setName("put_on");
    put_on->setVisible(false);

    createActiView();
    createZNView();
}

void ArtifactUI::createTab(int64_t index, double x, double y, const Value& row) {
    Tag tag;
    tag.index = index;
    tag.btn = common::createLayout(tab_list, x, y, engine::Size{kRowW, kRowH}, 0.5, 0.5, true);
    const int64_t id = row["id"].toInt(0);
    tag.btn->setName("row_" + std::to_string(id));
    tag.bg = image(tag.btn, "btn32", kRowW / 2, kRowH / 2, "bg");
    // Released artifacts show their own icon and name, others a placeholder pair. Touch is blocked
    // further down for an "open" value of 0.
    const bool released = row["open"].toInt(0) == 1;
    image(tag.btn, released ? "icon/" + std::to_string(id) : "wenhao2", 50, kRowH / 2, "icon");
    image(tag.btn, released ? "name/" + std::to_string(id) : "un_open", 170, kRowH / 2 + 14,
          "name");
    tag.layer = label(tag.btn, 20, 310, 130, kRowH / 2 - 22, "(1层)", "layer");
    if (row["open"].toInt(0) == 0) tag.btn->setTouchEnabled(false);
    const auto weak = weakSelf();
    tag.btn->addTouchEventListener([weak, index](engine::Widget* sender, TouchType type) {
        const auto self = weak.lock();
        if (!self || !sender) return;
        if (type == TouchType::BEGAN) {
            sender->setScale(kRowPressScale);
            return;
        }
        // A cancelled touch has to restore the scale as well, or a row would stay shrunk when the
        // finger slides off it. Selection itself needs ENDED.
        if (type != TouchType::ENDED && type != TouchType::CANCELED) return;
        sender->setScale(1);
        if (type == TouchType::ENDED)
            common::runMethod({weak, {}}, "ArtifactUI.onTouchTag",
                              [&self, index] { self->onTouchTag(index); });
    });
    // Keyed by artifact id, while sqList and onTouchTag work with the 1-based index. The index
    // stored in the tag leads from one to the other.
    tags[id] = tag;
}

void ArtifactUI::createAttr(const std::string& key, const std::string& name, double x, double y) {
    label(attr_list, 22, 308, x, y, name, ("attr_name_" + key).c_str());
    auto value = common::createRichLabel(22, 302, {0, 0.5}, {x + 90, y}, 0, 0, 200);
    value->setName("attr_" + key);
    attr_list->addChild(value);
    // The key is what showAttrVals uses to find the label for a computed value.
    attrs[key] = value;
}

void ArtifactUI::createBadges() {
    const Value list = base::Config::get("ShenqiMedalList");
    const auto weak = weakSelf();
    for (int64_t i = 1; i <= list.size(); ++i) {
        const int64_t medal = list[i].toInt(0);
        // Seven badges to a row, filled left to right and then downwards. Badge 8 starts the
        // second row: x is 40 again and y is 540 - 60 = 480.
        const double x = kBadgeX + static_cast<double>((i - 1) % kBadgesPerRow) * kBadgeGap;
        const double y = kBadgeY - static_cast<double>((i - 1) / kBadgesPerRow) * kBadgeGap;
        auto frame = common::createLayout(shared_from_this(), x, y, engine::Size{56, 56}, 0.5, 0.5);
        frame->setName("badge_" + std::to_string(medal));
        // The picture follows the badge's place in the list, but its state is stored under the
        // medal id.
        auto btn = common::CustomButton::New(frame, res("badge" + std::to_string(i)),
                                             res("badge" + std::to_string(i) + "_s"));
        btn->setPosition(28, 28);
        btn->addTouchEventListener([weak, medal](engine::Button* sender, TouchType type) {
            const auto self = weak.lock();
            if (!self) return;
            // Whether the badge is earned is looked up at the moment of the touch, so the tip
            // matches the latest event and not the time the page was built.
            ArtifactModel::getInstance().showBadgeTips(medal, sender, type, self->career,
                                                       self->badgeEarned(medal));
        });
        // Badges begin disabled with a stored value of 0. The two must match, because
        // showActiState touches the frame just when the stored value changes.
        common::setChildUnEnabled(true, frame);
        badges[medal] = btn;
        badgesVal[medal] = 0;
    }
}

void ArtifactUI::createActiView() {
    acti_view = common::createLayout(shared_from_this(), 0, 0, engine::Size{kWidth, kHeight});
    acti_view->setName("acti_view");
    title_name = image(acti_view, "", kCentreX, kTitleY, "title_name");
    acti_btn = common::CustomButton::New(acti_view, res("btn_acti"));
    acti_btn->setPosition(kCentreX, kActiBtnY);
    acti_btn->getRoot()->setName("acti_btn");
    // More than a caption: onActiBtn and openCustomTag compare this string to tell an active
    // artifact from an inactive one. Changing the wording in one place breaks those checks.
    acti_label = "激活";
    acti_btn->setBtnLabel(acti_label);
    acti_btn->setVisible(false);
    desc = common::createRichLabel(20, 302, {0, 1}, {kDescX, kDescY}, 0, 0, kDescW);
    desc->setName("desc");
    acti_view->addChild(desc);
}

void ArtifactUI::createZNView() {
    zn_view = common::createLayout(shared_from_this(), 0, 0, engine::Size{kWidth, kHeight});
    zn_view->setName("zn_view");
    zn_view->setVisible(false);
    image(zn_view, "which_floor", kCentreX - 30, kTitleY, "which_floor");
    floor_num = label(zn_view, 26, 316, kCentreX + 20, kTitleY, "1", "floor_num");
    weapon_big = image(zn_view, "", kCentreX, kCentreY, "weapon_big");
    zn_btn = common::CustomButton::New(zn_view, res("btn_zhuneng"));
    zn_btn->setImageLabel(res("zhuneng"));
    zn_btn->setPosition(kCentreX, kZnBtnY);
    zn_btn->getRoot()->setName("zn_btn");
    state_msg = label(zn_view, 22, 309, kCentreX, kStateY, "", "state_msg", {0.5, 0.5});
    // Groups the cost entries, the rate and the lucky note, so showCostUI can hide them together
    // when there is nothing to pay.
    cost_area = common::createLayout(zn_view, 0, 0, engine::Size{kWidth, kHeight});
    cost_area->setName("cost");
    label(cost_area, 20, 302, 360, kCostY, "消耗：", "cost_title");
    label(cost_area, 20, 302, 640, kCostY, "成功率：", "rate_title");
    rate = label(cost_area, 20, 310, 720, kCostY, "100%", "rate");
    lucky_note = label(cost_area, 20, 310, kCentreX, kNoteY, "注灵吉日：注灵成功率+3%",
                       "lucky_note", {0.5, 0.5});
    // Either of the two activities being open is enough to show the note. This is read once, when
    // the view is built.
    const auto& action = ActionCtrl::getInstance();
    lucky_note->setVisible(action.isActOpenStatus(kEventLucky) ||
                           action.isActOpenStatus(kEventLucky2));
}

void ArtifactUI::initCtrl() {
    const auto weak = weakSelf();
    // Wraps a page method as a button listener that reacts to the release of a touch. The lock
    // holds the page for the length of the call, so the method cannot lose its object midway.
    const auto onRelease = [weak](const char* name, void (ArtifactUI::*fn)()) {
        return [weak, name, fn](engine::Button*, TouchType type) {
            if (type != TouchType::ENDED) return;
            if (const auto self = weak.lock())
                common::runMethod({weak, {}}, name, [&self, fn] { ((*self).*fn)(); });
        };
    };
    acti_btn->addTouchEventListener(onRelease("ArtifactUI.onActiBtn", &ArtifactUI::onActiBtn));
    zn_btn->addTouchEventListener(onRelease("ArtifactUI.onUpgradeBtn", &ArtifactUI::onUpgradeBtn));
    put_on->addTouchEventListener(onRelease("ArtifactUI.onPutOn", &ArtifactUI::onPutOn));
    // Help and the engraving panel receive every touch phase. onHelp filters them itself, and
    // onKeYin passes the phase on to the model.
    help_btn->addTouchEventListener([weak](engine::Button* sender, TouchType type) {
        if (const auto self = weak.lock()) self->onHelp(sender, type);
    });
    keyin->addTouchEventListener([weak](engine::Widget* sender, TouchType type) {
        if (const auto self = weak.lock()) self->onKeYin(sender, type);
    });
}

void ArtifactUI::registerEvent(bool on) {
    auto& bus = services::GlobalEvent::getInstance();
    // Old bindings go first in either case, so calling this twice with true does not make a
    // handler run twice.
    for (const auto h : events)
        bus.UnBind(h);
    events.clear();
    if (coin_evt != 0) {
        // Also run from the destructor: reach the role service without setting it up again.
        if (RoleVo* role = RoleCtrl::self().getRoleVo()) role->UnBind(coin_evt);
        coin_evt = 0;
    }
    if (!on) return;
    const auto weak = weakSelf();
    const auto bind = [&](const char* event, auto fn) {
        // The handle is kept for UnBind. The handler locks the weak page before running, so the
        // bus does not extend the page's life.
        events.push_back(bus.Bind(event, [weak, fn](const services::EventArgs& args) {
            if (const auto self = weak.lock()) fn(*self, args);
        }));
    };
    bind(ArtifactEvent::MY_INFO_CHANGE, [](ArtifactUI& p, const auto&) {
        if (p.alive()) p.initSH();
    });
    bind(ArtifactEvent::MY_USE_SUC, [](ArtifactUI& p, const auto&) {
        if (p.alive()) p.initSH();
    });
    // A successful upgrade changes the path, the cost, the totals and possibly a badge, hence
    // three redraws. showCircle also refreshes the row captions and the cost.
    bind(ArtifactEvent::MY_UP_SUC, [](ArtifactUI& p, const auto&) {
        if (p.alive()) p.showCircle();
        p.showAttrVals();
        p.showActiState();
    });
    bind(ArtifactEvent::ACTIVITE_SUCCESS, [](ArtifactUI& p, const auto&) {
        p.showZNUI();
        p.showAttrVals();
    });
    bind(ArtifactEvent::PULL_BACK, [](ArtifactUI& p, const auto&) { p.analyseCostItem(); });
    const auto bagChange = [](ArtifactUI& p, const services::EventArgs& args) {
        // The first argument is the code of the bag that changed. A missing or non-numeric one
        // cannot match, and changes to other bags do not affect the cost.
        if (!args.empty() && args[0].toInt(-1) == BackPackConst::Bag_Code::BACKPACK)
            p.analyseCostItem();
    };
    bind(BackPackEvent::ADD_GOODS, bagChange);
    bind(BackPackEvent::DELETE_GOODS, bagChange);
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        coin_evt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE,
                              [weak](const std::vector<Value>& args) {
                                  const auto self = weak.lock();
                                  // The role reports its attributes by name through this one
                                  // event, and the cost line depends on the coins alone.
                                  if (self && !args.empty() && args[0].toText() == "coin")
                                      self->analyseCostCoin();
                              });
    }
}

void ArtifactUI::DeleteMe() {
    // Events go first so that no handler runs on the emptied maps. The destructor repeats this
    // call, which then finds no handles left to release.
    registerEvent(false);
    tags.clear();
    attrs.clear();
    badges.clear();
    select_i.reset();
    select_cfg = Value();
    cost_item.reset();
    cost_coin.reset();
    path_ui.reset();
}

// ---- reading

std::optional<int64_t> ArtifactUI::selectedId() const {
    // Empty until a row has been selected, and again after DeleteMe. Callers must handle that
    // before using an id.
    if (!select_cfg.isTable()) return std::nullopt;
    return select_cfg["id"].toInt(0);
}

bool ArtifactUI::upgradeViewShown() const {
    return zn_view && zn_view->isVisible();
}

const ArtifactUI::Tag* ArtifactUI::tagOf(int64_t id) const {
    const auto it = tags.find(id);
    return it == tags.end() ? nullptr : &it->second;
}

bool ArtifactUI::badgeEarned(int64_t medalId) const {
    // A medal without a badge on the page counts as not earned, and looking it up adds no entry.
    const auto it = badgesVal.find(medalId);
    return it != badgesVal.end() && it->second == 1;
}

const ArtifactRecord* ArtifactUI::ownRecord() const {
    const auto id = selectedId();
    // Null when nothing is selected or the model has no record for the selection. The page asks
    // again on each use and does not store the pointer, so redraws follow the model's current
    // records.
    return id ? ArtifactModel::getInstance().getShenQiById(*id) : nullptr;
}

// ---- rows

void ArtifactUI::checkTag(int64_t id) {
    const auto it = tags.find(id);
    if (it == tags.end()) return;
    auto& model = ArtifactModel::getInstance();
    const ArtifactRecord* rec = model.getShenQiById(id);
    const auto& l = it->second.layer;
    // No record and a record with status 0 are shown alike, as not activated.
    if (!rec || rec->status == 0) {
        setText(l, "(未激活)");
        if (const auto white = config::ConfigColor::color4(302)) l->setTextColor(*white);
        return;
    }
    // Takes the number from shownLayer, as the heading of the upgrade view does, so the row and
    // the heading agree.
    setText(l, "(" + std::to_string(model.shownLayer(*rec)) + "层)");
    if (const auto green = config::ConfigColor::color4(310)) l->setTextColor(*green);
}

void ArtifactUI::updateTabData() {
    for (const auto& [id, tag] : tags)
        checkTag(id);
}

void ArtifactUI::onTouchTag(int64_t index) {
    // Touching the selected row again changes nothing. An index outside the list is refused too,
    // because it is used below to read sqList.
    if (select_i == index || index < 1 || index > static_cast<int64_t>(sqList.size())) return;
    // Has to be read before select_cfg is replaced, since it names the row whose background must
    // come back.
    const std::optional<int64_t> previous = selectedId();
    select_i = index;
    select_cfg = sqList[static_cast<size_t>(index - 1)];
    const int64_t id = select_cfg["id"].toInt(0);
    const ArtifactRecord* rec = ownRecord();
    // The view is chosen after the new selection is stored, because showZNUI draws the path and
    // cost of whatever is selected.
    if (rec && rec->status == 1)
        showZNUI();
    else
        showActiUI();
    // The selected row swaps its own background for the highlight. The old row gets its background
    // back before the new one loses its own.
    if (previous)
        if (const auto it = tags.find(*previous); it != tags.end()) it->second.bg->setVisible(true);
    if (const auto it = tags.find(id); it != tags.end()) {
        it->second.bg->setVisible(false);
        common::moveToParent(select_highlight, it->second.btn);
        select_highlight->setPosition(kRowW / 2, kRowH / 2);
    }
    setImage(title_name, "name/" + std::to_string(id));
    setImage(weapon_big, "icon/" + std::to_string(id) + "_b");
    if (upgradeViewShown()) showCircle();
    desc->setString(common::GlobalConstants::getInstance().IS_SHENHE
                        ? "这是一把神器的武器"
                        : select_cfg["active_tips"].toText());
    // Covers the pictures and texts that belong to the new artifact, then its buttons and
    // engraving, then its attribute and power numbers.
    showWeapon();
    initSH();
    showAttrVals();
}

// ---- views

void ArtifactUI::showActiUI() {
    // Must come before showWeapon, which does nothing while this view is hidden.
    acti_view->setVisible(true);
    zn_view->setVisible(false);
    showWeapon();
}

void ArtifactUI::showZNUI() {
    acti_view->setVisible(false);
    // Made visible first, because showCircle returns at once when the upgrade view is not shown.
    zn_view->setVisible(true);
    showCircle();
    // Lets the children follow the view's opacity, so that the whole view fades in. Any fade still
    // running is stopped before the new one starts from 0.
    common::setOpacityEnabled(zn_view, true);
    zn_view->stopAllActions();
    zn_view->setOpacity(0);
    zn_view->runAction(engine::FadeIn::create(kFadeIn));
}

void ArtifactUI::showWeapon() {
    if (!select_cfg.isTable() || !acti_view->isVisible()) return;
    const std::string show = select_cfg["show_res"].toText();
    // The model is rebuilt only when its resource changes. Selecting an artifact while the upgrade
    // view is open leaves the old model in place until showActiUI calls this again.
    if (show == weapon_res) return;
    weapon_res = show;
    common::doRemoveFromParent(weapon);
    weapon = common::createSpine("role", show, "show", acti_view).node;
    weapon->setName("weapon");
    weapon->setAnimation(0, "show", true);
    weapon->setPosition(kCentreX, kCentreY);
}

void ArtifactUI::showCircle() {
    if (!upgradeViewShown()) return;
    // Created the first time the upgrade view is shown, with the star names that readStarNames
    // collected during initView.
    if (!path_ui) {
        path_ui = ArtifactPathUI::create(attr_vals, attr_vals_all);
        zn_view->addChild(path_ui);
    }
    const auto id = selectedId();
    // The layout comes before the data: showData colours circles that showPath has created, and
    // both run again since the selection may have changed.
    path_ui->showPath(career);
    if (id) path_ui->showData(*id);
    const ArtifactRecord* rec = ownRecord();
    setText(floor_num, std::to_string(rec ? ArtifactModel::getInstance().shownLayer(*rec) : 0));
    showCostUI();
    updateTabData();
}

void ArtifactUI::showCostUI() {
    if (!cost_item) {
        cost_item = ArtifactPropItem::New(cost_area);
        cost_item->getRoot()->setName("cost_item");
        cost_item->getRoot()->setPosition(430, kCostY - 20);
        cost_coin = ArtifactPropItem::New(cost_area);
        cost_coin->getRoot()->setName("cost_coin");
        cost_coin->getRoot()->setPosition(530, kCostY - 20);
        // Sets the coin icon once. The amount "1" written here is temporary, as analyseCostCoin
        // replaces it with the real price.
        cost_coin->init(kCoin, 1);
    }
    if (!select_cfg.isTable()) return;
    auto& model = ArtifactModel::getInstance();
    const ArtifactRecord* rec = ownRecord();
    // Cleared before the early returns so that no cost of an earlier artifact survives. A 0 also
    // tells the two analyse methods that there is nothing to show.
    costItemBid = costItemNum = costCoin = 0;
    if (!rec) {
        cost_area->setVisible(false);
        setText(state_msg, "您的神器还没激活");
        return;
    }
    // Checked before nextStep, because a full artifact has no further star to price.
    if (model.isFull(*rec)) {
        cost_area->setVisible(false);
        setText(state_msg, "您的神器已经达到最高星数");
        return;
    }
    cost_area->setVisible(true);
    setText(state_msg, "");
    const auto step = model.nextStep(*rec);
    // The cost belongs to the star about to be lit, so the row is looked up by the next layer and
    // position and not by the current ones.
    const Value row = ArtifactModel::upgradeRow(rec->id, step.layer, step.pos);
    int64_t per = 1000;
    if (row.isTable()) {
        costItemBid = row["item_cost"][1].toInt(0);
        costItemNum = row["item_cost"][2].toInt(0);
        costCoin = row["coin_cost"].toInt(0);
        per = row["print_per"].toInt(0);
    }
    // The rate is stored in thousandths and shown as a whole percentage. 1000 gives "100%", and
    // 855 gives "85%" because the division drops the remainder.
    setText(rate, std::to_string(per / 10) + "%");
    analyseCostItem();
    analyseCostCoin();
}

void ArtifactUI::analyseCostItem() {
    // Events can arrive before the cost entries exist or while they are hidden, so both are
    // checked. init counts the bag again and renews the colour.
    if (!cost_item || !cost_area->isVisible() || costItemBid == 0) return;
    cost_item->init(costItemBid, costItemNum);
}

void ArtifactUI::analyseCostCoin() {
    if (!cost_coin || !cost_area->isVisible() || costCoin == 0) return;
    const int64_t coin = common::GameData::getInstance().getRoleVo()["coin"].toInt(0);
    // Shows the price alone, white when the coins cover it and red otherwise. A balance equal to
    // the price is enough.
    cost_coin->setCustomText(common::StringFormat(
        "<div fontColor={0} shadow=1,-1,20,#000000 outline=1,#000000>{1}</div>",
        {Value(costCoin <= coin ? "#ffffff" : "#ff0000"), Value(costCoin)}));
}

void ArtifactUI::initSH() {
    if (!select_cfg.isTable()) return;
    auto& model = ArtifactModel::getInstance();
    const ArtifactRecord* rec = ownRecord();
    const int64_t id = select_cfg["id"].toInt(0);
    // Offered for an activated artifact that is not the one being worn.
    put_on->setVisible(rec && rec->status != 0 && id != model.getMyUseId());
    acti_btn->setVisible(true);
    acti_label = rec && rec->status != 0 ? "注能" : "激活";
    acti_btn->setBtnLabel(acti_label);
    if (rec) {
        // The floor number is written here too, so an information event updates it without
        // redrawing the path.
        setText(floor_num, std::to_string(model.shownLayer(*rec)));
        setText(keyin_num, std::to_string(rec->mark));
        keyin->setVisible(rec->status != 0);
    } else {
        setText(floor_num, "1");
        setText(keyin_num, "0");
        keyin->setVisible(false);
    }
    showUseFlag();
    updateTabData();
}

void ArtifactUI::showUseFlag() {
    const int64_t use = ArtifactModel::getInstance().getMyUseId();
    // An id of 0 or less means nothing is worn. A worn artifact that has no row on this page is
    // handled in the same way: the mark is removed.
    const auto it = use > 0 ? tags.find(use) : tags.end();
    if (it == tags.end()) {
        common::doRemoveFromParent(use_flag);
        use_flag.reset();
        return;
    }
    if (!use_flag) {
        use_flag = common::createSprite(res("dress_on"), 0, 0, nullptr);
        use_flag->setName("dress_on");
    }
    // One mark is moved between rows, so two rows can never carry it at once.
    common::moveToParent(use_flag, it->second.btn);
    use_flag->setPosition(kRowW / 2 + kFlagDx, kRowH / 2);
}

void ArtifactUI::showAttrVals() {
    if (!select_cfg.isTable()) return;
    auto& model = ArtifactModel::getInstance();
    const auto a = model.calculateAttr(select_cfg, ownRecord());
    for (size_t i = 0; i < ArtifactModel::kKinds.size(); ++i) {
        // kKinds gives both the label's key and the index into the computed arrays. Kinds without
        // a label on the page are skipped.
        const auto it = attrs.find(ArtifactModel::kKinds[i]);
        if (it == attrs.end()) continue;
        // The white number is the total and the green one repeats the part gained from stars. A
        // base of 100 with 20 from stars reads "120 +20"; without star gains the green part is
        // left out.
        std::string text = "<div fontcolor='#ffffff'>" + numText(a.base[i] + a.star[i]) + " </div>";
        if (a.star[i] > 0) text += "<div fontcolor='#00ff00'> +" + numText(a.star[i]) + " </div>";
        it->second->setString(text);
    }
    setText(cur_power, std::to_string(a.power));
    setText(total_power, std::to_string(model.getTotalPower()));
}

void ArtifactUI::showActiState() {
    auto& model = ArtifactModel::getInstance();
    const auto& info = model.getMySqInfo();
    // Before the player's artifact data has arrived there is nothing to judge, and the badges keep
    // their present state.
    if (!info) return;
    const Value rows = base::Config::get("Shenqi");
    for (const auto& rec : info->shenqi_list) {
        const Value& row = rows[rec.id];
        if (!row.isTable() || !ownList.contains(rec.id)) continue;
        const int64_t medal = row["medal_id"].toInt(0);
        const auto it = badges.find(medal);
        if (it == badges.end()) continue;
        const int64_t earned = ArtifactModel::medalEarned(row, rec) ? 1 : 0;
        // Enabling walks the frame's children, so it is done just when the state really changes,
        // in either direction.
        if (badgesVal[medal] == earned) continue;
        badgesVal[medal] = earned;
        if (engine::Widget* root = it->second->getRoot())
            if (engine::Node* frame = root->getParent())
                common::setChildUnEnabled(earned == 0, frame->shared_from_this());
    }
}

void ArtifactUI::openCustomTag(std::optional<int64_t> id, bool flag) {
    auto& model = ArtifactModel::getInstance();
    const auto listed = [this](int64_t candidate) {
        return std::any_of(sqList.begin(), sqList.end(), [candidate](const Value& row) {
            return row["id"].toInt(0) == candidate;
        });
    };
    // The requested artifact wins if it is on the list, then the one being worn, then the first
    // row. With an empty list nothing is selected.
    if (id && listed(*id))
        first_id = *id;
    else if (model.getMyUseId() > 0)
        first_id = model.getMyUseId();
    else if (!sqList.empty())
        first_id = sqList.front()["id"].toInt(0);
    else
        first_id.reset();
    // initMY
    if (first_id)
        if (const auto it = tags.find(*first_id); it != tags.end()) onTouchTag(it->second.index);
    showActiState();
    const ArtifactRecord* rec = first_id ? model.getShenQiById(*first_id) : nullptr;
    // An activated artifact opens on the upgrade view. The flag can ask for it as well, but the
    // caption set by initSH must then confirm that the selection is active.
    if ((rec && rec->status == 1) || (flag && acti_label == "注能")) showZNUI();
}

// ---- controls

void ArtifactUI::onActiBtn() {
    // The button serves two purposes. For an active artifact it just switches the view and sends
    // nothing.
    if (acti_label == "注能") {
        showZNUI();
        return;
    }
    if (!select_cfg.isTable()) return;
    const int64_t id = select_cfg["id"].toInt(0);
    const Value& item = select_cfg["item"];
    const int64_t held =
        BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(item[1].toInt(0));
    // select_cfg["item"] holds the item id at index 1 and the required number at index 2. Enough
    // of them in the bag sends the activation request at once.
    if (held >= item[2].toInt(0)) {
        ArtifactCtrl::getInstance().actiSq(id);
        return;
    }
    if (ArtifactModel::getInstance().isGain(id)) return;
    const Value source = select_cfg["source"];
    const Value row = base::Config::get("SourceData")[source];
    const int64_t limit = row["limit"]["lev"].toInt(0);
    if (limit > common::GameData::getInstance().getRoleLev())
        common::message(row["name"].toText() + std::to_string(limit) + "级开启");
    SourceCalculate::clickLinkToFunc(source);
}

void ArtifactUI::onUpgradeBtn() {
    if (!select_cfg.isTable()) return;
    const ArtifactRecord* rec = ownRecord();
    // The record is checked again at the tap, since the view shown may be older than the model's
    // data. An inactive artifact leads back to the activation view.
    if (!rec || rec->status == 0) {
        common::message("神器还没激活");
        showActiUI();
        return;
    }
    if (ArtifactModel::getInstance().isFull(*rec)) {
        common::message("该神器已经注满，无法继续注能");
        return;
    }
    const int64_t held = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(costItemBid);
    if (held >= costItemNum) {
        // Nothing has to be bought, so the price is cleared. A value left from an earlier dialog
        // would otherwise be tested against the player's gold in sendUpgrade.
        need_price = 0;
        sendUpgrade();
        return;
    }
    const std::optional<PaidRequests::Quote> shown = upgradeQuote();
    if (!shown) {
        // No ingot price to show: the shortfall cannot be bought.
        engine::logError("artifact upgrade: no shop price for item %lld",
                         static_cast<long long>(costItemBid));
        return;
    }
    askUpgrade(*shown);
}

std::optional<PaidRequests::Quote> ArtifactUI::upgradeQuote() const {
    // Works everything out from the model and the bag instead of the stored cost fields, so
    // askUpgrade can call it again later and get the price as it stands then. No value means there
    // is nothing to buy or no price for it.
    const ArtifactRecord* rec = ownRecord();
    if (!rec || rec->status == 0) return std::nullopt;
    auto& model = ArtifactModel::getInstance();
    if (model.isFull(*rec)) return std::nullopt;
    const ArtifactModel::Step step = model.nextStep(*rec);
    const Value row = ArtifactModel::upgradeRow(rec->id, step.layer, step.pos);
    const int64_t bid = row["item_cost"][1].toInt(0);
    const int64_t num = row["item_cost"][2].toInt(0);
    const int64_t held = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(bid);
    if (bid == 0 || held >= num) return std::nullopt;
    const int64_t unit = ShopModel::getGoodsPriceByBid(bid).value_or(0);
    if (unit <= 0) return std::nullopt;
    // Only the shortfall is priced: needing 10 and holding 4 at a unit price of 5 gives 30. The
    // goods list records artifact, layer, position, item and missing count, in that order;
    // askUpgrade reads the item from index 3.
    return PaidRequests::Quote{unit * (num - held),
                               {rec->id, step.layer, step.pos, bid, num - held}};
}

void ArtifactUI::askUpgrade(const PaidRequests::Quote& shown) {
    need_price = shown.price;
    // "今日不再提示" holds up to the gold it was ticked at; a dearer shortfall is asked.
    const common::DayPayment paying = PaidRequests::payment(kGold, shown.price);
    if (PaidRequests::silencedToday(kUpgradeKey, paying)) {
        sendUpgrade(true);
        return;
    }
    const std::string text = common::StringFormat(
        "你的<div fontcolor=#ffc602>{0}</div>不足，是否使用<div "
        "fontcolor=#00ff00>{1}元宝</div>购买并消耗？",
        {config::ItemTable::get(shown.goods[3])["name"], Value(shown.price)});
    const auto weak = weakSelf();
    // The confirm button gets three callbacks. The first works out a current quote, the second
    // stores the price it is given and sends the purchase, and the third asks again with a new
    // quote if one still exists. All hold the page weakly, as the dialog may outlive it.
    common::CommonAlert::showLeftCheckApply(
        text, std::string("取消"), {}, std::string("确定"),
        PaidRequests::onTap(
            shown,
            [weak]() -> std::optional<PaidRequests::Quote> {
                const auto self = weak.lock();
                return self ? self->upgradeQuote() : std::nullopt;
            },
            [weak](const PaidRequests::Quote& paid) {
                const auto self = weak.lock();
                if (!self) return;
                self->need_price = paid.price;
                self->sendUpgrade(true);
            },
            [weak] {
                const auto self = weak.lock();
                if (!self) return;
                if (const auto now = self->upgradeQuote()) self->askUpgrade(*now);
            }),
        common::CommonAlert::type::rich, {}, kUpgradeKey, paying);
}

void ArtifactUI::sendUpgrade(bool buying) {
    const auto id = selectedId();
    // need_price must be set by the caller beforehand: 0 when the material is in the bag, the
    // quoted price when it is bought. If the gold check fails, no request goes out.
    if (!id || !common::isMoneyIn(kGold, Value(need_price))) return;
    // buying tells the controller that the missing material is to be paid for; onUpgradeBtn leaves
    // it at its default when the bag holds enough.
    ArtifactCtrl::getInstance().upgradeSq(*id, buying);
}

void ArtifactUI::onPutOn() {
    if (const auto id = selectedId()) ArtifactCtrl::getInstance().useSq(*id);
}

void ArtifactUI::onKeYin(engine::Widget* sender, TouchType type) {
    const ArtifactRecord* rec = ownRecord();
    if (!rec) return;
    // Fetched through a feature link by name, so this page needs no include for that controller. A
    // result that is not a number counts as 0.
    const int64_t fly = base::FeatureLinks::call("FlyUpCtrl.getFlyUpLev").toInt(0);
    ArtifactModel::getInstance().showKeYinTips(sender, type, rec->id, rec->lev, rec->star,
                                               rec->mark, fly);
}

void ArtifactUI::onHelp(engine::Widget* sender, TouchType type) {
    if (type != TouchType::ENDED || !sender) return;
    std::string text;
    for (const char* piece : kHelp)
        text += piece;
    common::CommonTipsManager::getInstance().showCommonTipsII(text, sender->getTouchEndPosition(),
                                                              kTipsFont, kTipsDelay);
}

// ---- links for the role window

void ArtifactUI::fillLinks() {
    using Args = std::vector<Value>;
    const auto page = [](const Args& a) {
        // The first argument carries the page. An empty list, or an object of another type, gives
        // null, and the links below then do nothing.
        return a.empty() ? nullptr
                         : std::dynamic_pointer_cast<ArtifactUI>(a[0].toObject<engine::Node>());
    };
    base::FeatureLinks::fill("ArtifactUI.new", [](const Args&) {
        return Value::object<engine::Node>(ArtifactUI::create());
    });
    base::FeatureLinks::fill("ArtifactUI.openCustomTag", [page](const Args& a) {
        if (const auto p = page(a)) {
            std::optional<int64_t> id;
            // An id is accepted only as an integer; otherwise openCustomTag chooses the artifact
            // itself. The third argument is the optional flag and counts as false when absent.
            if (a.size() > 1 && a[1].isInt()) id = a[1].toInt();
            p->openCustomTag(id, a.size() > 2 && a[2].truthy());
        }
        return Value();
    });
    base::FeatureLinks::fill("ArtifactUI.DeleteMe", [page](const Args& a) {
        if (const auto p = page(a)) p->DeleteMe();
        return Value();
    });
}

}  // namespace game
