// The layout pictures, drawing the panels and inverting pressed keys.
#include "keyboard/client/LayoutPicture_win.h"

#include <string_view>

#include "keyboard/client/Keys.h"
#include "keyboard/common/KeyNames.h"
#include "keyboard/common/RegistrySettingsStore_win.h"
#include "platform/WideText.h"
#include "platform/shell/HandheldShell_win.h"

namespace zendra {
namespace {

// Puts the panels on screen, each from its layout bitmap or, when none loads, as plain frames and
// labels. PaintPanels does the full job: it loads the pictures, draws the panels, then inverts the
// latched keys on top. DrawPanelNow redraws one panel without that last step. The bitmap search
// goes from the installation directory through the size folder and the known extensions. Inversion
// works on the pixels already there, so it has to follow the drawing.
constexpr COLORREF kPlainBackground = RGB(255, 255, 255);
constexpr COLORREF kPlainFrame = RGB(0, 0, 0);
constexpr COLORREF kPlainText = RGB(0, 0, 0);
constexpr wchar_t kSpaceLabel[] = L"space";
constexpr LONG kHalfLabelMargin = 2;  // pixels between a half cell's label and its frame

// Panel edges are inclusive: left 0 and right 239 make 240 pixels.
std::int32_t PanelWidthOf(const Panel& p) {
  return p.right - p.left + 1;
}

std::int32_t PanelHeightOf(const Panel& p) {
  return p.bottom - p.top + 1;
}

// A cell's label: its character, "space", or the action's key name without brackets.
std::wstring CellLabel(const Panel& panel, std::uint16_t value) {
  if (panel.characterCells != 0) {
    if (value == u' ') return kSpaceLabel;
    return std::wstring(1, static_cast<wchar_t>(value));
  }
  const char16_t* name = KeyNameOf(Action{value, 0});
  if (!name) return std::wstring();
  std::u16string_view text(name);
  // "<info>" becomes "info". The size test comes first because front and back must not be called
  // on an empty name.
  if (text.size() >= 2 && text.front() == u'<' && text.back() == u'>') text = text.substr(1, text.size() - 2);
  return wide::toWide(text);
}

// The whole cells of a key, without insets, in window pixels (right and bottom exclusive).
RECT KeyCellsRect(const Panel& panel, const KeySpan& key) {
  RECT r;
  r.left = panel.left + panel.columnTable[key.firstColumn].first;
  // The table's last pixel is inclusive while a RECT ends one past it, hence the 1 added here and
  // for the bottom.
  r.right = panel.left + panel.columnTable[key.lastColumn].last + 1;
  r.top = panel.top + panel.rowTable[key.firstRow].first;
  r.bottom = panel.top + panel.rowTable[key.lastRow].last + 1;
  return r;
}

void DrawLabel(HDC dc, RECT r, const std::wstring& label, UINT align) {
  if (label.empty()) return;
  // DT_SINGLELINE is required for DT_VCENTER and DT_BOTTOM to take effect, and DT_NOPREFIX draws
  // an ampersand as itself instead of underlining the next character.
  DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &r, align | DT_SINGLELINE | DT_NOPREFIX);
}

void DrawPlainKey(HDC dc, const Panel& panel, std::int32_t cell, const KeySpan& key) {
  RECT r = KeyCellsRect(panel, key);
  HBRUSH frame = CreateSolidBrush(kPlainFrame);
  FrameRect(dc, &r, frame);
  DeleteObject(frame);
  if (panel.halfCells != 0) {
    // Map A in the upper left half, map B in the lower right.
    RECT upper{r.left + kHalfLabelMargin, r.top + kHalfLabelMargin, r.right, r.bottom - (r.bottom - r.top) / 2};
    // For a key 20 pixels high both halves meet at row 10; at 21 the upper ends at 11 and the
    // lower starts at 10, sharing one row.
    RECT lower{r.left, r.top + (r.bottom - r.top) / 2, r.right - kHalfLabelMargin, r.bottom - kHalfLabelMargin};
    DrawLabel(dc, upper, CellLabel(panel, panel.mapA[cell]), DT_LEFT | DT_TOP);
    // Keys are grouped by map A alone, so a key of several cells shows the map B value of the one
    // cell passed in.
    DrawLabel(dc, lower, CellLabel(panel, panel.mapB[cell]), DT_RIGHT | DT_BOTTOM);
    return;
  }
  DrawLabel(dc, r, CellLabel(panel, panel.mapA[cell]), DT_CENTER | DT_VCENTER);
}

// Every panel's picture loaded, then each copied and deleted; a panel without one drawn plainly.
void CopyLoadedPictures(HDC dc, const LayoutsState& layouts, const std::wstring& installDir,
                        std::uint32_t keyboardSize) {
  HBITMAP pictures[kMaxPanels] = {};
  for (std::int32_t i = 0; i < layouts.panelCount; ++i) {
    pictures[i] = LoadLayoutPictureFrom(installDir, keyboardSize, layouts.panels[i].layoutName);
  }
  for (std::int32_t i = 0; i < layouts.panelCount; ++i) {
    if (!pictures[i]) {
      DrawPanelPlainly(dc, layouts.panels[i]);
      continue;
    }
    CopyPicture(dc, layouts.panels[i], pictures[i]);
    DeleteObject(pictures[i]);
  }
}

// Every panel's kept picture copied; a panel without one drawn plainly.
void CopyKeptPictures(HDC dc, const LayoutsState& layouts, const std::wstring& installDir, std::uint32_t keyboardSize,
                      PictureCache& kept) {
  for (std::int32_t i = 0; i < layouts.panelCount; ++i) {
    const Panel& panel = layouts.panels[i];
    HDC picture = kept.Find(installDir, keyboardSize, panel.layoutName);
    if (picture) {
      CopyPictureFrom(dc, panel, picture);
    } else {
      DrawPanelPlainly(dc, panel);
    }
  }
}

// Each latched key of every panel inverted once, however many of its cells are latched.
void InvertLatchedKeys(HDC dc, const LayoutsState& layouts) {
  for (std::int32_t i = 0; i < layouts.panelCount; ++i) {
    const Panel& panel = layouts.panels[i];
    std::uint32_t covered[kMaxPanelCells] = {};
    const std::int32_t cells = panel.rows * panel.columns;
    for (std::int32_t cell = 0; cell < cells && cell < kLatchableCells; ++cell) {
      if (covered[cell] != 0 || (panel.latched & (1u << cell)) == 0) continue;
      const KeySpan key = KeyExtent(panel, cell);
      for (std::int32_t row = key.firstRow; row <= key.lastRow; ++row) {
        for (std::int32_t column = key.firstColumn; column <= key.lastColumn; ++column) {
          covered[row * panel.columns + column] = 1;
        }
      }
      InvertKeyRect(dc, panel, cell);
    }
  }
}

}  // namespace

