#include "shell/printing.h"

namespace skylore {

std::string break_print_lines(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 35);
    int count = 0;
    for (const char c : text) {
        if (c == '\r') count = 0;
        if (count > 70 && c == ' ') {
            out += "\r\n";
            count = 0;
        }
        out += c;
        // The later bytes of a UTF-8 character belong to the one already counted.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return out;
}

void print_page(Services& services, const std::string& title, std::string_view text) {
    print_page(services.printer, services.messages, title, text);
}

void print_page(Printer& printer, MessageBoxes& messages, const std::string& title, std::string_view text) {
    printer.print_line(title);
    printer.print_empty_line();
    const std::string broken = break_print_lines(text);
    // A break is CR LF, or a CR or LF alone; the break that ends the text
    // starts no further line.
    std::string line;
    for (std::size_t i = 0; i < broken.size(); ++i) {
        const char c = broken[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < broken.size() && broken[i + 1] == '\n') ++i;
        if (line.empty())
            printer.print_empty_line();
        else
            printer.print_line(line);
        line.clear();
    }
    if (!line.empty()) printer.print_line(line);
    const std::string note = printer.end_document();
    if (note.empty()) return;
    Message m;
    m.text = note;
    m.title = "Print";
    m.icon = MessageIcon::information;
    messages.show(m);
}

}  // namespace skylore
