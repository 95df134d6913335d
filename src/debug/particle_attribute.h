#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/value.h"

namespace engine {
class EditBox;
class PageView;
}  // namespace engine

namespace debug {

// The developer multi-particle editor scene: an effect list (one particle record per page),
// every field of every record in a box, re-applied and saved to "multi_particle_save" after
// each change and replayed at the screen's centre. The stored text is read as data in the
// list notation, never run. No screen opens the scene; the developer console's
// "@ParticleAttribute" does.
class ParticleAttribute : public engine::Scene {
  public:
    static constexpr const char* kSaveKey = "multi_particle_save";
    static constexpr const char* kBgKey = "multi_particle_bg";
    static constexpr int kMaxDepth = 32;
    static constexpr double kRowHeight = 35;

    static std::shared_ptr<ParticleAttribute> create();
    void onEnter() override;

    // A page's boxes: scalar fields by key, nested maps as maps of the same kind.
    struct Attr {
        std::shared_ptr<engine::EditBox> box;
        std::map<std::string, std::shared_ptr<Attr>> children;  // keys as typed ("1", "x" ...)
        bool numericKey = false;
    };
    struct Page {
        engine::NodePtr layout;
        std::map<std::string, std::shared_ptr<Attr>> attr_list;
    };

    void setData(const engine::Value& list);
    void reset();  // re-apply: the pages' text parsed back, applied and saved
    void addNewPage(const engine::Value& record);
    void deleteCurrentPage();
    void copyCurrentPage();
    void addDefault(const std::string& func);  // "playLine" ...
    // One frame later the record view scrolls to its last page.
    void scrollToLastPage();
    void loadNumber(const std::string& text);  // the "粒子群编号" box
    void setBg(const std::string& name);
    // Applies pasted list text (not saved until the next re-apply); text that does not parse
    // changes nothing.
    void loadFramString(const std::string& text);
    // The help picture while a touch on the left column's background is held.
    void showHelp(bool on);
    engine::NodePtr help_bg() const { return help_bg_.lock(); }
    std::optional<std::string> getCurrentValueTable() const;

    // The list notation: "{{key=value,...},...}" (numeric keys in brackets, texts quoted).
    static std::string listText(const engine::Value& list);
    // Nil for text that is not a list in that notation (logged).
    static engine::Value parseListText(const std::string& text);
    // Row order: text keys by bytes, then numeric keys ascending.
    static std::vector<engine::Key> calcKeyPos(const engine::Value& record);

    const std::vector<Page>& pages() const { return page_data_; }
    size_t currentPage() const { return current_; }
    const engine::Value& data() const { return data_; }
    engine::NodePtr multi_particle() const { return multi_particle_.lock(); }
    engine::NodePtr bg() const { return bg_.lock(); }

  private:
    void createMultiParticleEffect();
    void saveData(const std::string& text) const;
    // The rows of a field, from row `row` + 1 below the top of the page's list.
    std::shared_ptr<Attr> makeAttr(const engine::NodePtr& list, double top, const engine::Value& v,
                                   const std::string& key, int& row, int depth);
    engine::Value page2Data(const std::map<std::string, std::shared_ptr<Attr>>& attrs) const;

    std::vector<Page> page_data_;
    std::vector<Page> retired_;
    size_t current_ = 0;
    engine::Value data_;
    engine::NodeWeak multi_particle_;
    engine::NodeWeak bg_;
    engine::NodeWeak help_bg_;
    std::shared_ptr<engine::PageView> pageHolder_;  // the record view, one page per record
    bool built_ = false;
};

}  // namespace debug
