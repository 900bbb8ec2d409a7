// zendra-tool cells [LAYOUT OPTIONS]: every cell of the keyboard with its rectangle and action.
#include <cstdio>

#include "keyboard/client/HitTest.h"
#include "tools/zendra-tool/Command.h"
#include "tools/zendra-tool/LayoutOptions.h"
#include "tools/zendra-tool/Output.h"

namespace zendra_tool {
namespace {

void PrintAction(const char* prefix, zendra::Action action) {
  std::printf(" %scode=%u %sparam=%u", prefix, static_cast<unsigned>(action.code), prefix,
              static_cast<unsigned>(action.parameter));
}

// One line per cell: the window rectangle (bounds inclusive), the action and, for a
// cell split diagonally, the lower half's action.
void PrintCells(const zendra::Panel& panel) {
  const std::string name = EscapeText(panel.layoutName);
  for (std::int32_t row = 0; row < panel.rows; ++row) {
    for (std::int32_t column = 0; column < panel.columns; ++column) {
      const std::int32_t cell = row * panel.columns + column;
      std::printf("%s cell=%d rect=%d,%d,%d,%d", name.c_str(), static_cast<int>(cell),
                  static_cast<int>(panel.left + panel.columnTable[column].first),
                  static_cast<int>(panel.top + panel.rowTable[row].first),
                  static_cast<int>(panel.left + panel.columnTable[column].last),
                  static_cast<int>(panel.top + panel.rowTable[row].last));
      PrintAction("", zendra::CellAction(panel, panel.mapA[cell]));
      if (panel.halfCells != 0) PrintAction("lower-", zendra::CellAction(panel, panel.mapB[cell]));
      std::putchar('\n');
    }
  }
}

int RunCells(const std::vector<std::string>& args) {
  LayoutOptions options;
  std::string error;
  if (!ParseLayoutOptions(args, &options, &error)) return UsageError("cells: " + error);
  if (!options.operands.empty()) return UsageError("cells: unexpected argument " + options.operands[0]);
  zendra::LayoutsState layouts;
  BuildKeyboard(options, &layouts);
  for (std::int32_t i = 0; i < layouts.panelCount; ++i) {
    if (layouts.panels[i].mapA != nullptr) PrintCells(layouts.panels[i]);
  }
  return 0;
}

const ZendraCommand kCells("cells", "cells [LAYOUT OPTIONS]", RunCells);

}  // namespace
}  // namespace zendra_tool
