#pragma once

#include <memory>

namespace engine {

// The native connection manager beneath the game connection: started by the update stage,
// stopped before the game begins. Director::reset() returns to the headless one.
class NetManagerBridge {
  public:
    static NetManagerBridge& get();
    // nullptr returns to a fresh headless one.
    static void install(std::unique_ptr<NetManagerBridge> bridge);

    virtual ~NetManagerBridge() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

// Keeps the running flag; calls are recorded as "netManager.<method>".
class HeadlessNetManagerBridge : public NetManagerBridge {
  public:
    void start() override;
    void stop() override;
    bool isRunning() const override;

  private:
    bool running_ = false;
};

}  // namespace engine
