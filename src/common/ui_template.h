#pragma once

#include <map>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace common {

// Base of cells cloned from an editor layout: one loaded prototype per layout name, shared by
// every live cell of that name and freed with the last one; one clone per cell.
class UITemplate {
  public:
    UITemplate() = default;
    virtual ~UITemplate();
    UITemplate(const UITemplate&) = delete;
    UITemplate& operator=(const UITemplate&) = delete;

    // Clones the layout `name` (the cell's own template_name when empty) into the parent.
    void InitTemplateInfo(const engine::NodePtr& parent, const std::string& name = "");
    void setParent(const engine::NodePtr& parent);
    void setEnabled(bool flag);
    // Hiding disables the root; showing gives back the enabled state it had.
    void setVisible(bool flag);
    bool getVisible() const { return visible_; }
    bool getEnabled() const { return enabled_; }
    int getReferenceCount() const;
    void addChild(const engine::NodePtr& node);
    void removeChild(const engine::NodePtr& node);
    void removeAllChildren();
    void setPosition(const engine::Vec2& point);
    engine::Vec2 getPosition() const;
    // Frees the clone and gives up this cell's use of the prototype.
    virtual void DeleteMe();

    std::string template_name;
    engine::NodePtr root_wnd;
    bool is_opening = false;

    // Shared by the class: layout name -> loaded prototype, and -> live cells using it.
    static std::map<std::string, engine::NodePtr>& template_list();
    static std::map<std::string, int>& template_count();

  protected:
    // The clone entered or left the scene.
    virtual void onEnter() {}
    virtual void onExit() {}

  private:
    static engine::NodePtr prototypeFor(const std::string& name);
    static void dropUser(const std::string& name);

    bool enabled_ = true;
    bool visible_ = true;
    bool enabledBeforeHide_ = true;
    bool counted_ = false;
};

}  // namespace common