const wchar_t* SizeFolder(std::uint32_t keyboardSize) {
  if (keyboardSize == 2) return L"medium\\";
  if (keyboardSize == 3) return L"large\\";
  // Any value other than 2 or 3, zero included, uses the small pictures.
  return L"small\\";
}

std::wstring PicturePath(const std::wstring& installDir, std::uint32_t keyboardSize, const wchar_t* layoutName,
                         const wchar_t* extension) {
  std::wstring path = installDir + kBitmapsFolder + SizeFolder(keyboardSize) + layoutName + extension;
  // An empty result means the path is too long; LoadLayoutPictureFrom then goes on to the next
  // extension.
  if (path.size() > kPicturePathMax) return std::wstring();
  return path;
}

HBITMAP LoadLayoutPictureFrom(const std::wstring& installDir, std::uint32_t keyboardSize, const char16_t* layoutName) {
  if (installDir.empty() || !layoutName) return nullptr;
  const std::wstring name = wide::toWide(layoutName);
  // The order of kPictureExtensions is the order of preference: the first file that loads wins,
  // and the caller must delete its bitmap.
  for (const wchar_t* extension : kPictureExtensions) {
    const std::wstring path = PicturePath(installDir, keyboardSize, name.c_str(), extension);
    if (path.empty()) continue;
    if (HBITMAP picture = SHLoadImageFile(path.c_str())) return picture;
  }
  return nullptr;
}

