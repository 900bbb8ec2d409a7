// The layout pictures: where they are, loading one, drawing a panel from it (or plainly
// from its tables when there is no picture), and inverting a key's pressed rectangle.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "keyboard/client/Layouts.h"
#include "keyboard/client/Panel.h"
#include "keyboard/client/PictureCache_win.h"

namespace zendra {

inline constexpr wchar_t kBitmapsFolder[] = L"\\Zendra bitmaps\\";
inline constexpr std::size_t kPicturePathMax = 259;  // characters
inline constexpr std::size_t kPictureExtensionCount = 4;
// Tried in this order; the first file that loads is used.
inline constexpr const wchar_t* kPictureExtensions[kPictureExtensionCount] = {L".png", L".bmp", L".gif", L".jpeg"};

// The size folder of a "Keyboard size": "small\" (1, or anything but 2 and 3),
// "medium\" (2), "large\" (3).
const wchar_t* SizeFolder(std::uint32_t keyboardSize);

// The picture path for one extension; empty when it would pass kPicturePathMax.
std::wstring PicturePath(const std::wstring& installDir, std::uint32_t keyboardSize, const wchar_t* layoutName,
                         const wchar_t* extension);

// The first of the layout's files that loads, or none.
HBITMAP LoadLayoutPictureFrom(const std::wstring& installDir, std::uint32_t keyboardSize, const char16_t* layoutName);

// The registered installation directory; empty when there is none.
std::wstring InstallationDirectory();

// The same from the registered installation directory; none when there is none.
HBITMAP LoadLayoutPicture(std::uint32_t keyboardSize, const char16_t* layoutName);

// Copies the picture to the panel's rectangle (SRCCOPY, the panel's width and height)
// through a memory context.
void CopyPicture(HDC dc, const Panel& panel, HBITMAP picture);

// The same from a memory context that holds the picture.
void CopyPictureFrom(HDC dc, const Panel& panel, HDC picture);

// Draws the panel's cells plainly from its maps: a frame per key and its label.
void DrawPanelPlainly(HDC dc, const Panel& panel);

// Draws a rebuilt panel at once: its picture when one loads, else plainly. The picture
// comes from kept when given, else is loaded for this draw and deleted after it.
void DrawPanelNow(HDC dc, const Panel& panel, std::uint32_t keyboardSize, PictureCache* kept);

// A whole paint: every panel's picture, then each latched key inverted once. Pictures
// come from kept when given (decoded again only when their file changed); without it,
// all are loaded, then copied, then deleted.
void PaintPanels(HDC dc, const LayoutsState& layouts, std::uint32_t keyboardSize, PictureCache* kept);

// Inverts the pressed rectangle of the key that holds the cell (DSTINVERT).
void InvertKeyRect(HDC dc, const Panel& panel, std::int32_t cell);

}  // namespace zendra
