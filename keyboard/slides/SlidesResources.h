// Resource identifiers of ZendraSlides.exe, shared by its .rc file and its windows.
#pragma once

// Dialog templates.
#define IDD_SLIDES_MAIN 100
#define IDD_SLIDE_LIST 101
#define IDD_DEFINE_SLIDE 102
#define IDD_PICK_UNICODE 103

// Menus of the menu bars.
#define IDM_SLIDE_LIST 110
#define IDM_DEFINE_SLIDE 111

// The two arrow pictures of the list's menu bar, 16 x 16 each.
#define IDB_MOVE_ARROWS 120

// Main window: the eight direction buttons in code order, then the rest.
#define IDC_DIRECTION_FIRST 200  // North; North west is IDC_DIRECTION_FIRST + 7
#define IDC_DIRECTION_LAST 207
#define IDC_COMPASS 210
#define IDC_LABEL_SLIDES_BY 211
#define IDC_LABEL_DIRECTION 212
#define IDC_LABEL_BY_LETTER 213
#define IDC_LABEL_SPECIALS 214
#define IDC_DEFINE_LETTER 215
#define IDC_DEFINE_SPECIAL 216

// Slide list window.
#define IDC_LIST_LABEL 300
#define IDC_LIST_DIRECTION 301
#define IDC_LIST_LETTER 302
#define IDC_LIST_SPECIAL 303
#define IDC_SLIDES 304
#define IDC_CMD_EDIT 310
#define IDC_CMD_ADD 311
#define IDC_CMD_DELETE 312
#define IDC_CMD_MOVE_UP 313
#define IDC_CMD_MOVE_DOWN 314

// Definition dialog.
#define IDC_DEF_DIRECTION 400
#define IDC_DEF_FROM 401
#define IDC_DEF_KEY 402
#define IDC_DEF_TEXT 403
#define IDC_CMD_SPECIALS 410

// Pick Unicode.
#define IDC_PICK_LABEL 500
#define IDC_PICK_NUMBER 501
#define IDC_PICK_ARROWS 502
#define IDC_PICK_RESULT 503
