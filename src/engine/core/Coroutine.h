// The one place that includes the coroutine header. Compilers whose standard library only ships
// <experimental/coroutine> (clang 14 with libc++, used for the browser build) get the same names.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
} // namespace coro
#else
#include <experimental/coroutine>
namespace coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace coro
#endif
