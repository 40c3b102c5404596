// The desktop stand-in of the ad mediation service. It behaves as the service does from the
// game's side: it starts after a moment, loads each ad after a latency and fills it or not
// (seeded, so a run repeats), raises every event later on the main thread, and draws its ads
// over the game (ad_overlay.h). Steered by the "ads" section of the services file: a key
// names a setting for every format ("fill") or, prefixed, for one ("rewarded_fill"); the
// prefixes are "banner", "mrec", "interstitial" and "rewarded".
#include "platform/services/ad_mediation.h"

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/data/eventlog.h"
#include "platform/os/os.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/answers.h"
#include "platform/services/steering.h"

namespace sw::mediation {
namespace {

// Error codes as the service reports them.
constexpr int kNoFill = 204;
constexpr int kNoNetwork = -1009;
constexpr int kLoadFailed = -5001;
// Also reported when an ad is already on screen; the message tells the two cases apart.
constexpr int kNotReady = -24;
constexpr int kDisplayFailed = -23;

// These names are the prefixes of the settings, the first half of the keys in units and the format
// field of the event log. DestroyBanner and DestroyMRec spell the key out, so a name changed here
// must be changed there too.
const char* Name(AdFormat f) {
    switch (f) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MRec:
            return "mrec";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "";
}

// The format as subscribers get it in AdInfo, spelled differently from Name: an interstitial is
// INTER here.
const char* InfoFormat(AdFormat f) {
    switch (f) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
    }
    return "";
}

const char* Where(BannerPosition p) {
    return p == BannerPosition::TopCenter ? "top_center" : "bottom_center";
}

// One format's steering: the prefixed key, else the shared one, else the default.
double Setting(AdFormat f, const std::string& key, double fallback, double lo, double hi) {
    // The shared value becomes the fallback of the prefixed lookup. With fill at 0.5 and
    // rewarded_fill at 1, rewarded ads use 1 and the other formats 0.5.
    const double shared = services::Number("ads", key, fallback, lo, hi);
    return services::Number("ads", std::string(Name(f)) + "_" + key, shared, lo, hi);
}
// The same order for on/off settings, off by default. A prefixed false turns a shared true off for
// that one format.
bool Switch(AdFormat f, const std::string& key) {
    const bool shared = services::Flag("ads", key, false);
    return services::Flag("ads", std::string(Name(f)) + "_" + key, shared);
}

Json InfoJson(const AdInfo& i) {
    return {{"placement", i.placement},
            {"format", i.adFormat},
            {"network", i.networkName},
            {"unit", i.adUnitIdentifier},
            {"revenue", i.revenue}};
}

// Holds the state of the ad units and plays the service's part. The public functions further down
// reach it through of(). Load and ShowFullScreen settle the outcome at once from the settings and
// leave the events to Later, while the overlays report back through onClicked, onEnded and
// onClosed.
class MediationStandIn : public EngineSystem {
  public:
    // One generator serves all units, so the fill results depend on the seed and on the order of
    // the load calls.
    explicit MediationStandIn(Engine&)
        : rng_(static_cast<uint64_t>(services::Number("ads", "seed", 1, 0, 4294967295.0))) {}

    static MediationStandIn& of() { return Engine::current().system<MediationStandIn>(); }

    // loading and ready are never both true: Load sets the first, and its callback clears it and
    // sets the second if the ad filled. showing is separate, so the next full-screen ad can load
    // while one is on screen.
    struct Unit {
        AdFormat format = AdFormat::Banner;
        std::string id;
        bool loading = false;
        bool ready = false;
        bool showing = false;  // full screen: on screen; banners: wanted on screen
        BannerPosition position = BannerPosition::BottomCenter;
        Ref<AdOverlay> overlay;
    };

    // The key is the format's name, a colon and the unit id, such as rewarded:abc, so two formats
    // can use the same id. std::map keeps references to an entry valid while others are added.
    std::map<std::string, Unit> units;
    // Indexed by the numeric value of AdFormat, so each value must stay below 4.
    AdEvents events[4];
    std::vector<std::function<void()>> initWaiting;
    bool starting = false;
    bool initialized = false;
    std::string sdkKey;

    // Makes the entry at the first mention of an id. The readiness queries therefore add one too,
    // which starts as not ready.
    Unit& unit(AdFormat f, const std::string& id) {
        Unit& u = units[std::string(Name(f)) + ":" + id];
        u.format = f;
        u.id = id;
        return u;
    }
    AdEvents& on(AdFormat f) { return events[static_cast<int>(f)]; }

