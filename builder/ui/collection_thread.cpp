#include "builder/ui/collection_thread.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <atomic>
#include <exception>
#include <thread>

#include "builder/ui/collect_panel.h"
#include "builder/ui/progress_dialog.h"
#include "platform/qt/qt_interaction.h"

namespace quarnel {

namespace {

// Called on the worker thread: every report becomes a queued call on the window thread, in the
// order made. Progress positions are coalesced: at most one position update waits in the queue,
// and it shows the newest position when it runs.
class QueuedObserver : public CollectionObserver {
  public:
    QueuedObserver(const QWidget& main_window, ProgressDialog& dialog, CollectPanel& panel)
        : main_window_(&main_window), dialog_(&dialog), panel_(&panel) {}

    void BeginRun() override {
        Post([main_window = main_window_, dialog = dialog_] {
            if (!dialog) return;
            if (main_window) dialog->PlaceOver(*main_window);
            dialog->show();
        });
    }
    void EndRun() override {
        Post([dialog = dialog_] {
            if (dialog) dialog->Finish();
        });
    }
    void SetStatus(std::string_view text) override {
        Post([dialog = dialog_, text = platform::from_local(text)] {
            if (dialog) dialog->SetStatus(text);
        });
    }
    void SetProgress(unsigned position) override {
        position_.store(position);
        if (progress_queued_.exchange(true)) return;
        Post([this] {
            progress_queued_.store(false);
            if (dialog_) dialog_->SetProgress(static_cast<int>(position_.load()));
        });
    }
    void AppendLog(LogColour colour, std::string_view text) override {
        Post([panel = panel_, colour, text = std::string(text)] {
            if (panel) panel->AppendLog(static_cast<std::uint32_t>(colour), text);
        });
    }
    void ClearLog() override {
        Post([panel = panel_] {
            if (panel) panel->ClearLog();
        });
    }

  private:
    template <typename Call>
    static void Post(Call call) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call),
                                  Qt::QueuedConnection);
    }

    QPointer<const QWidget> main_window_;
    QPointer<ProgressDialog> dialog_;
    QPointer<CollectPanel> panel_;
    std::atomic<unsigned> position_{0};
    std::atomic<bool> progress_queued_{false};
};

}  // namespace

ResultCode CollectWithProgress(const QWidget& main_window, CollectPanel& panel,
                               const std::function<ResultCode(CollectionObserver&)>& run) {
    ProgressDialog dialog;
    QueuedObserver observer(main_window, dialog, panel);
    QObject::connect(&dialog.cancel_button(), &QPushButton::clicked, &dialog,
                     [&observer] { observer.cancel.store(true); });

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QEventLoop loop;
    ResultCode result = ResultCode::Success;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            result = run(observer);
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued behind every report of the run, so the loop ends after the last one.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The loop ends before the run only when the program is being left: the run is told to
    // stop before it is waited for.
    observer.cancel.store(true);
    worker.join();
    QApplication::restoreOverrideCursor();
    if (failure) std::rethrow_exception(failure);
    return result;
}

}  // namespace quarnel
