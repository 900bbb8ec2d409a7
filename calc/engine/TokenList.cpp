// Reading a token line into a TokenList and writing it back.
#include "calc/engine/TokenList.h"

#include <utility>

namespace abacine {

namespace {

// One token that starts with its ":".
Token ReadToken(std::u16string_view view) {
  TokenKind kind = KindOf(view);
  switch (kind) {
    case TokenKind::Operator:
      return Token{kind, OperatorOf(view), {}};
    case TokenKind::Memory:
      return Token{kind, MemoryOf(view), {}};
    case TokenKind::Number:
      // The text is stored without its ":D", which LineText puts back; ":D12.5" becomes "12.5".
      return Token{kind, 0, std::u16string(TokenArgument(view))};
    case TokenKind::Other:
      break;
  }
  return Token{kind, 0, std::u16string(view)};
}

}  // namespace

TokenList ReadTokens(std::u16string_view line) {
  TokenList tokens;
  // The count only sizes the reservation; the loop below decides which tokens exist.
  tokens.reserve(static_cast<std::size_t>(CountTokens(line)));
  std::size_t start = line.find(u':');
  // Each token runs up to the next ":". In ":D1:O3" the first has start 0 and next 3, giving
  // ":D1"; the second finds no further ":", so npos as the length takes the rest and ends the
  // loop. A line without ":" gives an empty list.
  while (start != std::u16string_view::npos) {
    std::size_t next = line.find(u':', start + 1);
    tokens.push_back(ReadToken(line.substr(start, next == std::u16string_view::npos ? next : next - start)));
    start = next;
  }
  return tokens;
}

std::u16string LineText(const TokenList& tokens) {
  std::u16string line;
  for (const Token& token : tokens) {
    switch (token.kind) {
      case TokenKind::Operator:
        line += u":O" + DecimalText(token.code);
        break;
      case TokenKind::Memory:
        line += u":A" + DecimalText(token.code);
        break;
      case TokenKind::Number:
        line += u":D" + token.text;
        break;
      case TokenKind::Other:
        // Written without a prefix, because ReadToken kept the whole token, its ":" included.
        line += token.text;
        break;
    }
  }
  return line;
}

Token OperatorToken(int32_t code) {
  return Token{TokenKind::Operator, code, {}};
}

Token NumberToken(std::u16string text) {
  return Token{TokenKind::Number, 0, std::move(text)};
}

}  // namespace abacine
