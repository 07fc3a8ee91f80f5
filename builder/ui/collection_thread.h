// One collection run as the program sees it: the run works on a worker thread while the progress
// dialog and the log stay on the window thread, fed by queued calls. The call returns when the
// run has ended and its dialog has closed; the application-modal dialog keeps the other windows
// out meanwhile, so runs never overlap.
#pragma once

#include <functional>

#include "builder/collection_observer.h"
#include "builder/result_code.h"

class QWidget;

namespace quarnel {

class CollectPanel;

// Runs `run` on a worker thread with an observer that reports into `panel`'s log and a progress
// dialog centred over `main_window`; returns the run's result once the dialog has closed. An
// exception of the run is rethrown here.
ResultCode CollectWithProgress(const QWidget& main_window, CollectPanel& panel,
                               const std::function<ResultCode(CollectionObserver&)>& run);

}  // namespace quarnel
