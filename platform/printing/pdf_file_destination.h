#pragma once
// Printing to a PDF file the user named: the page is written beside it and renamed over it, so the
// file is never half-written.
#include "platform/gdi/printer_device.h"
#include "platform/printing/print_texts.h"

class PdfFileDestination : public PrintDestination {
 public:
  explicit PdfFileDestination(std::string path, PrintTexts texts = {})
      : path_(std::move(path)), texts_(std::move(texts)) {}
  bool Deliver(const std::string& pdf, const std::string& title) override;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;  // UTF-8, as the file system names it
  PrintTexts texts_;
};
