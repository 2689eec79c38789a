#pragma once
// The device context of a printer: a document of A4 pages at 300 dots per inch, drawn as a PDF
// through cairo. As on a real printer, the device's dots cover the printable area only: dot (0, 0)
// is its top left corner, and HORZRES and VERTRES are its size. The printing escapes start the document (STARTDOC), end each page (NEWFRAME) and
// end the document (ENDDOC), which hands the finished PDF to its destination: a file, or a printer.
#include <memory>
#include <string>

#include "platform/gdi/device_context.h"

constexpr int NEWFRAME = 1;
constexpr int STARTDOC = 10;
constexpr int ENDDOC = 11;
constexpr int SP_ERROR = -1;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;

// The edges of a page that a printer cannot print on, in dots.
struct PageMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Where a finished document goes.
class PrintDestination {
 public:
  // 10 mm on every side: wider than the unprintable edge of common printers.
  static constexpr PageMargins DefaultMargins{118, 118, 118, 118};

  virtual ~PrintDestination() = default;
  // Takes the PDF of a finished document; false, after telling the user why, when it cannot.
  virtual bool Deliver(const std::string& pdf, const std::string& title) = 0;
  // The unprintable edges of the destination's page.
  virtual PageMargins Margins() const { return DefaultMargins; }
};

class PrinterDevice : public DeviceContext {
 public:
  static constexpr int DotsPerInch = 300;
  static constexpr int PageWidth = 2480;   // A4, 210 mm
  static constexpr int PageHeight = 3508;  // 297 mm

  explicit PrinterDevice(std::unique_ptr<PrintDestination> destination);
  // A document not ended goes nowhere.
  ~PrinterDevice() override;

  void Line(POINT from, POINT to) override;
  void Rectangle(const RECT& rect) override;
  void Ellipse(const RECT& rect) override;
  void FillWithBrush(const RECT& rect, HBRUSH brush) override;
  BOOL PatBlt(const RECT& rect, DWORD rop) override;
  COLORREF SetPixel(int x, int y, COLORREF colour) override;
  COLORREF GetPixel(int x, int y) const override;
  void TextRun(std::int64_t x, int y, const char* text, size_t length) override;
  // Paper takes no block transfers: the device has no pixels to copy from or to.
  BOOL Transfer(const RECT& destination, DeviceContext* source, const RECT& sourceRect, DWORD rop) override;
  int Caps(int index) const override;
  // STARTDOC (the document's name as input), NEWFRAME and ENDDOC: above 0 when done, SP_ERROR
  // when not; 0 for an escape the device does not know.
  int Escape(int escape, int inputSize, const void* input, void* output) override;

 private:
  struct Document;
  int StartDocument(int inputSize, const void* input);
  int EndPage();
  int EndDocument();

  std::unique_ptr<PrintDestination> destination_;
  PageMargins margins_;
  std::unique_ptr<Document> document_;
};
