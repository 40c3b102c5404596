// The app-open ad service and the application-state notifier beside it. The desktop build
// answers with a stand-in steered by the "app_open" section of the services file ("fill",
// "init_latency", "init_failure", "load_latency", "load_failure", "display_failure",
// "length", "revenue_micros"): it answers later, on the main thread, draws its ad over the
// game as a full-screen panel (closing itself after "length" seconds in a headless run) and
// writes every call and event to the event log.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sw::appopen {

struct InitializationStatus {
    std::string adapter;
};

struct LoadAdError {
    int code = 0;
    std::string message;
};

// A paid event's value: micro-units of the currency.
struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode;
};

struct ResponseInfo {
    std::string adapterName;
    std::string responseId;
};

class AppOpenAd {
  public:
    virtual ~AppOpenAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;

    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdFullScreenContentClosed;
};

// `done` gets the status, or none when the service could not start.
void Initialize(std::function<void(const InitializationStatus*)> done);
// Events raised on the main thread (the stand-in always does; the switch is logged).
void SetRaiseEventsOnMainThread(bool on);
// Answered with the ad, or with an error; the stand-in never answers both or neither.
void Load(const std::string& adUnitId,
          std::function<void(std::shared_ptr<AppOpenAd>, const LoadAdError*)> done);

enum class AppState { Foreground, Background };

// The application moving to the foreground or the background, as the operating system
// reports it. Returns an id to unsubscribe by.
int SubscribeAppState(std::function<void(AppState)> handler);
void UnsubscribeAppState(int id);

}  // namespace sw::appopen
