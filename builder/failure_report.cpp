/*
 * Ends a failed run's log in red: only CannotCreateList uses the path, and every other code,
 * NoSimulatorFolder included, gets just the closing newline.
 */
#include "builder/failure_report.h"

#include <string>

namespace quarnel {

void ReportFailure(CollectionObserver& observer, std::string_view path, ResultCode code) {
    if (code == ResultCode::Cancelled) {
        observer.AppendLog(LogColour::Red, "\nUSER CANCELLED\n");
    } else if (code == ResultCode::CannotCreateList) {
        observer.AppendLog(LogColour::Red,
                           "\nERROR: Unable to create file " + std::string(path) + "\n");
    }
    observer.AppendLog(LogColour::Red, "\n");
}

}  // namespace quarnel
