#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/http_client.h"
#include "file_update/module_preloader.h"
#include "file_update/update_scene.h"
#include "file_update/update_settings.h"
#include "file_update/url_config.h"
#include "file_update/version_check.h"

namespace file_update {

// The update stage, the client's first stage: the update screen, the url-config document of
// the edition, the patches (VersionCheck), the preloading (ModulePreloader), the creation of
// every controller and the hand-over to the game. It runs once per start, all on the frame
// loop; every wait is a scheduler entry, so a manual clock drives it in tests.
class FileUpdate {
  public:
    enum class Stage { Idle, UrlConfig, VersionCheck, Patching, Preloading, HandedOver, Stopped };
    static const char* stageName(Stage stage);

    // HTTP tries of the url config before the native bridge's download takes over.
    static constexpr int kHttpTries = 50;
    static constexpr double kHttpRetryDelay = 0.1;
    static constexpr double kFallbackDelay = 0.5;
    static constexpr double kSplashSeconds = 2;
    // Seconds without a received byte before a url-config request counts as failed.
    static constexpr double kRequestIdleTimeout = 10;
    // The document's name under the writable path's download folder on the fallback path.
    static constexpr const char* kFallbackFile = "url_config.json";

    static FileUpdate& getInstance();

    FileUpdate(const FileUpdate&) = delete;
    FileUpdate& operator=(const FileUpdate&) = delete;

    // ---- entry points
    // The start-up code's call, once the edition switches are loaded into GlobalConstants.
    // Before anything reads the writable path, a patch install that a stop cut off is completed
    // (and its patch recorded) or rolled back.
    void check_new_version(const UpdateSettings& settings);
    UpdateScenePtr initUpdateScene();
    void initConfig(const UpdateScenePtr& scene);
    void getUrlConfigNew(const std::string& address, std::function<void()> onDone, int tries = 0);
    void getUrlConfigOld(const std::string& address, std::function<void()> onDone);
    void update_version(const UpdateScenePtr& scene);
    void update_finish(const UpdateScenePtr& scene);
    // Stops the native connection manager, makes every controller, then beginGame().
    void initInstance();
    void beginGame();
    // The native store's call.
    static void onSdkShowOtherPayWay(int flag);

    // The package version text ("1.1" for MAIN_VERSION 110) and the patch, unchanged.
    static std::pair<std::string, int64_t> ver2num(int64_t patch);
    // The larger of the stored "local_version" and NOW_VERSION.
    int64_t installedPatch() const;

    // ---- state
    Stage stage() const { return stage_; }
    // Called on every change of stage (the executable logs and watches it).
    void setStageListener(std::function<void(Stage)> listener) {
        stageListener_ = std::move(listener);
    }
    void setStage(Stage stage);
    // Ends the update at Stage::Stopped; `why` says what stopped it (stopReason()).
    void stop(std::string why);
    // What stopped the update, empty while it was not stopped.
    const std::string& stopReason() const { return stopReason_; }
    const UpdateSettings& settings() const { return settings_; }
    // The update scene while the stage runs; empty once the game has begun.
    const UpdateScenePtr& scene() const { return scene_; }
    // The url-config document and the chosen record (URL_PATH), once the document arrived.
    const std::optional<UrlConfig>& urlConfig() const { return urlConfig_; }
    const std::optional<AddressRecord>& URL_PATH() const { return urlPath_; }
    // The address of the url-config document initConfig asked for.
    const std::string& urlConfigAddress() const { return urlConfigAddress_; }
    bool is_new_client_ver() const { return isNewClientVer_; }
    bool SHOW_OTHER_PAY_WAY() const { return showOtherPayWay_; }
    bool IS_UPDATE_VERSION() const { return isUpdateVersion_; }
    void setUpdateVersion() { isUpdateVersion_ = true; }
    // Whether the stage holds the started native connection manager (net_manager).
    bool holdsNetManager() const { return netManager_; }

    VersionCheck& versionCheck() { return versionCheck_; }
    ModulePreloader& preloader() { return preloader_; }

    // Back to before check_new_version: transfers and waits dropped, state cleared. A director
    // reset does it too.
    void reset();

  private:
    FileUpdate();
    void recoverInterruptedPatch();
    // Applies a document fetched from `address`: false with the reason when it cannot serve
    // this edition.
    bool applyDocument(const std::string& text, const std::string& address, bool applyShenheSign,
                       std::string& why);
    void noteFailure(const std::string& what, int tries);
    void scheduleFallbackDownload(const std::string& address, std::function<void()> onDone);
    void after(double seconds, std::function<void()> fn);

    UpdateSettings settings_;
    UpdateScenePtr scene_;
    Stage stage_ = Stage::Idle;
    std::function<void(Stage)> stageListener_;
    std::optional<UrlConfig> urlConfig_;
    std::optional<AddressRecord> urlPath_;
    std::string urlConfigAddress_;
    engine::HttpRequestId request_ = 0;
    // Counts resets: a native download still owed to an earlier run is dropped when it lands.
    uint64_t run_ = 0;
    std::string lastFailure_;
    std::string stopReason_;
    bool isNewClientVer_ = false;
    bool showOtherPayWay_ = false;
    bool isUpdateVersion_ = false;
    bool netManager_ = false;
    VersionCheck versionCheck_;
    ModulePreloader preloader_;
};

}  // namespace file_update
