// What the programs ask of the user: message boxes and the folder chooser. Windows show them
// through the Qt implementation; tests use ScriptedInteraction, which records every message and
// answers from a queue.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class MessageIcon { None, Information, Warning, Critical };

class UserInteraction {
  public:
    virtual ~UserInteraction() = default;
    // A message box with an OK button; returns when the user has closed it.
    virtual void message(std::string_view title, std::string_view text,
                         MessageIcon icon = MessageIcon::None) = 0;
    // The chosen folder's full path, or empty text when the user cancels. The chooser opens in
    // `start_folder` (where the platform decides when it is empty).
    virtual std::string choose_folder(std::string_view prompt,
                                      std::string_view start_folder = {}) = 0;
};

class ScriptedInteraction : public UserInteraction {
  public:
    struct Message {
        std::string title;
        std::string text;
        MessageIcon icon = MessageIcon::None;
        bool operator==(const Message&) const = default;
    };

    void message(std::string_view title, std::string_view text, MessageIcon icon) override {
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

}  // namespace platform
