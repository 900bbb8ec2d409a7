// PerformSlide: undo of the pen-down action and the walk through a slide text.
#include "keyboard/client/SlideOutput.h"

#include <algorithm>
#include <string>

#include "keyboard/client/ActionTable.h"
#include "keyboard/common/KeyNames.h"

namespace zendra {
namespace {

// Stores the launch target that starts at pos; returns where the text goes on.
std::size_t TakeLaunchTarget(KeyOutputState& state, std::u16string_view text, std::size_t pos) {
  const std::size_t end = std::min(text.find(u';', pos), text.size());
  const std::size_t length = std::min(end - pos, kLaunchTargetMax);
  text.copy(state.launchTarget, length, pos);
  state.launchTarget[length] = 0;
  return end < text.size() ? end + 1 : end;
}

// Performs the element at pos; returns the position after it.
std::size_t PerformElement(KeyOutput& out, std::u16string_view text, std::size_t pos) {
  const KeyName* name = text[pos] == u'<' ? MatchKeyNameAt(text.substr(pos)) : nullptr;
  if (name == nullptr) {
    PerformAction(out, kActionChar, text[pos]);
    return pos + 1;
  }
  const Action action = UnpackAction(name->action);
  std::size_t next = pos + std::char_traits<char16_t>::length(name->name);
  if (action.code == kActionLaunch) next = TakeLaunchTarget(out.state, text, next);
  PerformAction(out, action.code, action.parameter);
  return next;
}

}  // namespace

Action UndoActionFor(std::uint16_t code) {
  return Action{ActionRowFor(code).undo, 0};
}

void PerformSlide(KeyOutput& out, std::uint16_t code, std::int32_t producedAtDown, std::u16string_view text) {
  if (producedAtDown == 1) {
    const Action undo = UndoActionFor(code);
    if (undo.code != kActionNone) PerformAction(out, undo.code, undo.parameter);
  }
  std::size_t pos = 0;
  while (pos < text.size()) pos = PerformElement(out, text, pos);
}

}  // namespace zendra
