// The calculator's own tables as text, for the data generators' checks and the
// end-to-end tests to read instead of keeping copies.
#pragma once

#include <string>

namespace abacine_tables {

// One line per design rectangle of the face (240 x 320 design pixels):
// "NAME LEFT TOP RIGHT BOTTOM", with NAME.INDEX for the members of a row of rectangles
// (button.1 .. button.47 by button number, tab.0 .. tab.4, function_label.0 .. 33, ...).
std::string LayoutReport();

// The rate table editor's design rectangles in the same form: its labels (rate_change the
// one tapped), arrows and buttons, and rate_cell.N for the cells shown unscrolled
// (N = column * 20 + row; columns names, rates, dates); last "rate_max_scroll ROWS", how
// far the table scrolls.
std::string RatesReport();

// One line per function index: "INDEX CODE NAME", the name as the lists show it (UTF-8).
std::string FunctionsReport();

}  // namespace abacine_tables
