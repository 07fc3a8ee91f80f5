// Test double of the collection observer: records every call in order; a hook may act on them
// (set the cancel flag at a chosen moment).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "builder/collection_observer.h"

namespace quarnel_test {

struct LogLine {
    quarnel::LogColour colour;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

class RecordingObserver : public quarnel::CollectionObserver {
  public:
    void BeginRun() override {
        ++begun;
        if (on_begin) on_begin(*this);
    }
    void EndRun() override { ++ended; }
    void SetStatus(std::string_view text) override { statuses.emplace_back(text); }
    void SetProgress(unsigned position) override {
        progress.push_back(position);
        if (on_progress) on_progress(*this);
    }
    void AppendLog(quarnel::LogColour colour, std::string_view text) override {
        log.push_back({colour, std::string(text)});
    }
    void ClearLog() override {
        ++clears;
        log.clear();
    }

    int begun = 0;
    int ended = 0;
    int clears = 0;
    std::vector<std::string> statuses;
    std::vector<unsigned> progress;
    std::vector<LogLine> log;
    std::function<void(RecordingObserver&)> on_begin;
    std::function<void(RecordingObserver&)> on_progress;
};

}  // namespace quarnel_test
