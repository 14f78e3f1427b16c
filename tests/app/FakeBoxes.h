#pragma once
// Answers the port's message boxes from a list and records what they asked,
// so no modal box opens in a test.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/GuiPort.h"

namespace varn::test {

struct FakeBoxes {
  std::deque<bool> answers;         // for Yes/No boxes, in order
  std::vector<std::string> asked;   // every Yes/No question
  std::vector<std::string> told;    // every message
  std::optional<QString> openFile;  // the open dialog's answer

  void Install(GuiPort& port) {
    GuiPort::BoxHooks hooks;
    hooks.confirm = [this](const QString& text) {
      asked.push_back(text.toStdString());
      if (answers.empty()) return false;
      const bool answer = answers.front();
      answers.pop_front();
      return answer;
    };
    hooks.message = [this](const QString& text) { told.push_back(text.toStdString()); };
    hooks.inputText = [](const QString&, const QString&, const QString&) {
      return std::optional<QString>();
    };
    hooks.openFile = [this](const QString&, const QString&, const QString&) { return openFile; };
    hooks.saveFile = [](const QString&, const QString&, const QString&) {
      return std::optional<QString>();
    };
    port.SetBoxHooks(std::move(hooks));
  }
};

}  // namespace varn::test
