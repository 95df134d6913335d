#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class DrawNode;
class EditBox;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
}  // namespace engine

namespace debug {

// The developer node inspector: shows and edits the layout properties of one node of the
// running scene, picked by a touch or reached through its parent, framed in green; A, D, W and
// S nudge it, shown or hidden. Changes act on the live node only.
class DebugUIHelper {
  public:
    static constexpr int kKeyA = 124;
    static constexpr int kKeyD = 127;
    static constexpr int kKeyS = 142;
    static constexpr int kKeyW = 146;

    // The one inspector; the node is taken only when it is first made.
    static DebugUIHelper& getInstance(const engine::NodePtr& node);
    static bool exists();
    DebugUIHelper(const DebugUIHelper&) = delete;
    DebugUIHelper& operator=(const DebugUIHelper&) = delete;

    void open();
    void close();
    bool isOpen() const;
    // Nothing for no node or a scene.
    void setNewObj(const engine::NodePtr& node);
    void selectObj(engine::Vec2 worldPoint);
    void updateInfo();
    void updatePos(double dx, double dy, int keyCode, std::optional<int> repeat);
    void toParent();
    void toBack();

    // The pick rule: the node under a world point, levels 3 to 51 below the scene; null when
    // only full-screen or empty nodes lie there.
    static engine::NodePtr pick(const engine::NodePtr& scene, engine::Vec2 worldPoint);

    // The property that supplied a colour or a font size, so that an edit goes to its setter.
    enum class ColorKind { Text, Title, Font, Node };
    enum class FontKind { Title, Font, System };
    struct ObjColor {
        engine::Color4B color;
        bool hasAlpha = false;
        ColorKind kind = ColorKind::Node;
    };
    struct ObjFont {
        double size = 0;
        FontKind kind = FontKind::Font;
    };
    // Text, title, edit-box font, then node colour; a later one wins only over pure white.
    static std::optional<ObjColor> getObjColor(const engine::NodePtr& node);
    // Title, font, then system font size; a later one wins only over exactly 12.
    static std::optional<ObjFont> getObjFont(const engine::NodePtr& node);

    engine::NodePtr obj() const { return obj_.lock(); }
    engine::NodePtr obj_bak() const { return obj_bak_.lock(); }
    // The value a row shows ("TAG:", "宽(W):" ...).
    std::string rowText(const std::string& caption) const;
    // Types a value into a row's box and confirms it, as the developer does.
    void editRow(const std::string& caption, const std::string& text);
    std::shared_ptr<engine::LayerColor> container() const { return container_; }

  private:
    explicit DebugUIHelper(const engine::NodePtr& node);
    static void reset();
    void build();
    void apply(const std::string& caption, double v);
    void applyColor(const engine::NodePtr& n, int component, double v);
    void applyFont(const engine::NodePtr& n, double v);
    void updateObjBorder();
    void removeBorder();

    struct Row {
        std::string caption;
        std::shared_ptr<engine::Label> label;
        std::shared_ptr<engine::EditBox> box;
        std::string before;  // the text when editing began
    };
    void watch(Row& row);
    engine::NodeWeak obj_;
    engine::NodeWeak obj_bak_;
    engine::NodePtr root_;
    std::shared_ptr<engine::LayerColor> container_;
    std::vector<Row> rows_;
    std::shared_ptr<engine::EventListenerTouchOneByOne> touch_listener_;
    std::shared_ptr<engine::EventListenerTouchOneByOne> drag_listener_;
    std::weak_ptr<engine::DrawNode> draw_border_;
    std::vector<uint64_t> keys_;
};

}  // namespace debug
