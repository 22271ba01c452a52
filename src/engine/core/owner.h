#pragma once
/// Owners: every subscription, timer, tween and routine names the object it belongs to, and never runs after
/// that owner is destroyed. Code with no scene object of its own (static stores, services) uses Forever().
#include "engine/core/handle.h"

#include <exception>
#include <string_view>

namespace engine {

/// An owner that is never destroyed, for static code.
const Tracked& Forever();

/// Logs an exception thrown by a callback, naming where it was caught. The frame loop goes on.
void ReportException(std::string_view where, const std::exception_ptr& error);

/// Runs fn, logging anything it throws.
template <class F> void Guarded(std::string_view where, F&& fn) {
    try {
        fn();
    } catch (...) {
        ReportException(where, std::current_exception());
    }
}

} // namespace engine
