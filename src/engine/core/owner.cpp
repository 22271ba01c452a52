/*
 * Builds one shared owner on first use and turns a caught exception pointer into an error line.
 */
#include "engine/core/owner.h"

#include "engine/core/log.h"

namespace engine {

const Tracked& Forever() {
    static Tracked forever;
    return forever;
}

void ReportException(std::string_view where, const std::exception_ptr& error) {
    try {
        // Rethrowing recovers the type; the pointer must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("{}: {}", where, e.what());
    } catch (...) {
        Log::Error("{}: unknown exception", where);
    }
}

} // namespace engine
