#pragma once
// A modeless dialog's contents as the commands describe them: its caption and
// its controls in screen order. The editor builds its widgets from it; a
// script's transcript writes it on one line, and `set` lines name the
// controls.

#include <string>
#include <vector>

namespace varn {

struct FormField {
  enum class Type {
    Text,      // an edit field
    ReadOnly,  // a label the user cannot change
    Choice,    // one of `choices`; the value is the chosen text
    Check,     // "1" checked, "0" not
    Button,    // a button showing the value
  };
  // What Enter in an edit field checks before it moves on.
  enum class Check { None, Number, Integer };
  std::string name;     // the control's name, as `set` lines give it
  std::string caption;  // the label before it; empty for none
  std::string value;
  Type type = Type::Text;
  Check check = Check::None;
  std::vector<std::string> choices;
  // A layer field: a number from 1 to the number of layers, stepped with
  // arrows; a double click opens the layer dialog.
  bool layer = false;
  // Enter in this field starts what the dialog is for (as "Ok&&Çiz" would)
  // instead of moving on.
  bool enterStarts = false;
  // A choice that names what a label shows: choosing the k-th choice puts
  // `followerTexts[k]` into the read-only control `follower` at once.
  std::string follower{};
  std::vector<std::string> followerTexts{};
};

struct FormView {
  std::string caption;
  std::vector<FormField> fields;
  // The transcript's tag for the form ("info").
  std::string tag;
};

}  // namespace varn
