// Resource identifiers of ZendraSlidesFont, shared by its .rc file and its window code.
#pragma once

#define IDD_CHOOSE_FONT 100
#define IDC_FACE 1001
#define IDC_POINTS 1002
#define IDC_BOLD 1003
#define IDC_ITALIC 1004
#define IDC_PREVIEW 1005
#define IDC_FACE_LABEL 1006
#define IDC_POINTS_LABEL 1007
