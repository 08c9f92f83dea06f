#pragma once
// Asks how the calculation report is printed, in Qt's print dialog. Tests
// replace the dialog with an answer of their own.

#include <functional>

class QPrinter;
class QWidget;

// True when the user accepted; `printer` then holds the choice: a printer,
// or a PDF file as its output file name.
bool AskPrintSettings(QWidget* parent, QPrinter& printer);

// Replaces the dialog: the function sets `printer` up as the user would and
// says whether the dialog was accepted. An empty function restores Qt's.
void SetPrintSettingsAsker(std::function<bool(QPrinter& printer)> asker);
