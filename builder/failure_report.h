// The log lines of a failed run.
#pragma once

#include <string_view>

#include "builder/collection_observer.h"
#include "builder/result_code.h"

namespace quarnel {

// Cancelled: "\nUSER CANCELLED\n"; CannotCreateList: "\nERROR: Unable to create file <path>\n";
// then, for any code, "\n"; all in red.
void ReportFailure(CollectionObserver& observer, std::string_view path, ResultCode code);

}  // namespace quarnel
