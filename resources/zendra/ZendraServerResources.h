// Resource identifiers of ZendraServer.dll, shared by ZendraServer.rc and the input method.
#pragma once

// The selector pictures: 16 x 16 at 1 bit per pixel, 32 x 16 at 4 bits per pixel.
#define IDB_SELECTOR_NARROW 153
#define IDB_SELECTOR_WIDE 154
