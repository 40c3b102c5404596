#include "app/app_build_beside.h"

#include <exception>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "app/app_runner.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace sw {

// Shared by the hooks installed for the build and the object that installed them; each part
// is used by one thread at a time (the builder's part before the join, the owner's after).
namespace {
class OwnerRumble;
}

struct BuildBeside::Held {
    std::unique_ptr<AudioDevice> sound;  // opened by the owner, for the first sound system
    bool soundTaken = false;
    std::optional<bool> awake;          // the last screen-saver request the builder made
    std::vector<OwnerRumble*> rumbles;  // made for the builder, found by the owner at the join
};

namespace {

// A rumble motor found at its first use from the owning thread; the builder's requests (a
// vibration while the first scene is built) are dropped rather than start SDL there.
class OwnerRumble : public HapticsDevice {
  public:
    OwnerRumble(std::thread::id owner, Haptics::DeviceFactory open)
        : owner_(owner), open_(std::move(open)) {}
    void rumble(float strength, uint32_t ms) override {
        if (HapticsDevice* d = device()) d->rumble(strength, ms);
    }
    void stop() override {
        if (HapticsDevice* d = device()) d->stop();
    }
    // On the owner's thread, as the game's start wants its motor found before play.
    void find() { device(); }

  private:
    HapticsDevice* device() {
        if (std::this_thread::get_id() != owner_) return nullptr;
        if (!opened_) {
            opened_ = true;
            if (open_) device_ = open_();
        }
        return device_.get();
    }
    std::thread::id owner_;
    Haptics::DeviceFactory open_;
    bool opened_ = false;
    std::unique_ptr<HapticsDevice> device_;
};

}  // namespace

BuildBeside::BuildBeside(const Backend& backend)
    : backend_(backend), owner_(std::this_thread::get_id()), held_(std::make_shared<Held>()) {
    if (backend_.audio) held_->sound = backend_.audio();
}

BuildBeside::~BuildBeside() {
    InstallBackend(backend_);
    held_->sound.reset();
}

BuildBeside::Result BuildBeside::run(Engine& engine, const AppOptions& o,
                                     const std::function<bool()>& alongside) {
    const std::thread::id owner = owner_;
    std::shared_ptr<Held> held = held_;
    Backend during = backend_;
    // The first sound system gets the device opened here (the build makes it); any later one
    // opens its own, as without this.
    if (backend_.audio)
        during.audio = [held, open = backend_.audio]() -> std::unique_ptr<AudioDevice> {
            if (!held->soundTaken) {
                held->soundTaken = true;
                return std::move(held->sound);
            }
            return open();
        };
    if (backend_.haptics)
        during.haptics = [owner, held,
                          open = backend_.haptics]() -> std::unique_ptr<HapticsDevice> {
            if (std::this_thread::get_id() == owner) return open();
            auto rumble = std::make_unique<OwnerRumble>(owner, open);
            held->rumbles.push_back(rumble.get());
            return rumble;
        };
    if (backend_.keepAwake)
        during.keepAwake = [owner, held, apply = backend_.keepAwake](bool on) {
            if (std::this_thread::get_id() == owner)
                apply(on);
            else
                held->awake = on;
        };
    auto refuse = [owner](const char* what, const std::function<bool(const std::string&)>& f) {
        return [owner, what, f](const std::string& s) {
            if (std::this_thread::get_id() == owner) return f(s);
            log::Warn(std::string(what) + " refused while the first scene is built");
            return false;
        };
    };
    if (backend_.openLink) during.openLink = refuse("opening a link", backend_.openLink);
    if (backend_.shareText) during.shareText = refuse("sharing text", backend_.shareText);
    InstallBackend(during);

    Result r;
    std::exception_ptr failure;
    std::thread builder;
    try {
        builder = std::thread([&] {
            try {
                r.started = StartScene(engine, o);
            } catch (...) {
                failure = std::current_exception();
            }
        });
    } catch (const std::system_error& e) {
        log::Warn(std::string("the first scene is built after the window: ") + e.what());
    }
    if (builder.joinable()) {
        // The builder must be joined whatever the other work does.
        try {
            r.alongside = alongside();
        } catch (...) {
            builder.join();
            throw;
        }
        builder.join();
    } else {
        r.alongside = alongside();
        r.started = StartScene(engine, o);
    }

    // From here on everything runs on this thread: the backend as it is, except that the
    // sound device opened for the build still goes to the first sound system asking for it.
    Backend after = backend_;
    if (backend_.audio) after.audio = during.audio;
    InstallBackend(after);
    if (held->awake && backend_.keepAwake) backend_.keepAwake(*held->awake);
    held->awake.reset();
    // The engine keeps the motors the build made (its systems live as long as it does).
    for (OwnerRumble* r : held->rumbles) r->find();
    held->rumbles.clear();
    if (failure) std::rethrow_exception(failure);
    return r;
}

}  // namespace sw
