#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class Scale9Sprite;
class ScrollView;
class Sprite;
class Widget;
}  // namespace engine
namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

class GoodsSource;
struct GoodsUseHost;
using GoodsSourcePtr = std::shared_ptr<GoodsSource>;

// The content of the item tips: header, description, price lines, gift contents, the grid of
// action buttons and the ways-to-obtain panel that slides out beside it. The window that derives
// from it supplies the root, `main_container` and close(); the fill clears the container and
// builds every block again from the record (a wrapped GoodsVo or a table with `bid`).
//
// Blocks are widgets anchored bottom-left, built upwards from their bottom edge; a block that
// shows nothing keeps height 0.
class GoodsBaseTips : public std::enable_shared_from_this<GoodsBaseTips> {
  public:
    static constexpr double WIDTH = 343;
    static constexpr double title_space = 18;
    static constexpr double space_x = 28;

    using ButtonPtr = std::shared_ptr<common::CustomButton>;
    using WidgetPtr = std::shared_ptr<engine::Widget>;
    using LabelPtr = std::shared_ptr<base::SizedLabel>;

    GoodsBaseTips();
    virtual ~GoodsBaseTips();
    GoodsBaseTips(const GoodsBaseTips&) = delete;
    GoodsBaseTips& operator=(const GoodsBaseTips&) = delete;

    // The window's close; the buttons call it when an action leaves the tips.
    virtual void close() = 0;

    // ---- fill and layout
    void setDataVo(const engine::Value& vo, bool is_tabBar, std::optional<int64_t> get_num = {},
                   bool is_pack_num = true);
    void initMainView(const engine::Value& vo, bool is_tabBar, std::optional<int64_t> get_num,
                      bool is_pack_num);
    void adjustPosition();
    void recheckPosition(double height);
    void createBackground();
    void setTitle();

    // ---- blocks
    void setBaseMessage(const engine::Value& vo, std::optional<int64_t> get_num, bool is_pack_num);
    void setDescription(const engine::Value& vo);
    void updateMarketDescVal(int64_t value);
    void updateGoodsNum(const engine::Value& vo);
    void setsellGoods(const engine::Value& vo);
    void setCoinGoods(const engine::Value& vo);
    void setContentGoods(const engine::Value& vo);
    void setArtifactContent(const engine::Value& vo);
    void setEpigraphContent(const engine::Value& vo);

    // ---- buttons and sources
    void setSourceItems(const engine::Value& vo, bool is_tabBar);
    double adjustBtnsPosition();
    std::vector<int64_t> checkSource(const engine::Value& ids) const;
    void openGoodsSource();
    void createSoureceContainer(const engine::Value& vo, bool show);
    void addOpenSourceCallBack(std::function<void()> fn) { open_source_callback = std::move(fn); }
    void createGoodsBtns(const engine::Value& goodsVo, bool isRole, const engine::Value& targetVo);
    // The same kind of buttons as a column at the right edge, growing the tips when taller.
    void createGoodsTabBar(const engine::Value& goodsVo, bool isRole,
                           const engine::Value& targetVo);
    void adjustTipsSize(double height);
    // A grid button; with a currency kind (1 gold, 2 copper coin, 3 silver) it shows that icon
    // followed by the text, else an empty label the caller sets.
    ButtonPtr createBtn(std::optional<int> coinKind = {}, const std::string& text = "");
    // Forwards to the item use dispatch.
    void useGoodsFunc(const engine::Value& goodsVo, bool isRole, const engine::Value& targetVo);
    static bool isUseType(const engine::Value& list, int64_t value);

    // ---- factories
    LabelPtr createLabel(double size, int64_t colour, std::optional<double> x = {},
                         std::optional<double> y = {});
    std::pair<WidgetPtr, LabelPtr> createTitleByLabel(const engine::NodePtr& parent,
                                                      const std::string& text, double x, double y,
                                                      std::optional<int64_t> colour = {});
    static std::string richtext(const std::string& text, int64_t colour,
                                std::optional<double> size = {});
    static std::string GetTimeFormat(int64_t seconds);
    // The skill's description in a text tips box where the touch on the node began.
    void showSkillTips(int64_t skillBid, engine::Widget* node);
    void createTFCardTabBar(const engine::Value& vo);
    ButtonPtr createTabBarBtn(const std::string& image = "");
    std::string setGoodsNameStr() const;

    // ---- accessors
    const WidgetPtr& getMainContainer() const { return main_container; }
    engine::Size getContentSize() const;
    void setPosition(const engine::Vec2& point);
    void clearMainContainer();
    const ButtonPtr& getUseBtn() const { return use_btn; }

