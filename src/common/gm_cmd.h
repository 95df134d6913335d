#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class EditBox;
class LayerColor;
class ScrollView;
}  // namespace engine

namespace common {

class CustomButton;

// The developer console of developer builds: a draggable "GM" button on the debug layer, its
// panel of shortcut buttons (the GmCmd design table and the basic functions), a command box
// with a remembered history, and the dispatch of typed commands. GM commands go to the server
// as 10399 and are never read here; local commands name operations and values registered by
// name ("@hot_fix", "!DEBUG_MODE"): nothing typed is compiled or run as code.
class GmCmd {
  public:
    static constexpr double view_width = 860;
    static constexpr double view_height = 600;
    static constexpr size_t edit_max = 10;
    static constexpr size_t kRememberBelow = 200;  // bytes
    static constexpr int kKeyUp = 28;
    static constexpr int kKeyDown = 29;
    static constexpr int kKeyPadEnter = 35;

    using Command = std::function<void(const std::vector<std::string>& args)>;
    using ValueGetter = std::function<engine::Value()>;
    struct BasicEntry {
        std::string name;
        std::string operation;
    };

    static GmCmd& getInstance();
    GmCmd(const GmCmd&) = delete;
    GmCmd& operator=(const GmCmd&) = delete;

    // The one-time set-up on the debug layer; later calls do nothing.
    void add_gm_button(const engine::NodePtr& parent);
    void show();
    // Runs a command text as typed in the box.
    void gm_callback(const std::string& text);
    void changeGm(int step);
    // Sends a GM command (10399) as it stands, leaving the history untouched.
    void sendCmd(const std::string& text);
    // Puts "@" and the stored-table text of `table` into the command box.
    void log(const engine::Value& table);

    // ---- the registry of local commands and values
    void registerCommand(const std::string& name, Command command);
    bool hasOperation(const std::string& name) const { return commands_.contains(name); }
    // Runs a registered operation; false (logged) for an unknown name.
    bool runOperation(const std::string& name, const std::vector<std::string>& args = {});
    void registerValue(const std::string& name, ValueGetter getter);
    // The skeleton preview of "R11001 stand" (name, then the action from byte 8): a scaled
    // skeleton on the toast layer with its scale slider; false when there is no such skeleton.
    bool showSpine(const std::string& text, engine::Vec2 offset = {0, 0});
    // "#R11001,R11002": every name in each of the six actions, side by side.
    void showRes(const std::string& text);
    // "!name": the value's dump in the large text box, or a toast when there is none.
    void showText(const std::string& text);

    // ---- memory monitor
    // "纹理信息": logs the texture report and the skeleton counts, and switches the monitor
    // box on (refreshed every 2 s) or off.
    void dumpTextureInfo();
    void dumpTextureInfo2();
    // The monitor's text for a texture report and the live skeleton counts.
    static std::string monitorText(const std::string& report,
                                   const std::map<std::string, int64_t>& spineList,
                                   const std::string& poolLine);
    engine::NodePtr rem_box() const;

    // "色码": every palette colour of Color3 with its number, on the view layer.
    static engine::NodePtr showColorCode();

    // ---- panel
    // The basic functions, in the panel's order, that have an operation here.
    std::vector<BasicEntry> basicList() const;
    // Colour index of a panel label.
    static int64_t time2Color(std::optional<int64_t> count, std::optional<size_t> position);
    bool isPanelShown() const;
    void hidePanel();
    bool isButtonShown() const;

    // ---- state for the tools and tests
    const std::vector<std::string>& edit_list() const { return edit_list_; }
    size_t edit_list_index() const { return edit_list_index_; }
    const std::map<std::string, int64_t>& button_click_time() const { return button_click_time_; }
    std::shared_ptr<CustomButton> open_button() const { return open_button_; }
    std::shared_ptr<engine::EditBox> gm_editbox() const { return gm_editbox_; }
    std::shared_ptr<engine::EditBox> text_editbox() const { return text_editbox_; }
    bool is_init() const { return is_init_; }

  private:
    GmCmd();
    void reset();
    void registerBasics();
    void readHistory();
    void remember(const std::string& text);
    void onButtonTouch(int phase, engine::Vec2 at);
    void buildPanel();
    void togglePanel();
    struct SubMenu;
    struct Item {
        int64_t row = 0;  // a design row, or 0 for a basic entry
        BasicEntry entry;
    };
    void showGmList(const std::string& owner, engine::Vec2 ownerPos,
                    const std::vector<Item>& items);
    void pressRow(int64_t row, bool topLevel, const std::shared_ptr<CustomButton>& button);
    void saveCounts() const;
    std::shared_ptr<CustomButton> addButton(const engine::NodePtr& parent, const std::string& label,
                                            double x, double y, double scale, int64_t color);

    bool is_init_ = false;
    bool is_init_button_ = false;
    std::shared_ptr<CustomButton> open_button_;
    std::shared_ptr<engine::LayerColor> scroll_view_;
    std::shared_ptr<engine::EditBox> gm_editbox_;
    std::shared_ptr<engine::EditBox> text_editbox_;
    std::vector<std::string> edit_list_;
    size_t edit_list_index_ = 0;  // 1-based; 0 with an empty history
    std::map<std::string, int64_t> button_click_time_;
    std::vector<std::shared_ptr<CustomButton>> buttons_;
    std::map<std::string, std::shared_ptr<SubMenu>> subMenus_;
    std::string last_sender_;
    std::vector<int64_t> frequent_;
    bool in_move_ = false;
    double touch_time_ = 0;
    std::vector<uint64_t> keys_;
    std::map<std::string, Command> commands_;
    std::map<std::string, ValueGetter> values_;
    std::shared_ptr<engine::Node> rem_box_;
    std::shared_ptr<engine::LayerColor> rem_box_back_;
};

}  // namespace common
