/*
 * Plays an app-open ad service inside the process. Load settles at once whether it will fill, and
 * the queued answer later builds the ad and hands it to the caller. Showing that ad opens an
 * overlay, whose closing comes back through the ad's own callback, while the paid event travels
 * separately through the answer queue. The ad is referred to weakly along the way, so the caller
 * must hold its shared pointer to hear either event. Counters and state handlers belong to a
 * per-engine system and start afresh with a new engine.
 */
#include "platform/services/app_open_ads.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/data/eventlog.h"
#include "platform/os/os.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/answers.h"
#include "platform/services/steering.h"

namespace sw::appopen {
namespace {

double Setting(const char* key, double fallback, double lo, double hi) {
    return services::Number("app_open", key, fallback, lo, hi);
}

void Log(const std::string& call, const Json& fields) {
    ServiceAnswers::NoteCall();
    eventlog::Record("app_open", call, fields);
}

void Later(double seconds, std::function<void()> fn) {
    ServiceAnswers::instance().After(seconds, std::move(fn));
}

// The stand-in's state lives with its engine: a test's new engine starts a new service.
class Service : public EngineSystem {
  public:
    explicit Service(Engine&) {}
    static Service& instance() { return Engine::current().system<Service>(); }

    void ApplicationPaused(bool paused) override {
        const AppState state = paused ? AppState::Background : AppState::Foreground;
        Log("app_state", {{"state", paused ? "background" : "foreground"}});
        // A handler may unsubscribe; walk a copy.
        auto handlers = handlers_;
        // The copy still holds a handler that an earlier one has just unsubscribed, so that
        // handler hears this change once more.
        for (auto& [id, h] : handlers)
            if (h) h(state);
    }

    std::map<int, std::function<void(AppState)>> handlers_;
    int nextHandler_ = 1;
    int nextAd_ = 1;
    // Counts loads asked for, including those that fail; Load's fill arithmetic depends on it.
    // nextAd_ moves only when an ad is made.
    uint64_t loads_ = 0;
};

class StandInAd : public AppOpenAd, public std::enable_shared_from_this<StandInAd> {
  public:
    StandInAd(std::string unit, int serial) : unit_(std::move(unit)), serial_(serial) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_; }

    void Show() override {
        Log("show", {{"ad_unit", unit_}, {"ad", serial_}});
        if (!CanShowAd()) return;
        // Set before the failure check, so a failed display uses up the ad as well and a new one
        // must be loaded.
        shown_ = true;
        // shared_from_this needs a shared pointer to own the ad already, which make_shared in Load
        // provides.
        std::weak_ptr<StandInAd> weak = shared_from_this();
        if (services::Flag("app_open", "display_failure", false)) {
            Later(0, [weak] {
                auto self = weak.lock();
                if (!self) return;
                Log("display_failed", {{"ad", self->serial_}});
                // A failed display is reported to the caller as a close, so code waiting for the
                // ad to end still continues. No overlay opens and no payment follows.
                self->Closed();
            });
            return;
        }
        const float length = static_cast<float>(Setting("length", 3, 0.5, 120));
        const float closeAt = Application::isHeadless() ? length : -1.0f;
        AdOverlay* overlay = AdOverlay::Create(AdOverlay::Kind::AppOpen, length, 0, closeAt, false);
        overlay->onClosed = [weak](bool) {
            if (auto self = weak.lock()) self->Closed();
        };
        Log("displayed", {{"ad", serial_}});
        // In millionths of the currency: the default 12000 is 0.012 USD.
        const long long micros = static_cast<long long>(Setting("revenue_micros", 12000, 0, 1e9));
        // OnAdPaid is looked up when this answer runs, not during Show, so a handler assigned
        // right after Show returns is still called.
        Later(0, [weak, micros] {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            Log("paid", {{"ad", self->serial_}, {"value_micros", micros}, {"currency", "USD"}});
            if (self->OnAdPaid) self->OnAdPaid(AdValue{micros, "USD"});
        });
    }

    void Destroy() override {
        if (destroyed_) return;
        destroyed_ = true;
        Log("destroy", {{"ad", serial_}});
    }

    ResponseInfo GetResponseInfo() const override {
        return {"StandInAppOpenAdapter", "app-open-" + std::to_string(serial_)};
    }

  private:
    void Closed() {
        Log("closed", {{"ad", serial_}});
        if (OnAdFullScreenContentClosed) OnAdFullScreenContentClosed();
    }

    std::string unit_;
    int serial_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace

void Initialize(std::function<void(const InitializationStatus*)> done) {
    Log("initialize", Json::object());
    Later(Setting("init_latency", 0.2, 0, 600), [done = std::move(done)] {
        // Read when the answer runs, whereas Load fixes its outcome at the moment of the call.
        const bool fails = services::Flag("app_open", "init_failure", false);
        Log("initialized", {{"ok", !fails}});
        if (!done) return;
        if (fails) {
            done(nullptr);
        } else {
            // Lives on the stack of this answer: `done` must copy what it wants to keep from the
            // pointer.
            InitializationStatus status{"StandInAppOpenAdapter"};
            done(&status);
        }
    });
}

void SetRaiseEventsOnMainThread(bool on) {
    Log("raise_events_on_main_thread", {{"on", on}});
}

void Load(const std::string& adUnitId,
          std::function<void(std::shared_ptr<AppOpenAd>, const LoadAdError*)> done) {
    Service& service = Service::instance();
    const uint64_t attempt = ++service.loads_;
    Log("load", {{"ad_unit", adUnitId}});
    // Fill is spread evenly over the loads (a fill of 0.5 fills every second one), so a run
    // with the same file always sees the same answers.
    const double fill = Setting("fill", 1, 0, 1);
    // A load fills when attempt * fill passes a new whole number. With a fill of 0.5, attempt 1
    // compares 0 with 0 and fails, attempt 2 compares 1 with 0 and fills, attempt 3 compares 1
    // with 1 and fails.
    const bool fills =
        !services::Flag("app_open", "load_failure", false) &&
        static_cast<uint64_t>(attempt * fill) > static_cast<uint64_t>((attempt - 1) * fill);
    Later(Setting("load_latency", 0.5, 0, 600), [adUnitId, fills, done = std::move(done)] {
        if (!fills) {
            LoadAdError error{3, "No fill."};
            Log("load_failed",
                {{"ad_unit", adUnitId}, {"code", error.code}, {"message", error.message}});
            if (done) done(nullptr, &error);
            return;
        }
        // Nothing here keeps the ad after `done` returns, so it is destroyed then unless the
        // callback stored it.
        auto ad = std::make_shared<StandInAd>(adUnitId, Service::instance().nextAd_++);
        Log("loaded", {{"ad_unit", adUnitId}});
        if (done) done(ad, nullptr);
    });
}

int SubscribeAppState(std::function<void(AppState)> handler) {
    Service& service = Service::instance();
    // Ids start at 1 and are not reused while the engine lives, so a stale id cannot remove a
    // newer handler.
    const int id = service.nextHandler_++;
    service.handlers_[id] = std::move(handler);
    return id;
}

void UnsubscribeAppState(int id) {
    // Does nothing when there is no engine, when the engine has no such service or when the id is
    // unknown, so it can be called late in a shutdown.
    if (Engine* e = Engine::currentOrNull())
        if (Service* s = e->findSystem<Service>()) s->handlers_.erase(id);
}

}  // namespace sw::appopen
