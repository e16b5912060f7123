#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "tools/files/messagedlg.h"

namespace quintrelo::test_support {

// Stands in for the user at every message dialog while it lives: answers
// each with the next scripted result (Cancel once the script is used up) and
// records what it was asked; runs an optional action before answering, as a
// user might.
class ScriptedAnswerer {
 public:
  explicit ScriptedAnswerer(std::vector<TModalResult> answers) : answers_(std::move(answers)) {
    previous_ =
        SetMessageDlgHandler([this](const MessageDlgRequest& request) { return Answer(request); });
  }
  ~ScriptedAnswerer() { SetMessageDlgHandler(previous_); }
  ScriptedAnswerer(const ScriptedAnswerer&) = delete;
  ScriptedAnswerer& operator=(const ScriptedAnswerer&) = delete;

  // Called with the number of the request (from 1) before it is answered.
  std::function<void(std::size_t)> beforeAnswer;
  const std::vector<MessageDlgRequest>& Asked() const { return asked_; }

 private:
  TModalResult Answer(const MessageDlgRequest& request) {
    asked_.push_back(request);
    if (beforeAnswer)
      beforeAnswer(asked_.size());
    return asked_.size() <= answers_.size() ? answers_[asked_.size() - 1] : mrCancel;
  }

  std::vector<TModalResult> answers_;
  std::vector<MessageDlgRequest> asked_;
  MessageDlgHandler previous_;
};

}  // namespace quintrelo::test_support