    // ---- fields the window and other features read
    engine::Value vo;
    engine::Value goods_vo;
    bool is_tabBar = false;
    bool is_role = false;
    engine::Value roleVo;
    WidgetPtr main_container;
    std::shared_ptr<engine::Scale9Sprite> background;
    WidgetPtr sell_container, source_container, coin_container, goods_container, artifact_container,
        epigraph_container, descript_container, msg_container;
    WidgetPtr title_widget;
    std::vector<ButtonPtr> btn_list;
    ButtonPtr source_btn;
    std::shared_ptr<engine::Sprite> source_arrow;
    // The artifact block's arrow that tells more content lies below.
    std::shared_ptr<engine::Sprite> scrollArrow;
    bool is_open = false;
    WidgetPtr source_panel;
    std::shared_ptr<engine::Scale9Sprite> source_bg;
    std::map<int64_t, GoodsSourcePtr> source_item_list;
    std::optional<double> cur_positionX, cur_positionY;
    std::function<void()> open_source_callback;
    bool is_pack_num = true;

    // Header and description labels the updates reach.
    LabelPtr own_label, num_label, own_val_label, type_label;
    std::shared_ptr<common::RichLabel> change_desc_label;
    std::shared_ptr<common::GoodsItem> goods_item;

    // The transformation-card tabs.
    std::vector<ButtonPtr> tfCardBtnList;

    // The buttons of the row.
    ButtonPtr use_btn, shop_btn, fenjie_btn, sell_btn, remove_btn, lingqi_btn, compose_btn,
        give_btn;
    // The confirm button of the open discard dialog.
    ButtonPtr alert_btn;

  protected:
    // The block widget: as wide as the panel, height 0, in the main container.
    WidgetPtr makeBlock(const std::string& name);
    // A rich label anchored at its top-left corner.
    std::shared_ptr<common::RichLabel> makeRichLabel(double size, int64_t colour, double width);
    // A "skill|<id>" link in the label opens that skill's tips at the touch.
    static void bindSkillLinks(common::RichLabel& label);
    // A label whose text refreshes every second until `tick` reports it is done.
    void runCountdown(const LabelPtr& label, std::function<bool(base::SizedLabel&)> tick);
    // Counts down to `until` in `fmt`; when the time left reaches 0 (falls below 0 with
    // pastZero) shows doneText in grey, or stays at 0 without one, and stops.
    void countdownTo(const LabelPtr& label, int64_t until, const char* fmt, const char* doneText,
                     bool pastZero);

  private:
    // The scale the tips stand at: the screen's rate where they stay whole on the screen.
    void fitToScreen();
    void addSourceButton();
    void buildSourcePanel(const engine::Value& vo);
    void slideMainContainer(const engine::Vec2& to);
    void placeStaticLine(const engine::NodePtr& parent, double y);
    double describeGift(const engine::Value& record, double h);
    double describePlain(const engine::Value& record, double h);
    double describeCard(const engine::Value& card, double h);
    struct NamedSkill {
        int64_t id;
        std::string name;
        std::string desc;
    };
    // Skill names in rows of three, the first row on top; gives the top row's height.
    double placeSkillNames(const std::vector<NamedSkill>& names, double h, bool links);
    double describePartnerGift(int64_t partnerBid, const engine::Value& gratis, double h);
    void addShowcase(const engine::Value& show, double& h);
    // closeOnShow: the tips close as the dialog shows, and its confirm only discards.
    void askDiscard(const engine::Value& goodsVo, bool closeOnShow);
    void columnSell(const engine::Value& goodsVo, bool isRole, const engine::Value& targetVo);
    GoodsUseHost makeHost(bool isRole, const engine::Value& targetVo);
    void addBtn(ButtonPtr& field, const std::string& name, ButtonPtr btn,
                std::function<void(GoodsBaseTips&)> action);
    ButtonPtr labelledBtn(const char* text);
    void addUseBtn(const engine::Value& goodsVo, bool isRole, const engine::Value& targetVo);
    void addShopBtn(const engine::Value& goodsVo);
    void addRefineBtn(const engine::Value& goodsVo);
    void addComposeBtn(int64_t bid, bool composable);
    void askDecompose(const engine::Value& goodsVo, bool isRole, const engine::Value& targetVo);

    static engine::Value sourceRecord(int64_t id);
    // The event kinds are listed while their event runs (and on its given open day).
    static bool sourceListed(const engine::Value& record);

    bool height_fitted_ = false;
    std::vector<GoodsSourcePtr> source_rows_;  // dungeon rows (not in source_item_list)
};

}  // namespace game
