#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

// Device services: network state, clipboard, camera and photo-library pictures, the app
// store's rating page and the social pages. Services a build may lack are told by offers();
// callers check it before using a service that may be absent. Photo completions come on
// a later frame. Director::reset() returns to the headless device.
class DeviceServices {
  public:
    enum class Service { CameraPhoto, AlbumPhoto, AppStoreRating, SocialPage, GenericCall, Clipboard };

    // The network state that means the device is on Wi-Fi.
    static constexpr int kNetworkWifi = 3;

    // The picture's file path, or "" when the player took none.
    using PhotoDone = std::function<void(const std::string& path)>;

    static DeviceServices& get();
    // nullptr returns to a fresh headless device.
    static void install(std::unique_ptr<DeviceServices> device);

    virtual ~DeviceServices() = default;
    virtual bool offers(Service service) const = 0;

    // nullopt where the platform reports no network state.
    virtual std::optional<int> getNetworkState() const = 0;
    bool isWifiConnected() const { return getNetworkState() == kNetworkWifi; }

    virtual std::string getClipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    virtual void requestCameraPhoto(PhotoDone done) = 0;
    virtual void requestAlbumPhoto(PhotoDone done) = 0;
    virtual void openAppStoreRating() = 0;
    // The social-network activity page of the game.
    virtual void openSocialPage() = 0;
    // The native side's generic call, e.g. ("gameforum", "", 0, 0) opens the game community.
    virtual void genericCall(const std::string& name, const std::string& text, int64_t a,
                             int64_t b) = 0;
};

// Records every call (queries too) as "device.<method>". Defaults: on Wi-Fi, empty clipboard,
// every service offered, no picture taken.
class HeadlessDeviceServices : public DeviceServices {
  public:
    // A state that is not Wi-Fi, for setWifiConnected(false).
    static constexpr int kNetworkNotWifi = 0;

    static HeadlessDeviceServices* active();  // the installed device when headless, else nullptr

    ~HeadlessDeviceServices() override;

    bool offers(Service service) const override;
    std::optional<int> getNetworkState() const override;
    std::string getClipboardText() const override;
    void setClipboardText(const std::string& text) override;
    void requestCameraPhoto(PhotoDone done) override;
    void requestAlbumPhoto(PhotoDone done) override;
    void openAppStoreRating() override;
    void openSocialPage() override;
    void genericCall(const std::string& name, const std::string& text, int64_t a,
                     int64_t b) override;

    // ---- scripting
    void setOffered(Service service, bool offered);
    void setNetworkState(std::optional<int> state) { network_ = state; }
    void setWifiConnected(bool on) { network_ = on ? kNetworkWifi : kNetworkNotWifi; }
    // The next photo request (camera or album) gets `path`, `delay` seconds on; "" plays a
    // cancelled request. With nothing queued a request gets "" on the next frame.
    void queuePhoto(const std::string& path, double delay = 0);

  private:
    struct Photo {
        std::string path;
        double delay;
    };
    void requestPhoto(Service service, const char* op, PhotoDone done);

    std::set<Service> missing_;
    std::optional<int> network_ = kNetworkWifi;
    std::string clipboard_;
    std::deque<Photo> photos_;
};

}  // namespace engine
