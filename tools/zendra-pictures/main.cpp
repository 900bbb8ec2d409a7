// zendra-pictures: writes the picture of every layout variant at every keyboard size
// as SVG, one folder per size ("small", "medium", "large"), named after the layout.
//   zendra-pictures <output folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "keyboard/client/LayoutSettings.h"
#include "keyboard/client/LayoutTables.h"
#include "keyboard/client/PanelGeometry.h"
#include "tools/zendra-pictures/LayoutNames.h"
#include "tools/zendra-pictures/PictureSvg.h"

namespace {

using zendra::kSizeLarge;
using zendra::kSizeMedium;
using zendra::kSizeSmall;

// Writes one SVG file for each shown layout name at each of three keyboard sizes. main calls
// WriteSize per size, which creates the folder, looks up each name's variant, builds its panel and
// saves the text from PanelSvg. The same file names recur in every size, and the folder keeps them
// apart. The first failure ends the run with status 1, and files already written stay in place.
struct SizeFolder {
  std::int32_t keyboardSize;
  const char* folder;
};

constexpr SizeFolder kSizeFolders[] = {{kSizeSmall, "small"}, {kSizeMedium, "medium"}, {kSizeLarge, "large"}};

// Layout names are ASCII.
std::string Narrow(const std::u16string& name) {
  // Each UTF-16 unit becomes one char, so a name beyond ASCII would not survive this.
  return std::string(name.begin(), name.end());
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  // Binary mode keeps "\n" line ends on Windows too, and trunc replaces a picture from an earlier
  // run.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a write error that shows up only then still reaches the test
  // below. A file that could not be opened also ends up as false there.
  out.close();
  return static_cast<bool>(out);
}

// Writes one size's pictures; 0 on success.
int WriteSize(const std::filesystem::path& root, const SizeFolder& size) {
  const std::filesystem::path folder = root / size.folder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "zendra-pictures: cannot create %s\n", folder.string().c_str());
    return 1;
  }
  for (const std::u16string& name : zendra::ShownLayoutNames()) {
    const zendra::LayoutVariant* variant = zendra::FindLayout(name.c_str());
    if (variant == nullptr) {
      std::fprintf(stderr, "zendra-pictures: no layout %s\n", Narrow(name).c_str());
      return 1;
    }
    zendra::Panel panel;
    zendra::BuildPanel(panel, *variant, size.keyboardSize, 0);
    const std::filesystem::path file = folder / (Narrow(name) + ".svg");
    if (!WriteFile(file, zendra::PanelSvg(panel))) {
      std::fprintf(stderr, "zendra-pictures: cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong call gives status 2, apart from the 1 of a failed write.
  if (argc != 2) {
    std::fprintf(stderr, "usage: zendra-pictures <output folder>\n");
    return 2;
  }
  for (const SizeFolder& size : kSizeFolders) {
    if (WriteSize(argv[1], size) != 0) return 1;
  }
  return 0;
}
