#pragma once
// What the commands that draw through Qt share: a GUI application without a
// display, and message box texts on one line of the terminal.
#include <QGuiApplication>
#include <memory>
#include <string>

namespace qm::cli {

// A GUI application on the offscreen platform unless the caller chose one;
// none when one runs already. Qt's own notes are kept off the terminal.
std::unique_ptr<QGuiApplication> StartQt();

// A message box's text on one line: line breaks become single spaces, its
// Windows-1252 bytes UTF-8.
std::string OneLine(const std::string& text);

}  // namespace qm::cli
