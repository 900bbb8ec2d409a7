// Resource identifiers of Abacine.exe, shared by Abacine.rc and the window code.
#pragma once

// String table
#define IDS_TITLE 1
#define IDS_CLASS 3
#define IDS_TOOLS 104
#define IDS_WINDOW_CAPTION 105  // the caption on a larger screen

// Icon, accelerators, menu bar
#define IDI_ABACINE 101
#define IDA_ABACINE 3
#define IDM_MENUBAR 102
#define IDC_TOOLS_BUTTON 40001

// Commands
#define IDM_ABOUT_PICTURE 40003
#define IDM_ASSIGN_BUTTONS 40006
#define IDM_SKIN_GROUP 40008
#define IDM_SETTINGS 40009
#define IDM_ABOUT_TEXT 40010
#define IDM_EDIT_UNIT_VALUE 40011
#define IDM_ADD_UNIT_ITEM 40013

// Dialog templates
#define IDD_TEXT 102
#define IDD_PICTURE 103
#define IDD_ASSIGN_BUTTONS 129
#define IDD_SELECT_GROUP 179
#define IDD_SETTINGS 131
#define IDD_UNIT_VALUE 175
#define IDD_UNIT_ITEM 182

// Arrow bitmaps of the settings dialog
#define IDB_ARROW_UP 138
#define IDB_ARROW_DOWN 139

// Settings dialog controls
#define IDC_CALC_PRECISION 1036
#define IDC_CURRENCY_PRECISION 1037
#define IDC_CALC_UP 1038
#define IDC_CALC_DOWN 1039
#define IDC_DECIMAL 1040
#define IDC_SCIENTIFIC 1041
#define IDC_CURRENCY_UP 1042
#define IDC_CURRENCY_DOWN 1043
#define IDC_COMMA 1045
#define IDC_POINT 1046
#define IDC_GROUPING 1087

// "Unit Item Edit" dialog controls
#define IDC_UNIT_CHANGE 1088
#define IDC_UNIT_CATEGORY 1089
#define IDC_UNIT_ADD 1090

// Rate table dialog controls
#define IDC_RATE_FIELD 1002
#define IDC_SHOW_KEYBOARD 1072
#define IDC_RATE_SCROLL 1080

// Group button dialog controls
#define IDC_GROUP_FUNCTIONS 1002
#define IDC_GROUP_CATEGORIES 1077
#define IDC_SET_GROUP 1084

// Group selection dialog controls
#define IDC_GROUP_LIST 1001
#define IDC_GROUP_NAME 1002
#define IDC_GROUP_KEYBOARD 1072

// Text dialog control
#define IDC_ABOUT_TEXT 1057
