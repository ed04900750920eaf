#pragma once
#include <string>
#include <string_view>

#include "shell/services.h"

namespace skylore {

// Breaks long lines for the printed page: once a line has more than 70
// characters, the next blank starts a new line (CR LF before the blank, so
// the continued line begins with it). A carriage return starts the count
// again; characters are counted, not bytes.
std::string break_print_lines(std::string_view text);

// Prints a page on the default printer: the title, an empty line, then the
// text broken as above, line by line. When the page went somewhere other
// than a printer, the player is told where in an OK box titled "Print".
void print_page(Services& services, const std::string& title, std::string_view text);
// The same for a program that has only a printer and message boxes.
void print_page(Printer& printer, MessageBoxes& messages, const std::string& title, std::string_view text);

}  // namespace skylore
