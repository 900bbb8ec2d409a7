// Resource identifiers of ZendraOptions, shared by its .rc file and its window code.
#pragma once

// Page templates, in page order.
#define IDD_HALF_CELLS 207
#define IDD_SLIDING 1000
#define IDD_VISUAL 203
#define IDD_OPERATIONS 208
#define IDD_ABOUT 1001

// "Half-Cells"
#define IDC_CELLS 2001
#define IDC_SYMBOLS_CAPTION 2002
#define IDC_PUNCTUATION 2003
#define IDC_DIGITS 2004
#define IDC_CELLS_LINE 2005
#define IDC_CELLS_LABEL 2006

// "Sliding"
#define IDC_SLIDES_CUSTOM 2101
#define IDC_SLIDES_CAPS 2102
#define IDC_SLIDES_MINIMUM 2103
#define IDC_SLIDE_TO_CHOICE 2104
#define IDC_SLIDE_DISTANCE 2105
#define IDC_SLIDE_DISTANCE_ARROWS 2106
#define IDC_SLIDES_LABEL 2107
#define IDC_SLIDE_DISTANCE_LABEL 2108

// "Visual"
#define IDC_KEYBOARD_SIZE 2201
#define IDC_SIDE_BAR 2202
#define IDC_NUMBERS 2203
#define IDC_SHIFTING 2204
#define IDC_KEYBOARD_SIZE_LABEL 2205
#define IDC_SIDE_BAR_LABEL 2206
#define IDC_NUMBERS_LABEL 2207
#define IDC_SHIFTING_LABEL 2208

// "Operations"
#define IDC_PRODUCE_KEY 2301
#define IDC_INPUT_METHOD 2302
#define IDC_INPUT_METHOD_LABEL 2303
#define IDC_PRODUCE_KEY_LABEL 2304

// "About": eight text lines in control order.
#define IDC_ABOUT_FIRST 2401
#define IDC_ABOUT_COUNT 8

// Tab titles.
#define IDS_HALF_CELLS 100
#define IDS_SLIDING 101
#define IDS_VISUAL 102
#define IDS_OPERATIONS 103
#define IDS_ABOUT 104
