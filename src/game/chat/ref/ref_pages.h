#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/custom_text_field.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/chat/ref/ref_view.h"

namespace base {
class SizedLabel;
}

namespace game {

// A phrase cell of the main page: a button with its centred text.
class RefWordUI : public std::enable_shared_from_this<RefWordUI> {
  public:
    explicit RefWordUI(bool isEditorEntry = false);
    void setWords(const std::string& text);
    const std::string& words() const { return words_; }
    void addCallBack(std::function<void()> fn);
    const std::shared_ptr<engine::Button>& root() const { return root_; }

  private:
    std::shared_ptr<engine::Button> root_;
    std::shared_ptr<base::SizedLabel> label_;
    std::string words_;
};

// The main page: the quick phrases on the left, the link-type buttons on the right.
class RefMainUI : public RefPage {
  public:
    static std::shared_ptr<RefMainUI> New();
    RefMainUI();
    engine::NodePtr node() override { return root_; }
    void sendHandle() override;
    void updateGreeting();
    const std::vector<std::shared_ptr<RefWordUI>>& words() const { return words_; }

  private:
    void makeWord(int64_t index, int64_t count);
    void makeLinkButton(size_t index);

    engine::LayoutPtr root_;
    std::vector<std::shared_ptr<RefWordUI>> words_;  // every entry but the editor entry
    std::shared_ptr<RefWordUI> editorEntry_;
};

// A face grid: kind 1 the common faces (1 to 26), kind 2 the VIP faces (27 on).
class RefFacesUI : public RefPage {
  public:
    static std::shared_ptr<RefFacesUI> New(int kind);
    explicit RefFacesUI(int kind);
    engine::NodePtr node() override { return root_; }
    void sendHandle() override;
    void onFaceTouched(const std::string& faceText);

  private:
    void makeFace(int64_t face, int64_t slot);

    std::shared_ptr<engine::ImageView> root_;
    int64_t first_ = 1;
    int64_t last_ = 0;
};

// The phrase editor raised above the window: one field per phrase, default and save.
class RefEditUI : public std::enable_shared_from_this<RefEditUI> {
  public:
    explicit RefEditUI(RefView& window);
    void open();
    void close();
    bool isOpen() const { return open_; }
    const engine::LayoutPtr& root() const { return root_; }
    const std::vector<std::shared_ptr<common::CustomTextField>>& fields() const { return fields_; }
    void onDefault();
    void onSave();

  private:
    void build();
    void buildFields();

    RefView& window;
    engine::LayoutPtr root_;
    std::vector<std::shared_ptr<common::CustomTextField>> fields_;
    bool built_ = false;
    bool open_ = false;
};

}  // namespace game
