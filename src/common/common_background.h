#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
class Layout;
class Scale9Sprite;
}  // namespace engine

namespace common {

class CommonAssetItem;
class CustomButton;
class TabSelectBar;

// One entry of the back stack: a window that was covered by another, with what it needs to
// open again as it was.
struct BackStackEntry {
    std::string tag_id;
    engine::Value cur_tab;  // the name of the selected tab, or nil
    engine::Value cur_subTab;
    engine::Value cur_equip_id;
    engine::Value cur_partner_bid;
    engine::Value custom_data;
};

// One picture of the frame: the folder of its image kind ("bg" for PathTool::getBgRes) and its
// name, looked up when the frame is built; an empty name draws no picture.
struct FramePicture {
    std::string folder;
    std::string name;
};

// The pictures a window's frame wears. A window whose design names other pictures sets them in
// its constructor; every other window keeps the standard ones.
struct FrameSkin {
    FramePicture background{"bg", "bg"};            // nine-slice, the panel's size
    FramePicture corner{"bg", "bg_3"};              // ornament at the top-left corner
    FramePicture top_light{"bg", "bg_14"};          // nine-slice band along the top
    FramePicture bottom_light{"bg", "bg_15"};       // nine-slice band along the bottom
    FramePicture close{"btn", "close"};             // the close button (always made)
    std::optional<engine::Size> top_light_size;     // (w - 10) x 53 when unset
    std::optional<engine::Size> bottom_light_size;  // (w - 20) x 17 when unset
};

// The standard frame of the feature windows: a dimmed full-screen layer that closes the window
// on a tap outside its panel, a centred panel with background, title image and close button,
// and a content container for the window's own content (getPanelContainer()). While a frame is
// open the registered main-screen nodes are hidden.
//
// The back stack: a feature that opens another window fires CloseOtherPanel first; every open
// frame with a panel_tag then goes on the stack (with its tab and selection) and closes. When
// a frame closes, the top of the stack is opened again through its owner's feature link
// ("RoleCtrl.openRoleHeroPanel", "FateStoneCtrl.openMainPanel" ...), which the owning feature
// fills when it lands; until then the re-open logs once and opens nothing.
//
// A derived window sets its fields in its constructor, lays out its content in loadCallBack()
// and may supply the other hooks, a tab bar in `tabBar` and the state getters of the back
// stack. Setting one of BaseView's callbacks (load_callback ...) replaces the frame's.
//
// The main-layer hiding is a set of plain class functions (changeSetVisible and the rest).
class CommonBackground : public base::BaseView {
  public:
    // ---- main-layer hiding
    // Fired with the `show` of every setSomeLayerVisible.
    static constexpr const char* ChangeVisible = "CommonBackground.ChangeVisible";

    // Registers a main-screen node: from now on a visibility asked of it is recorded and
    // carried out only while no window covers the main screen. Nothing for a released node or
    // one already registered.
    static void changeSetVisible(const engine::NodePtr& node);
    // One window stops (`show` true) or starts (`show` false) covering the main screen; the
    // count (backviewnum__ of the global constants) never goes below 0. Applies the count to
    // every registered node, then fires ChangeVisible.
    static void setSomeLayerVisible(bool show);
    // Hidden while a window covers the main screen, else as last asked.
    static void setLayVisible(const engine::NodePtr& node);

    // The registered nodes that are still live, in order of registration.
    static std::vector<engine::NodePtr> control_view_list();
    static bool isRegistered(const engine::Node* node);

    // ---- the frame
    // Fired by a feature just before it opens another window.
    static constexpr const char* CloseOtherPanel = "CommonBackground_CloseOtherPanel";
    // The role record's event the currency bar follows.
    static constexpr const char* kUpdateRoleAssets = "RoleRpgEvents.UPDATE_ROLE_ASSETS";
    static constexpr double kDefaultWidth = 1086;
    static constexpr double kDefaultHeight = 660;

    // The switch of the corner decoration.
    static inline bool DecorateOpen = false;
    // The back stack, the top last. It lives for the whole run.
    static std::vector<BackStackEntry>& view_tag_list();
    // Opens the window of an entry through its owner's link; false for a tag the table does
    // not know (nothing opens). `stop` is set when the video state says the closing frame
    // must stay (the video and circle windows).
    static bool reopenByTag(const BackStackEntry& entry, bool* stop = nullptr);
    // The tags the re-open table knows.
    static std::vector<std::string> reopenTags();

    CommonBackground();
    ~CommonBackground() override;

    // Hides the frame at once, re-opens the window under it on the back stack, and closes one
    // frame later.
    void close() override;

