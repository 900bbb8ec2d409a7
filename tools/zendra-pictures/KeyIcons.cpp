// Path data of every key symbol.
#include "tools/zendra-pictures/KeyIcons.h"

namespace zendra {
namespace {

// Indexed by KeyIcon.
const char* const kIconPaths[kIconCount] = {
    nullptr,                                             // none
    "M-7,-2 L-7,3 L7,3 L7,-2",                           // space: an open box
    "M0,-7 L7,0 L3.5,0 L3.5,6 L-3.5,6 L-3.5,0 L-7,0 Z",  // shift: hollow arrow up
    "M0,-8 L7,-1.5 L3.5,-1.5 L3.5,2.5 L-3.5,2.5 L-3.5,-1.5 L-7,-1.5 Z "
    "M-3.5,5.5 L3.5,5.5 L3.5,7.5 L-3.5,7.5 Z",                // caps: shift with a bar
    "M-8,0 L-3,-6 L8,-6 L8,6 L-3,6 Z M0,-3 L5,3 M5,-3 L0,3",  // backspace: tag with a cross
    "M7,-7 L7,2 L-6,2 M-2.5,-1.5 L-6,2 L-2.5,5.5",            // enter: bent arrow
    "M7,0 L-6,0 M-2,-4 L-6,0 L-2,4",                          // left
    "M-7,0 L6,0 M2,-4 L6,0 L2,4",                             // right
    "M-7.5,-5 L-7.5,5 M7,0 L-5,0 M-1,-4 L-5,0 L-1,4",         // wide left: arrow to a bar
    "M7.5,-5 L7.5,5 M-7,0 L5,0 M1,-4 L5,0 L1,4",              // wide right
    "M-6,-5 L0,1 L6,-5 M-6,6 L6,6",                           // hide: chevron down over a line
    "M-6,0 L6,0 M0,-6 L0,6",                                  // add: plus
    "M0,-7 L0,7 M-7,0 L7,0 M-5,-5 L5,5 M5,-5 L-5,5",          // expand: the eight directions
    "M-6,-5 L6,-5 M-6,0 L6,0 M-6,5 L6,5",                     // menu: three bars
    "M-7,0 L7,0 M-4,-3 L-7,0 L-4,3 M4,-3 L7,0 L4,3",          // arrows: both ways
    // The accents over a letter o.
    "M-3,4.5 a3,3 0 1,0 6,0 a3,3 0 1,0 -6,0 M-1,-3 L3,-7.5",                         // acute
    "M-3,4.5 a3,3 0 1,0 6,0 a3,3 0 1,0 -6,0 M1,-3 L-3,-7.5",                         // grave
    "M-3,4.5 a3,3 0 1,0 6,0 a3,3 0 1,0 -6,0 M-3.5,-3 L0,-7 L3.5,-3",                 // circumflex
    "M-3,4.5 a3,3 0 1,0 6,0 a3,3 0 1,0 -6,0 M-2.5,-4.5 L-2.5,-4 M2.5,-4.5 L2.5,-4",  // umlaut
};

}  // namespace

const char* IconPath(KeyIcon icon) {
  return icon > kIconNone && icon < kIconCount ? kIconPaths[icon] : nullptr;
}

}  // namespace zendra