    // Built anew for each event, with the revenue looked up each time: 0.01 by default for a
    // rewarded ad, 0.004 for the others.
    AdInfo Info(const Unit& u) const {
        AdInfo i;
        i.placement = "";
        i.adFormat = InfoFormat(u.format);
        i.networkName = "StandIn";
        i.adUnitIdentifier = u.id;
        i.revenue =
            Setting(u.format, "revenue", u.format == AdFormat::Rewarded ? 0.01 : 0.004, 0, 100);
        return i;
    }

    // Every event is written down as it is raised, then handed to its subscriber, if any.
    void Raise(const Unit& u, const char* event, Json fields, const std::function<void()>& call) {
        // The record is written before the handler runs, so whatever the handler causes is logged
        // after it. Callers pass an empty function when nobody has subscribed, which the
        // subscribed field shows.
        fields["format"] = Name(u.format);
        fields["unit"] = u.id;
        fields["subscribed"] = static_cast<bool>(call);
        eventlog::Record("ads", event, fields);
        if (call) call();
    }
    // Events are raised later, at the end of a frame, as the service's own are.
    void Later(double seconds, std::function<void()> fn) {
        ServiceAnswers::instance().After(seconds, std::move(fn));
    }

    // The outcome is settled here and not when the latency is over, so random draws follow the
    // order of the calls whatever the latencies are. A request for a unit already loading or ready
    // is dropped without an event.
    void Load(AdFormat f, const std::string& id) {
        Unit& u = unit(f, id);
        if (u.loading || u.ready) return;
        u.loading = true;
        const double latency = Setting(f, "load_latency", 0.5, 0, 600);
        int error = 0;
        std::string message;
        // offline wins over load_failure, and both win over fill. A fill of 0 or 1 needs no draw;
        // in between, at 0.7, a draw of 0.8 means no fill and one of 0.6 fills.
        if (Switch(f, "offline")) {
            error = kNoNetwork, message = "No network";
        } else if (Switch(f, "load_failure")) {
            error = kLoadFailed, message = "Load failed";
        } else if (const double fill = Setting(f, "fill", 1, 0, 1);
                   fill < 1 && (fill <= 0 || rng_.Value() >= fill)) {
            error = kNoFill, message = "No Fill";
        }
        const std::string key = std::string(Name(f)) + ":" + id;
        Later(latency, [this, key, error, message] {
            Unit& v = units[key];
            v.loading = false;
            AdEvents& e = on(v.format);
            if (error != 0) {
                const ErrorInfo err{error, message};
                Raise(v, "load_failed", {{"code", error}, {"message", message}},
                      e.loadFailed
                          ? std::function<void()>([&e, &v, err] { e.loadFailed(v.id, err); })
                          : nullptr);
                return;
            }
            v.ready = true;
            // A strip is built as soon as it loads and appears if it was asked for earlier.
            // Full-screen ads wait for their show call.
            if (v.format == AdFormat::Banner || v.format == AdFormat::MRec) ShowStrip(v);
            const AdInfo info = Info(v);
            Raise(v, "loaded", {{"info", InfoJson(info)}},
                  e.loaded ? std::function<void()>([&e, &v, info] { e.loaded(v.id, info); })
                           : nullptr);
        });
    }

    // Banners and the MREC are drawn once loaded and shown while wanted.
    void ShowStrip(Unit& u) {
        // Until the load is done, position and showing are only stored in the unit; the load
        // callback comes back here and applies them.
        if (!u.ready) return;
        AdOverlay* o = u.overlay.get();
        if (!o) {
            // The overlay is made once and kept while hidden, so showing the strip again needs no
            // new load.
            o = AdOverlay::Create(
                u.format == AdFormat::Banner ? AdOverlay::Kind::Banner : AdOverlay::Kind::MRec, 0,
                0, -1, u.position == BannerPosition::TopCenter);
            const std::string key = std::string(Name(u.format)) + ":" + u.id;
            o->onClicked = [this, key] { Clicked(key); };
            u.overlay = Ref<AdOverlay>(o);
        }
        o->MoveTo(u.position == BannerPosition::TopCenter);
        // Read before SetVisible, since revenue is due only when the strip goes from hidden to
        // visible. Moving a visible banner or asking for it again earns nothing.
        const bool wasVisible = o->object()->activeSelf();
        o->SetVisible(u.showing);
        if (u.showing && !wasVisible) Paid(u);
    }

