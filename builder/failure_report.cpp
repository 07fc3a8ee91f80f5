#include "builder/failure_report.h"

#include <string>

namespace quarnel {

void ReportFailure(CollectionObserver& observer, std::string_view path, ResultCode code) {
    if (code == ResultCode::Cancelled) {
        observer.append_log(LogColour::Red, "\nUSER CANCELLED\n");
    } else if (code == ResultCode::CannotCreateList) {
        observer.append_log(LogColour::Red,
                            "\nERROR: Unable to create file " + std::string(path) + "\n");
    }
    observer.append_log(LogColour::Red, "\n");
}

}  // namespace quarnel
