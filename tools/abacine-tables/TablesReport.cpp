// Printing the face's design layout and the function buttons' table.
#include "tools/abacine-tables/TablesReport.h"

#include <cstdint>
#include <optional>

#include "calc/keypad/DynamicFunctions.h"
#include "calc/keypad/KeypadLayout.h"
#include "calc/units/RateEditor.h"
#include "platform/Utf8Text.h"

namespace abacine_tables {
namespace {

using abacine::Rect;

// Turns the calculator's layout, rate editor and function tables into plain text, one record a
// line with fields split by spaces. Each report reads the calculator's own tables and appends to a
// fresh string in a fixed order, sharing no state with the others. Rectangles go through Line, and
// Row numbers the members of an array on top of it.
void Line(std::string& out, const std::string& name, const Rect& r) {
  out += name + " " + std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
         std::to_string(r.bottom) + "\n";
}

// NAME.first .. NAME.(first + N - 1) for the entries from `first` on.
template <int32_t N>
void Row(std::string& out, const char* name, const Rect (&rects)[N], int32_t first = 0) {
  // N comes from the array's type, so the output follows the table's size. The printed number is
  // the array index even when first is not 0: starting at 1, the first line is NAME.1 for
  // rects[1].
  for (int32_t i = first; i < N; ++i) Line(out, std::string(name) + "." + std::to_string(i), rects[i]);
}

}  // namespace

std::string LayoutReport() {
  const abacine::LayoutRects& d = abacine::DesignLayout();
  std::string out;
  Line(out, "tab_strip", d.TabStripRect);
  Row(out, "tab", d.TabRects);
  Row(out, "tab_pressed", d.TabPressedSprites);
  Line(out, "display", d.DisplayRect);
  Line(out, "status_row", d.StatusRowRect);
  Line(out, "status_left", d.StatusLeftRect);
  Line(out, "status_right", d.StatusRightRect);
  Line(out, "angle_button", d.AngleButtonRect);
  Line(out, "status_small", d.StatusSmallRect);
  Line(out, "result", d.ResultRect);
  Line(out, "input_line", d.InputLineRect);
  Line(out, "keypad", d.KeypadRect);
  // Entries below kFirstButton are skipped, which keeps the printed numbers equal to the button
  // numbers.
  Row(out, "button", d.ButtonRects, abacine::kFirstButton);
  Row(out, "function_label", d.FunctionLabelSprites);
  Line(out, "pressed_overlay_digits", d.PressedOverlayDigits);
  Line(out, "pressed_overlay_memory", d.PressedOverlayMemory);
  Line(out, "memory_selected", d.MemorySelectedSprite);
  Line(out, "comma_key", d.CommaKeySprite);
  Line(out, "pressed_overlay_functions", d.PressedOverlayFunctions);
  Line(out, "pressed_overlay_button41", d.PressedOverlayButton41);
  Row(out, "top_row_pressed", d.TopRowPressedSprites);
  Row(out, "unit_box", d.UnitBoxRects);
  Row(out, "unit_box_sprite", d.UnitBoxSprites);
  return out;
}

std::string RatesReport() {
  abacine::RateEditor editor{};
  // The rest of the editor stays zeroed, which stands for an unscrolled table; the cell rectangles
  // below are worked out from this state.
  editor.screenHeight = abacine::kScreenHeightDesign;
  std::string out;
  Row(out, "rate_label", abacine::kRateLabelRects);
  // Already printed once as a rate_label member; the second name lets a reader find it without
  // knowing its index.
  Line(out, "rate_change", abacine::kRateLabelRects[abacine::kRateLabelChange]);
  Line(out, "rate_up", abacine::kUpArrowRect);
  Line(out, "rate_down", abacine::kDownArrowRect);
  Line(out, "rate_show_keyboard", abacine::kShowKeyboardRect);
  Line(out, "rate_ok", abacine::kRateOkRect);
  Line(out, "rate_cancel", abacine::kRateCancelRect);
  for (int32_t cell = 0; cell < abacine::kRateCellCount; ++cell) {
    // Cells without a rectangle are left out, so the numbers may have gaps. Each keeps its own
    // number: 45 is column 2, row 5, as 2 * 20 + 5.
    if (const std::optional<Rect> r = abacine::RateCellRect(editor, cell)) {
      Line(out, "rate_cell." + std::to_string(cell), *r);
    }
  }
  // A row count rather than a rectangle, so this line has one number where the others have four.
  out += "rate_max_scroll " + std::to_string(abacine::kMaxScrollRows) + "\n";
  return out;
}

std::string FunctionsReport() {
  std::string out;
  for (int32_t i = 0; i < abacine::kFunctionCount; ++i) {
    const abacine::FunctionEntry& f = abacine::kFunctionTable[i];
    // The name comes last, so a reader can take the rest of the line as the name even if it holds
    // spaces.
    out += std::to_string(i) + " " + std::to_string(f.code) + " " + utf8::Utf8FromUtf16(f.name) + "\n";
  }
  return out;
}

}  // namespace abacine_tables