    void Paid(const Unit& u) {
        const AdInfo info = Info(u);
        AdEvents& e = on(u.format);
        const std::string id = u.id;
        Raise(u, "revenue_paid", {{"info", InfoJson(info)}},
              e.revenuePaid ? std::function<void()>([&e, id, info] { e.revenuePaid(id, info); })
                            : nullptr);
    }

    void Clicked(const std::string& key) {
        // Deferred even without a delay, so the subscriber does not run inside the overlay's own
        // click callback.
        Later(0, [this, key] {
            Unit& u = units[key];
            AdEvents& e = on(u.format);
            const AdInfo info = Info(u);
            Raise(u, "clicked", {{"info", InfoJson(info)}},
                  e.clicked ? std::function<void()>([&e, &u, info] { e.clicked(u.id, info); })
                            : nullptr);
        });
    }

    // Leaves the unit's flags alone: a show refused because an ad is on screen disturbs neither
    // that ad nor a next one already loaded.
    void DisplayFailed(Unit& u, int code, const std::string& message) {
        const std::string key = std::string(Name(u.format)) + ":" + u.id;
        Later(0, [this, key, code, message] {
            Unit& v = units[key];
            AdEvents& e = on(v.format);
            const AdInfo info = Info(v);
            const ErrorInfo err{code, message};
            Raise(v, "display_failed", {{"code", code}, {"message", message}},
                  e.displayFailed ? std::function<void()>(
                                        [&e, &v, err, info] { e.displayFailed(v.id, err, info); })
                                  : nullptr);
        });
    }

    // Takes a unit from ready to showing; ready is cleared here, showing only after the ad has
    // closed. The caller learns the result from the displayed or display_failed event.
    void ShowFullScreen(AdFormat f, const std::string& id) {
        Unit& u = unit(f, id);
        if (!u.ready || u.showing) {
            DisplayFailed(u, kNotReady, u.showing ? "Ad already showing" : "Ad not ready");
            return;
        }
        u.ready = false;  // a shown ad is used up
        // The ad is already used up at this point, so a new load is needed after a steered display
        // failure too.
        if (Switch(f, "display_failure")) {
            DisplayFailed(u, kDisplayFailed, "Display failed");
            return;
        }
        u.showing = true;
        const bool rewarded = f == AdFormat::Rewarded;
        const float length = static_cast<float>(Setting(f, "length", rewarded ? 15 : 3, 0.1, 600));
        const float closeAfter =
            static_cast<float>(Setting(f, "close_after", rewarded ? 0 : 2, 0, 600));
        // Headless runs close the ad at its end, so nobody waits; a steered early close is
        // the player leaving before the end.
        float closeAt = Application::isHeadless() ? length : -1;
        if (Switch(f, "early_close")) {
            // Half the length by default, so 7.5 for a rewarded ad of 15. A setting at or past the
            // end, such as 20, also becomes 7.5, as the ad would otherwise end before it could be
            // left early.
            closeAt = static_cast<float>(Setting(f, "early_close_at", length * 0.5, 0, 600));
            if (closeAt >= length) closeAt = length * 0.5f;
        }
        AdOverlay* o =
            AdOverlay::Create(rewarded ? AdOverlay::Kind::Rewarded : AdOverlay::Kind::Interstitial,
                              length, closeAfter, closeAt, false);
        const std::string key = std::string(Name(f)) + ":" + id;
        u.overlay = Ref<AdOverlay>(o);
        o->onClicked = [this, key] { Clicked(key); };
        if (rewarded) {
            // The reward hangs on the end of the ad, not on its closing, and interstitials get no
            // such handler.
            o->onEnded = [this, key] { Rewarded(key); };
        }
        o->onClosed = [this, key](bool watched) {
            Later(0, [this, key, watched] {
                Unit& v = units[key];
                // Cleared only in this deferred step, so a show call between the closing and this
                // point is still refused as already showing.
                v.showing = false;
                AdEvents& e = on(v.format);
                const AdInfo info = Info(v);
                // watched goes into the log only; the subscriber gets the unit id and the ad's
                // info.
                Raise(v, "hidden", {{"watched", watched}},
                      e.hidden ? std::function<void()>([&e, &v, info] { e.hidden(v.id, info); })
                               : nullptr);
            });
        };
        // Runs after ShowFullScreen has returned. The revenue event follows displayed in the same
        // step.
        Later(0, [this, key] {
            Unit& v = units[key];
            AdEvents& e = on(v.format);
            const AdInfo info = Info(v);
            Raise(v, "displayed", {{"info", InfoJson(info)}},
                  e.displayed ? std::function<void()>([&e, &v, info] { e.displayed(v.id, info); })
                              : nullptr);
            Paid(v);
        });
    }

