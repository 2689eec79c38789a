#pragma once
// The texts of the print dialog and of the messages of printing, in the program's language: the
// program gives its own, in English they stand as here. In a message, %1 and %2 stand for the
// file, folder or printer named and for the reason given.
#include <string>

struct PrintTexts {
  std::string caption = "Print";
  std::string setupCaption = "Print Setup";
  std::string printerLabel = "Printer:";
  std::string fileNameLabel = "File name:";
  std::string ok = "OK";
  std::string cancel = "Cancel";
  std::string pdfFile = "PDF file";
  std::string messageCaption = "Print";
  std::string noFileName = "Type the name of the PDF file to print to.";
  std::string fileIsFolder = "%1 is a folder; type the name of a file.";
  std::string folderNotWritable = "The PDF file cannot be written: the folder %1 does not exist or is not writable.";
  std::string replaceFile = "%1 exists already.\nReplace it?";
  std::string fileNotWritten = "The page could not be written to %1:\n%2.";
  std::string queueFileNotWritten = "The page for the printer %1 could not be written:\n%2.";
  std::string notSentToPrinter = "The page could not be sent to the printer %1:\n%2";
  std::string lpMissing = "lp, which sends pages to printers, was not found.";
  std::string lpSilent = "lp did not answer.";
  std::string lpFailed = "lp ended with code %1.";
};

// The text with %1 and %2 replaced by the values.
std::string FilledPrintText(std::string text, const std::string& first, const std::string& second = "");
