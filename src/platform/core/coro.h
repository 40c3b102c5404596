// The one place that picks the coroutine header: libc++ 13 still ships it as experimental.
#pragma once

#if __has_include(<coroutine>) && !defined(_LIBCPP_VERSION)
#include <coroutine>
namespace sw::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace sw::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
#if defined(__clang__)
// clang 14 warns at every coroutine that it drops these traits in 15; libc++ 13 has no others.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace sw::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace sw::coro
#else
#include <coroutine>
namespace sw::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace sw::coro
#endif
