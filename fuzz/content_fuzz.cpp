// Feeds arbitrary bytes to the content file reader. A file that breaks the
// table limits must be refused with a DataFileError naming the file; any
// other file must load into tables that keep their promises.
#include "content/content_database.h"
#include "content/data_file_error.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

using namespace skylore;

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "content_fuzz: %s\n", what);
    std::abort();
}

bool in(int value, int low, int high) { return value >= low && value <= high; }

void check_loaded(const ContentDatabase& db) {
    require(in(db.objects_in_file, objects_in_game, max_objects), "object count out of limits");
    int lines = 0;
    for (int n = 0; n <= db.objects_in_file; ++n) {
        // Objects of the game have lost their two zany lines to the zany tables.
        const bool split = in(n, 1, db.object_total);
        const int filled = db.clue_count[n] + (split ? 2 : 0);
        require(in(filled, split ? 2 : 0, max_clue_lines), "clue lines out of limits");
        lines += filled;
        for (int c = 1; c <= filled; ++c) {
            require(in(db.clue_paragraph(c, n), 0, 99), "paragraph number beyond two digits");
            require(in(db.clue_sentence(c, n), 0, 99), "sentence number beyond two digits");
            require(db.clue_text(c, n).find(';') == std::string::npos, "a ';' left in a clue");
        }
        if (split) {
            require(db.zany_question[n] == db.clue_text(filled - 1, n), "zany question is not the last but one line");
            require(db.zany_answer[n] == db.clue_text(filled, n), "zany answer is not the last line");
        }
        for (unsigned char ch : db.object_name[n]) require(!(ch >= 'a' && ch <= 'z'), "a name not in upper case");
    }
    require(lines <= max_total_clue_lines, "more clue lines than the file may hold");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The tables are large; keep them off the stack.
    auto db = std::make_unique<ContentDatabase>();
    set_fixed_tables(*db);
    int reads_done = 0;
    try {
        parse_content(*db, bytes, content_file_name, [&] { ++reads_done; });
    } catch (const DataFileError& refusal) {
        require(refusal.file() == content_file_name, "a refusal that does not name the file");
        return 0;
    }
    require(reads_done == 1, "the end of reading was not reported exactly once");
    check_loaded(*db);
    return 0;
}
