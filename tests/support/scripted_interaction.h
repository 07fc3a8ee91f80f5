// A scripted user for tests and benchmarks: records every message and answers the folder
// chooser from a queue (empty text, as a cancel, once the queue is empty).
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interaction.h"

namespace test_support {

class ScriptedInteraction : public platform::UserInteraction {
  public:
    struct Message {
        std::string title;
        std::string text;
        platform::MessageIcon icon = platform::MessageIcon::None;
        bool operator==(const Message&) const = default;
    };

    void message(std::string_view title, std::string_view text,
                 platform::MessageIcon icon) override {
        messages.push_back({std::string(title), std::string(text), icon});
    }
    std::string choose_folder(std::string_view prompt,
                              std::string_view start_folder = {}) override {
        prompts.emplace_back(prompt);
        start_folders.emplace_back(start_folder);
        if (folder_answers.empty()) return {};
        std::string answer = std::move(folder_answers.front());
        folder_answers.pop_front();
        return answer;
    }

    std::vector<Message> messages;
    std::vector<std::string> prompts;
    std::vector<std::string> start_folders;  // one per question
    std::deque<std::string> folder_answers;
};

}  // namespace test_support
