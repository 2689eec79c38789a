#pragma once
// The backend without a screen: every top-level window is only its framebuffer, and input comes
// from a source of steps (a test, a script) whenever the running message loop is idle.
#include <array>

#include "platform/win/backend.h"

class StepSource {
 public:
  virtual ~StepSource() = default;
  // Performs the next step; false when there is none left.
  virtual bool RunNextStep() = 0;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(SIZE screen = SIZE{1024, 768});

  void SetStepSource(StepSource* source) { source_ = source; }
  // Runs the next step; when no step is left, leaves the program as File, Exit would: the active
  // window is destroyed, and with no window left the loop is told to end. Nothing waits on a clock.
  void WaitForInput() override;
  void Present(HWND, const Surface&) override {}
  void WindowDestroyed(HWND) override {}
  // Moves the virtual pointer and delivers the move, as a pointer moved by hand would be.
  bool MoveCursor(POINT screen) override;
  void ShowCursorShape(HCURSOR cursor) override { cursor_ = cursor; }
  SIZE ScreenSize() const override { return screen_; }
  // A clipboard and a PRIMARY selection of its own, which tests read and fill.
  void SetSharedText(SharedText which, const std::string& utf8) override { shared_[Slot(which)] = utf8; }
  std::string GetSharedText(SharedText which) override { return shared_[Slot(which)]; }
  void Bell() override { ++bells_; }
  int Bells() const { return bells_; }

  HCURSOR CursorShape() const { return cursor_; }
  // The virtual clock that stamps injected input.
  DWORD Now() const { return now_; }
  void Advance(DWORD milliseconds) { now_ += milliseconds; }

 private:
  static size_t Slot(SharedText which) { return which == SharedText::Clipboard ? 0 : 1; }

  SIZE screen_;
  std::array<std::string, 2> shared_;
  int bells_ = 0;
  StepSource* source_ = nullptr;
  HCURSOR cursor_ = nullptr;
  DWORD now_ = 10000;
};