    void Rewarded(const std::string& key) {
        // A steered fault of the service: the reward event delivered twice for one video.
        const int times = Switch(AdFormat::Rewarded, "reward_twice") ? 2 : 1;
        // Each delivery is a deferred step of its own, so a doubled reward reaches the subscriber
        // as two separate calls.
        for (int n = 0; n < times; ++n) {
            Later(0, [this, key] {
                Unit& v = units[key];
                AdEvents& e = on(v.format);
                const AdInfo info = Info(v);
                const Reward reward{"reward", 1};
                Raise(v, "received_reward", {{"label", reward.label}, {"amount", reward.amount}},
                      e.receivedReward ? std::function<void()>([&e, &v, reward, info] {
                          e.receivedReward(v.id, reward, info);
                      })
                                       : nullptr);
            });
        }
    }

    // Answers each callback whenever the call comes: the first one waits for init_latency, those
    // during the start join it, and later ones are answered in a deferred step. The start itself
    // runs once.
    void Initialize(std::function<void()> done) {
        if (done) initWaiting.push_back(std::move(done));
        if (initialized) {
            Later(0, [this] { FinishInit(); });
            return;
        }
        if (starting) return;
        starting = true;
        Later(services::Number("ads", "init_latency", 0.2, 0, 600), [this] {
            starting = false;
            initialized = true;
            // The length is read now, so a key set while the start was under way still counts.
            eventlog::Record("ads", "initialized", {{"sdk_key_length", sdkKey.size()}});
            FinishInit();
        });
    }
    void FinishInit() {
        // Moved out first, because a callback may call Initialize again and add to initWaiting,
        // which must not grow under the loop. That new entry is answered by its own deferred step.
        auto waiting = std::move(initWaiting);
        initWaiting.clear();
        for (auto& fn : waiting) fn();
    }

  private:
    Rng rng_;
};

// Shared first step of the public functions that set or request something. IsInitialized and the
// two readiness queries skip it, so polling them leaves no record.
void Call(const char* call, Json fields) {
    ServiceAnswers::NoteCall();
    eventlog::Record("ads", call, fields);
}

}  // namespace

void SetSdkKey(const std::string& key) {
    // Only the key's length is recorded, not the key.
    Call("SetSdkKey", {{"length", key.size()}});
    MediationStandIn::of().sdkKey = key;
}

void Initialize(std::function<void()> initialised) {
    Call("Initialize", Json::object());
    MediationStandIn::of().Initialize(std::move(initialised));
}

bool IsInitialized() {
    return MediationStandIn::of().initialized;
}

void ShowMediationDebugger() {
    Call("ShowMediationDebugger", Json::object());
    log::Info(
        "ads: mediation debug screen (stand-in: every unit answers from the services "
        "file)");
}

void SetEvents(AdFormat format, AdEvents events) {
    Call("SetEvents", {{"format", Name(format)}});
    // Replaces the whole set for the format. Handlers are looked up when an event is raised, so an
    // ad already loading reports to the new set.
    MediationStandIn::of().on(format) = std::move(events);
}

void CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Call("CreateBanner", {{"unit", adUnitId}, {"position", Where(position)}});
    auto& s = MediationStandIn::of();
    // Stored before the load starts, ready for the strip that the load callback builds. The banner
    // stays hidden unless ShowBanner has asked for it.
    s.unit(AdFormat::Banner, adUnitId).position = position;
    s.Load(AdFormat::Banner, adUnitId);
}

void SetBannerBackgroundColor(const std::string& adUnitId, Color c) {
    Call("SetBannerBackgroundColor", {{"unit", adUnitId}, {"rgba", {c.r, c.g, c.b, c.a}}});
}

