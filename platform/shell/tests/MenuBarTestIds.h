// Resource identifiers of the menu bar tests.
#pragma once

#define IDM_BAR 200
#define IDR_BAR 300
#define IDS_TOOLS 400
#define IDS_GO 401
#define IDC_TOOLS 500
#define IDC_GO 501
#define IDC_SETTINGS 502
#define IDC_ABOUT 503
