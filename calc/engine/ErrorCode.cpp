// The error message table.
#include "calc/engine/ErrorCode.h"

namespace abacine {
namespace {

// Texts of codes 3..31, in order.
constexpr std::u16string_view kMessages[] = {
    u"ErrorZeroLog",                    // 3
    u"ErrorZeroTang",                   // 4
    u"ErrorZero",                       // 5
    u"ErrorInvt",                       // 6
    u"Erroratanh",                      // 7
    u"ErrorWriteP1",                    // 8
    u"ErrorNoFileExtention",            // 9
    u"ErrorFileExtention",              // 10
    u"ErrorDAfop01",                    // 11
    u"ErrorMoreKlameZuByStepRun",       // 12
    u"ErrorKlamaAufWithData 13",        // 13
    u"ErrorFunctionMustWithData",       // 14
    u"ErrorDiviZero",                   // 15
    u"ErrorDimension",                  // 16
    u"ErrorLineOverflow",               // 17
    u"ErrorBlockUnderFlow",             // 18
    u"ErrorBlockOverFlow",              // 19
    u"ErrorDeterminatenZero",           // 20
    u"ErrorInputToLong",                // 21
    u"ErrorNoDefineFile",               // 22
    u"GetDefineFileNameError",          // 23
    u"ErrorData",                       // 24
    u"ErrorFileOpen",                   // 25
    u"ErrorFileEmpty",                  // 26
    u"MatrixEmpty",                     // 27
    u"Error",                           // 28
    u"ImSorry",                         // 29
    u"Calculation is invalide stoped",  // 30
    u"Error Data",                      // 31
};

// Messages are found by position alone, so the table needs 31 - 3 + 1 = 29 rows. This catches a
// missing or extra row at build time but not two rows in the wrong order, which would give codes
// each other's text.
static_assert(sizeof(kMessages) / sizeof(kMessages[0]) == kLastMessageCode - kFirstMessageCode + 1,
              "one message per code");

}  // namespace

std::u16string_view ErrorMessage(int32_t code) {
  // Codes 0 to 2, negative codes and codes above 31 give an empty view, so callers can ask for the
  // message of kNoError without a test of their own.
  if (code < kFirstMessageCode || code > kLastMessageCode) return {};
  // Code 15 reads row 12, "ErrorDiviZero". The view refers to a literal and stays valid for the
  // whole run.
  return kMessages[code - kFirstMessageCode];
}

}  // namespace abacine
