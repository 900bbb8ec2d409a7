// The calculator's start on a PC screen (plain Wine, no device desktop) beside notepad's.
#pragma once

namespace abacine::bench {

// Starts the installed Abacine.exe and Wine's notepad in turn, runs times each, and writes
// the medians to the report file, ending in a Markdown table row. 0 when every start was
// drawn.
int MeasureStartOnPc(const wchar_t* abacine, const wchar_t* reportPath, int runs);

}  // namespace abacine::bench
