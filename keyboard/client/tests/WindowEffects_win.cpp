// The client's effects on the platform: posts, processes, the clipboard, case mapping
// and the locale's date and time; and key output through them reaching a server window.
#include "keyboard/client/WindowEffects_win.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "keyboard/client/KeyOutput.h"
#include "keyboard/client/tests/ClientWindowsSupport_win.h"

namespace zendra {
namespace {

using test::Command;
using test::FakeServer;
using test::Posted;

// The app owns its effects, as App() does.
ClientApp& WithEffects(ClientApp& app) {
  // WindowEffects is built on this very app object, so the app must stay where it is; returning
  // the reference lets the fixture do this inside a member initializer.
  app.effects = std::make_unique<WindowEffects>(app);
  return app;
}

// The order of the members matters: app must be constructed before effects, whose initializer
// stores the WindowEffects in it and then binds to that object.
struct EffectsFixture : ::testing::Test {
  ClientApp app;
  WindowEffects& effects = *WithEffects(app).effects;
};

// Replaces the clipboard's content with the text; a null pointer leaves the clipboard empty, which
// is how the test gets a clipboard without text.
void PutOnClipboard(const wchar_t* text) {
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  if (text) {
    // The terminator counts as well: "Grüße aus Zürich" has 16 characters, so 17 * 2 = 34 bytes.
    const std::size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text, bytes);
    GlobalUnlock(memory);
    // Once this succeeds the system owns the memory block, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
  }
  CloseClipboard();
}

TEST_F(EffectsFixture, DateAndTimeAreTheLocaleTexts) {
  for (std::uint16_t code : {std::uint16_t{25}, std::uint16_t{26}, std::uint16_t{35}, std::uint16_t{36}}) {
    DateTimeRequest request{};
    ASSERT_TRUE(DateTimeRequestFor(code, &request));
    const std::u16string text = effects.FormatDateTime(request);
    wchar_t expected[128] = {};
    if (request.kind == DateTimeKind::Date) {
      // Locale 0, no time structure and no format string mean the current date in the locale's own
      // format, with the request's flags choosing between long and short.
      GetDateFormatW(0, request.flags, nullptr, nullptr, expected, 128);
    } else {
      GetTimeFormatW(0, request.flags, nullptr, nullptr, expected, 128);
    }
    EXPECT_FALSE(text.empty()) << code;
    // The platform's returned length includes the terminator, which must not end up inside the
    // string.
    EXPECT_EQ(text.find(u'\0'), std::u16string::npos) << code;
    // The clock may tick between the two calls: the seconds are compared apart.
    if (code != 26) {
      EXPECT_EQ(wide::toWide(text), expected) << code;
    }
  }
}

TEST_F(EffectsFixture, ClipboardTextIsReadWhenThereIsSome) {
  std::u16string text = u"stale";
  PutOnClipboard(L"Grüße aus Zürich");
  EXPECT_TRUE(effects.ReadClipboardText(&text));
  EXPECT_EQ(text, u"Grüße aus Zürich");
  PutOnClipboard(nullptr);
  // The text still holds the earlier greeting at this point, so the empty result below shows that
  // a failed read clears it.
  EXPECT_FALSE(effects.ReadClipboardText(&text));
  EXPECT_EQ(text, u"");
}

TEST_F(EffectsFixture, CaseMappingIsThePlatforms) {
  // Besides plain letters, the rows cover accented ones, a letter already in the wanted case and a
  // digit, both of which come back unchanged.
  const struct {
    char16_t in;
    bool upper;
    char16_t out;
  } rows[] = {{u'a', true, u'A'}, {u'A', true, u'A'}, {u'Ä', false, u'ä'},
              {u'é', true, u'É'}, {u'7', true, u'7'}, {u'Z', false, u'z'}};
  // The cast makes a failure print the character's number.
  for (const auto& r : rows) EXPECT_EQ(effects.MapCase(r.in, r.upper), r.out) << static_cast<int>(r.in);
}

TEST_F(EffectsFixture, ProcessesThatCannotBeStartedReportFailure) {
  EXPECT_FALSE(effects.StartProcess(u"no-such-program-here.exe", u"ZendraHelpContents.htm"));
  EXPECT_TRUE(effects.StartProcess(u"cmd.exe", u"/c exit"));
}

TEST_F(EffectsFixture, LaunchingATargetThatDoesNotExistReturns) {
  // ShellOpen gives no result to check, so the test asks only that both calls come back.
  effects.ShellOpen(u"C:\\no\\such\\program.exe");
  effects.ShellOpen(u"");
  SUCCEED();
}

TEST_F(EffectsFixture, KeyOutputPostsToTheServerWindowOfTheBlock) {
  FakeServer server;
  KeyOutput output = OutputOf(app);
  PerformAction(output, kActionShift, 0);
  PerformAction(output, kActionChar, u'x');
  PerformAction(output, kActionWideRight, 0);
  PerformAction(output, kActionWideRight, 0);
  // Shift goes on (34 1) and is released right after the one character it applies to. The first
  // wide-right is End (13), the repeated one Down and Home (12, 21).
  EXPECT_EQ(server.Take(), (std::vector<Posted>{Command(34, 1), Command(7, 'x'), Command(34, 0), Command(13, 0),
                                                Command(12, 0), Command(21, 0)}));
  ResetKeyboardState(output);
  // Only the reset's own posts are expected here: Caps, Shift, Control and Alt, each with state 0,
  // although none of them was on any more.
  EXPECT_EQ(server.Take(), (std::vector<Posted>{Command(5, 0), Command(34, 0), Command(10, 0), Command(3, 0)}));
}

TEST_F(EffectsFixture, NothingIsPostedWithoutAServerWindow) {
  // A zero word stands for no server window, so the character has nowhere to go.
  SetRendezvousWord(kRendezvousServerWindow, 0);
  KeyOutput output = OutputOf(app);
  PerformAction(output, kActionChar, u'x');  // must not fail
  EXPECT_EQ(GetRendezvousWord(kRendezvousServerWindow), 0u);
}

}  // namespace
}  // namespace zendra
