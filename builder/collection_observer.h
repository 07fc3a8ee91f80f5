// What a collection run reports to: the front end's progress display and log. The run calls
// every member function on the thread that runs it (a worker thread in the front end), one
// call at a time; an implementation that touches windows hands each call to its window thread
// itself. `cancel` may be set from any thread; the run clears it when it starts and reads it
// before every file.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

namespace quarnel {

// Log colours as Windows colour values (0x00BBGGRR).
enum class LogColour : std::uint32_t {
    Black = 0x000000,
    Red = 0x0000FF,
    Green = 0x008C00,
};

class CollectionObserver {
  public:
    virtual ~CollectionObserver() = default;

    // The run starts: show the busy state and the progress display (status text and a bar from
    // 0 to 100 with a Cancel button). Must return, also when the display cannot be shown.
    virtual void BeginRun() = 0;
    // The run has ended: leave the busy state and close the progress display.
    virtual void EndRun() = 0;

    virtual void SetStatus(std::string_view text) = 0;
    // A position from 0 to 100.
    virtual void SetProgress(unsigned position) = 0;
    // Appends text (which carries its own line feeds) to the log in a colour.
    virtual void AppendLog(LogColour colour, std::string_view text) = 0;
    virtual void ClearLog() = 0;

    std::atomic<bool> cancel{false};
};

// An observer that shows nothing: for runs nobody watches (benchmarks, scripted use).
class QuietObserver : public CollectionObserver {
  public:
    void BeginRun() override {}
    void EndRun() override {}
    void SetStatus(std::string_view) override {}
    void SetProgress(unsigned) override {}
    void AppendLog(LogColour, std::string_view) override {}
    void ClearLog() override {}
};

}  // namespace quarnel
