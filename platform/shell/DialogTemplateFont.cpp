#include "platform/shell/DialogTemplateFont.h"

namespace dialogs {
namespace {

constexpr uint16_t kExtendedSignature = 0xFFFF;
constexpr uint32_t kSetFontStyles = 0x40 | 0x08;  // DS_SETFONT, DS_SHELLFONT
constexpr size_t kClassicHeader = 18;             // style, exStyle, item count, x, y, cx, cy
constexpr size_t kExtendedHeader = 26;            // version, signature, help id, exStyle, style, ...
constexpr uint16_t kOrdinalMark = 0xFFFF;

class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  std::optional<uint16_t> Word(size_t at) const {
    if (at + 2 > bytes_.size()) return std::nullopt;
    return static_cast<uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
  }
  std::optional<uint32_t> Dword(size_t at) const {
    auto low = Word(at), high = Word(at + 2);
    if (!low || !high) return std::nullopt;
    return *low | static_cast<uint32_t>(*high) << 16;
  }
  // Past a menu, class or title field: nothing, an ordinal or a terminated string.
  std::optional<size_t> SkipNameOrOrdinal(size_t at) const {
    auto first = Word(at);
    if (!first) return std::nullopt;
    if (*first == kOrdinalMark) return at + 4 <= bytes_.size() ? std::optional<size_t>(at + 4) : std::nullopt;
    return SkipString(at);
  }
  std::optional<size_t> SkipString(size_t at) const {
    for (;; at += 2) {
      auto c = Word(at);
      if (!c) return std::nullopt;
      if (*c == 0) return at + 2;
    }
  }

 private:
  const std::vector<uint8_t>& bytes_;
};

}  // namespace

std::optional<size_t> FontSizeOffset(const std::vector<uint8_t>& dialogTemplate) {
  Reader r(dialogTemplate);
  auto signature = r.Word(2);
  if (!signature) return std::nullopt;
  const bool extended = *signature == kExtendedSignature;
  auto style = extended ? r.Dword(12) : r.Dword(0);
  if (!style || (*style & kSetFontStyles) == 0) return std::nullopt;
  std::optional<size_t> at = extended ? kExtendedHeader : kClassicHeader;
  at = r.SkipNameOrOrdinal(*at);          // menu
  if (at) at = r.SkipNameOrOrdinal(*at);  // window class
  if (at) at = r.SkipString(*at);         // title
  if (!at || !r.Word(*at)) return std::nullopt;
  return at;
}

std::optional<uint16_t> FontSize(const std::vector<uint8_t>& dialogTemplate) {
  auto at = FontSizeOffset(dialogTemplate);
  if (!at) return std::nullopt;
  return Reader(dialogTemplate).Word(*at);
}

bool SetFontSize(std::vector<uint8_t>& dialogTemplate, uint16_t pointSize) {
  auto at = FontSizeOffset(dialogTemplate);
  if (!at) return false;
  dialogTemplate[*at] = static_cast<uint8_t>(pointSize & 0xFF);
  dialogTemplate[*at + 1] = static_cast<uint8_t>(pointSize >> 8);
  return true;
}

}  // namespace dialogs