std::wstring InstallationDirectory() {
  RegistrySettingsStore store;
  std::u16string dir;
  if (!ReadInstallationDirectory(store, &dir)) return std::wstring();
  // The stored string may carry its terminator.
  return wide::toWide(std::u16string_view(dir.c_str()));
}

HBITMAP LoadLayoutPicture(std::uint32_t keyboardSize, const char16_t* layoutName) {
  return LoadLayoutPictureFrom(InstallationDirectory(), keyboardSize, layoutName);
}

void CopyPicture(HDC dc, const Panel& panel, HBITMAP picture) {
  HDC memory = CreateCompatibleDC(dc);
  if (!memory) return;
  HGDIOBJ old = SelectObject(memory, picture);
  CopyPictureFrom(dc, panel, memory);
  SelectObject(memory, old);
  DeleteDC(memory);
}

void CopyPictureFrom(HDC dc, const Panel& panel, HDC picture) {
  BitBlt(dc, panel.left, panel.top, PanelWidthOf(panel), PanelHeightOf(panel), picture, 0, 0, SRCCOPY);
}

void DrawPanelPlainly(HDC dc, const Panel& panel) {
  // Without the tables or map A nothing is drawn, and the panel's area keeps its old pixels.
  if (!panel.rowTable || !panel.columnTable || !panel.mapA) return;
  RECT whole{panel.left, panel.top, panel.right + 1, panel.bottom + 1};
  HBRUSH background = CreateSolidBrush(kPlainBackground);
  FillRect(dc, &whole, background);
  DeleteObject(background);
  // A stock font needs no deletion. The old font, background mode and text colour are kept so the
  // caller's context can be put back at the end.
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor = SetTextColor(dc, kPlainText);
  // Marks the cells of keys already drawn, so each key gets one frame and one label. For a key
  // made of cells 3 and 4, cell 3 draws it and cell 4 is skipped.
  std::uint32_t covered[kMaxPanelCells] = {};
  const std::int32_t cells = panel.rows * panel.columns;
  for (std::int32_t cell = 0; cell < cells && cell < kMaxPanelCells; ++cell) {
    if (covered[cell] != 0) continue;
    const KeySpan key = KeyExtent(panel, cell);
    for (std::int32_t row = key.firstRow; row <= key.lastRow; ++row) {
      for (std::int32_t column = key.firstColumn; column <= key.lastColumn; ++column) {
        covered[row * panel.columns + column] = 1;
      }
    }
    DrawPlainKey(dc, panel, cell, key);
  }
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
}

void DrawPanelNow(HDC dc, const Panel& panel, std::uint32_t keyboardSize, PictureCache* kept) {
  if (kept) {
    HDC picture = kept->Find(kept->InstallDir(), keyboardSize, panel.layoutName);
    return picture ? CopyPictureFrom(dc, panel, picture) : DrawPanelPlainly(dc, panel);
  }
  HBITMAP picture = LoadLayoutPicture(keyboardSize, panel.layoutName);
  if (!picture) return DrawPanelPlainly(dc, panel);
  CopyPicture(dc, panel, picture);
  DeleteObject(picture);
}

void PaintPanels(HDC dc, const LayoutsState& layouts, std::uint32_t keyboardSize, PictureCache* kept) {
  if (kept) {
    CopyKeptPictures(dc, layouts, kept->InstallDir(), keyboardSize, *kept);
  } else {
    CopyLoadedPictures(dc, layouts, InstallationDirectory(), keyboardSize);
  }
  InvertLatchedKeys(dc, layouts);
}

void InvertKeyRect(HDC dc, const Panel& panel, std::int32_t cell) {
  if (cell < 0 || cell >= panel.rows * panel.columns) return;
  const PixelRect r = KeyRectangle(panel, cell);
  // DSTINVERT undoes itself: the same call again brings the key back to its former look, so calls
  // for press and release must come in pairs. The 1 added turns inclusive edges into a size, and
  // the empty rectangle KeyRectangle returns for a panel without map A becomes 0 by 0.
  PatBlt(dc, r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1, DSTINVERT);
}

}  // namespace zendra
