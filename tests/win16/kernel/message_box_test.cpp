/*
 * Checks the MessageBox presenters. A scripted presenter answers from a queue or from a responder
 * and records each call, and presenters stack so the innermost one answers. With none installed,
 * the fallback prints to standard error and returns the style's default button.
 */
#include <gtest/gtest.h>

#include "platform/win16/kernel/message_box_buttons.h"
#include "platform/win16/kernel/message_box_presenter.h"
#include "platform/win16/user.h"
#include "tests/support/scripted_message_box.h"

TEST(MessageBox, ScriptedPresenterRecordsAndAnswersInOrder) {
  ScriptedMessageBox boxes({IDNO, IDCANCEL});
  EXPECT_EQ(MessageBox(7, "Overwrite?", "File Exists", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBox(0, "Again?", "File Exists", MB_YESNOCANCEL), IDCANCEL);
  // The two queued answers are used up, and from here the responder decides by caption.
  boxes.SetResponder([](const ShownMessageBox& box) { return box.caption == "Ask" ? IDYES : IDNO; });
  EXPECT_EQ(MessageBox(0, "t", "Ask", MB_YESNO), IDYES);
  ASSERT_EQ(boxes.shown().size(), 3u);
  EXPECT_EQ(boxes.shown()[0].owner, 7);
  EXPECT_EQ(boxes.shown()[0].text, "Overwrite?");
  EXPECT_EQ(boxes.shown()[0].caption, "File Exists");
  EXPECT_EQ(boxes.shown()[0].style, MB_YESNOCANCEL | MB_ICONQUESTION);
}

TEST(MessageBox, PresentersNestAndTheFallbackReturnsAfterwards) {
  EXPECT_EQ(GetMessageBoxPresenter(), nullptr);
  {
    ScriptedMessageBox outer;
    {
      ScriptedMessageBox inner({IDRETRY});
      EXPECT_EQ(MessageBox(0, "x", "y", MB_RETRYCANCEL), IDRETRY);
      // Only the innermost presenter sees the call.
      EXPECT_TRUE(outer.shown().empty());
    }
    EXPECT_EQ(GetMessageBoxPresenter(), &outer);
  }
  EXPECT_EQ(GetMessageBoxPresenter(), nullptr);
}

TEST(MessageBox, FallbackWritesToStandardErrorAndAnswersTheDefaultButton) {
  testing::internal::CaptureStderr();
  int answer = MessageBox(0, "Replace \xE4.txt?", "File Exists", MB_YESNO | MB_DEFBUTTON2);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, IDNO);
  // The single byte 0xE4 in the text comes out as two bytes, so the fallback re-encodes text
  // before printing it, and it prints the answer as its number.
  EXPECT_EQ(err, "[File Exists]\nReplace \xC3\xA4.txt?\n[answered 7]\n");
}

TEST(MessageBox, DefaultButtonsPerStyle) {
  struct Case {
    UINT style;
    int answer;
  } cases[] = {{MB_OK, IDOK},
               {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
               {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
               {MB_YESNOCANCEL, IDYES},
               {MB_YESNO | MB_DEFBUTTON3, IDYES},  // no third button: the first
               {MB_RETRYCANCEL | MB_ICONSTOP | MB_SYSTEMMODAL, IDRETRY}};
  // A default button the style lacks falls back to the first button, as the Yes/No case with
  // MB_DEFBUTTON3 shows.
  for (const auto& c : cases) EXPECT_EQ(DefaultMessageBoxAnswer(c.style), c.answer) << c.style;
}