    // The frame's view callbacks (set by the constructor).
    void registerCallBack();
    // Close button, outside tap and the close-other-panel binding.
    void backgroundInitView();
    void initTitle();
    // The given image, or title_assets when none is given.
    void updateTitle(const std::string& image = "");

    const std::shared_ptr<engine::Layout>& getLayoutObject() const { return root_layout; }
    const std::shared_ptr<engine::Layout>& getPanelContainer() const { return main_panel; }
    const std::shared_ptr<engine::Layout>& getRootPanel() const { return root_panel; }
    const std::shared_ptr<CustomButton>& getCloseBtn() const { return close_btn; }
    const std::shared_ptr<engine::ImageView>& getModuleTitle() const { return module_title; }
    // The frame's pictures (the panel background and the two light strips); null for one the
    // window's skin leaves out.
    const std::shared_ptr<engine::Scale9Sprite>& getCenterBg() const { return center_bg; }
    const std::shared_ptr<engine::ImageView>& getCornerBg() const { return circle_bg; }
    const std::shared_ptr<engine::Scale9Sprite>& getTopLightBg() const { return top_light_bg; }
    const std::shared_ptr<engine::Scale9Sprite>& getBottomLightBg() const {
        return bottom_light_bg;
    }
    // The name of the selected tab of `tabBar` (the entry's name, else its index); nil
    // without a tab bar or a selection.
    engine::Value getCurTabbarName() const;
    static void setCascadeEnabled(const engine::NodePtr& node, bool on);

    // The currency bar (gold, coupon, coin) on the panel, when need_asset is set; it follows
    // the role record. The frame never calls it itself.
    void createAsset();
    const std::vector<std::unique_ptr<CommonAssetItem>>& assetItems() const { return assets_; }

    // Adds the corner decoration above the panel's content while DecorateOpen is on; the
    // decoration layer, or nullptr when nothing was added.
    static engine::NodePtr useDecorate(const engine::NodePtr& panel, const engine::Size& size);

    // Puts this window on the back stack, dropping an older entry of the same tag.
    void pushViewTagByList(const std::string& tag);

    // ---- fields (the derived window's constructor may change them)
    std::string title_assets;
    bool need_close = true;
    std::string panel_tag;  // empty: never re-opened
    std::optional<engine::Size> bgReSize;
    FrameSkin frame_skin;  // the frame's pictures
    bool showDecorate = false;
    bool need_asset = false;
    std::string title_txt;
    std::string model_icon_name;
    std::shared_ptr<TabSelectBar> tabBar;
    services::GlobalEvent::Handle common_close_evt = 0;
    engine::Value assets_event;  // the role record's binding

  protected:
    // ---- the window's hooks
    virtual void loadCallBack() {}
    virtual void openCallBack() {}
    virtual void closeCallBack() {}
    virtual void actionCallBack() {}
    virtual void loadModelIcon(const std::string& image) {}
    virtual void viewAutoSize() {}
    virtual void showAsset() {}
    // ---- state for the back stack; nil when the window has none
    virtual engine::Value getCurSubTabIndex() const { return {}; }
    virtual engine::Value getSelectedEquipId() const { return {}; }
    virtual engine::Value getAtlasSelectedBid() const { return {}; }
    virtual engine::Value getCustomData() const { return {}; }

    void createRootWnd() override;
    // A frame moves the shared count itself, with or without the view services.
    void setMainLayersVisible(bool show) override;
    engine::Size panelSize() const;

  private:
    // The design's __closeCallBack: drops the asset and close-other-panel bindings.
    void frameCloseCallBack();
    void onCloseOtherPanel();
    void refreshAssets();
    void unbindAssets();

    std::shared_ptr<engine::Layout> root_layout;
    std::shared_ptr<engine::Layout> root_panel;
    std::shared_ptr<engine::Scale9Sprite> center_bg;
    std::shared_ptr<engine::ImageView> circle_bg;
    std::shared_ptr<engine::Scale9Sprite> top_light_bg;
    std::shared_ptr<engine::Scale9Sprite> bottom_light_bg;
    std::shared_ptr<engine::ImageView> module_title;
    std::shared_ptr<CustomButton> close_btn;
    std::shared_ptr<engine::Layout> main_panel;
    std::vector<std::unique_ptr<CommonAssetItem>> assets_;
    engine::Value assets_role_;  // the record the currency bar is bound to
    // Between the frame's close and BaseView's, a frame neither closes again nor goes on the
    // back stack.
    bool frame_closing_ = false;
};

}  // namespace common