void UpdateBannerPosition(const std::string& adUnitId, BannerPosition position) {
    Call("UpdateBannerPosition", {{"unit", adUnitId}, {"position", Where(position)}});
    auto& s = MediationStandIn::of();
    auto& u = s.unit(AdFormat::Banner, adUnitId);
    u.position = position;
    s.ShowStrip(u);
}

void ShowBanner(const std::string& adUnitId) {
    Call("ShowBanner", {{"unit", adUnitId}});
    auto& s = MediationStandIn::of();
    auto& u = s.unit(AdFormat::Banner, adUnitId);
    // Remembered while the banner is still loading, which then appears once it is loaded.
    u.showing = true;
    s.ShowStrip(u);
}

void HideBanner(const std::string& adUnitId) {
    Call("HideBanner", {{"unit", adUnitId}});
    auto& s = MediationStandIn::of();
    auto& u = s.unit(AdFormat::Banner, adUnitId);
    // ready stays set, so ShowBanner can bring the same strip back without another load.
    u.showing = false;
    s.ShowStrip(u);
}

void DestroyBanner(const std::string& adUnitId) {
    Call("DestroyBanner", {{"unit", adUnitId}});
    auto& s = MediationStandIn::of();
    auto& u = s.unit(AdFormat::Banner, adUnitId);
    // The overlay goes before the unit is erased, as its reference is kept in the unit. For an
    // unknown id, unit adds an entry that is erased again below.
    if (AdOverlay* o = u.overlay.get()) Object::Destroy(o->object());
    s.units.erase(std::string("banner:") + adUnitId);
}

void CreateMRec(const std::string& adUnitId, BannerPosition position) {
    Call("CreateMRec", {{"unit", adUnitId}, {"position", Where(position)}});
    auto& s = MediationStandIn::of();
    // Takes the same path as a banner under its own key, so a banner and an MREC with the same id
    // are separate units.
    s.unit(AdFormat::MRec, adUnitId).position = position;
    s.Load(AdFormat::MRec, adUnitId);
}

void ShowMRec(const std::string& adUnitId) {
    Call("ShowMRec", {{"unit", adUnitId}});
    auto& s = MediationStandIn::of();
    auto& u = s.unit(AdFormat::MRec, adUnitId);
    u.showing = true;
    s.ShowStrip(u);
}

void HideMRec(const std::string& adUnitId) {
    Call("HideMRec", {{"unit", adUnitId}});
    auto& s = MediationStandIn::of();
    auto& u = s.unit(AdFormat::MRec, adUnitId);
    u.showing = false;
    s.ShowStrip(u);
}

void DestroyMRec(const std::string& adUnitId) {
    Call("DestroyMRec", {{"unit", adUnitId}});
    auto& s = MediationStandIn::of();
    auto& u = s.unit(AdFormat::MRec, adUnitId);
    if (AdOverlay* o = u.overlay.get()) Object::Destroy(o->object());
    s.units.erase(std::string("mrec:") + adUnitId);
}

// Turns false when the ad is shown, not when it closes, and true again once a later load has
// filled.
bool IsInterstitialReady(const std::string& adUnitId) {
    return MediationStandIn::of().unit(AdFormat::Interstitial, adUnitId).ready;
}

void LoadInterstitial(const std::string& adUnitId) {
    Call("LoadInterstitial", {{"unit", adUnitId}});
    MediationStandIn::of().Load(AdFormat::Interstitial, adUnitId);
}

void ShowInterstitial(const std::string& adUnitId) {
    Call("ShowInterstitial", {{"unit", adUnitId}});
    // Without a ready ad this does not wait for a load; display_failed answers it.
    MediationStandIn::of().ShowFullScreen(AdFormat::Interstitial, adUnitId);
}

bool IsRewardedAdReady(const std::string& adUnitId) {
    return MediationStandIn::of().unit(AdFormat::Rewarded, adUnitId).ready;
}

void LoadRewardedAd(const std::string& adUnitId) {
    Call("LoadRewardedAd", {{"unit", adUnitId}});
    // Works while a rewarded ad is on screen too, as Load checks loading and ready but not
    // showing.
    MediationStandIn::of().Load(AdFormat::Rewarded, adUnitId);
}

void ShowRewardedAd(const std::string& adUnitId) {
    Call("ShowRewardedAd", {{"unit", adUnitId}});
    MediationStandIn::of().ShowFullScreen(AdFormat::Rewarded, adUnitId);
}

}  // namespace sw::mediation
