// The picture descriptions a screen reader reads: one line per object.
#include <gtest/gtest.h>

#include "content/alt_texts.h"
#include "content/data_file_error.h"
#include "fakes.h"

using namespace skylore;

namespace {

// Builds count lines of the form "picture n, with a comma", numbered from 1, each ending in end;
// the comma checks that a line is never split at commas.
std::string lines(int count, const std::string& end = "\r\n") {
    std::string bytes;
    for (int n = 1; n <= count; ++n) bytes += "picture " + std::to_string(n) + ", with a comma" + end;
    return bytes;
}

}  // namespace

TEST(AltTexts, ReadsOneLinePerObjectAndWritesTheSameBytes) {
    fakes::TempDir dir;
    // CRLF and LF files must load alike, and alt_file_bytes is expected to write CRLF ends either
    // way, since the comparison uses the default end.
    for (const std::string end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end.size());
        dir.write(alt_file_name, lines(objects_in_game, end));
        const AltTexts texts = load_alt_texts(dir.file(alt_file_name));
        EXPECT_EQ(texts[1], "picture 1, with a comma");
        EXPECT_EQ(texts[38], "picture 38, with a comma");
        EXPECT_EQ(alt_file_bytes(texts), lines(objects_in_game));
    }
    // The last line may go without its line end; an empty line is a line.
    std::string bytes = lines(objects_in_game);
    // Drops the final CRLF, so the last line has no line end.
    bytes.resize(bytes.size() - 2);
    bytes.replace(0, bytes.find('\r'), "");
    const AltTexts texts = parse_alt_texts(bytes, "solar4z_alt.txt");
    EXPECT_EQ(texts[1], "");
    EXPECT_EQ(texts[38], "picture 38, with a comma");
}

TEST(AltTexts, AMissingFileOrAWrongLineCountIsAnErrorNamingTheFile) {
    fakes::TempDir dir;
    const std::string path = dir.file(alt_file_name);
    struct Case {
        const char* what;
        std::string bytes;  // empty: no file at all
        const char* expected;
    };
    const Case cases[] = {
        {"missing", "", "missing"},
        {"one line short", lines(objects_in_game - 1), "holds 37 lines"},
        {"one line too many", lines(objects_in_game + 1), "holds 39 lines"},
        {"an empty line after the last", lines(objects_in_game) + "\r\n", "holds 39 lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes any file left by the previous case, so the missing case really finds none.
        std::filesystem::remove(path);
        if (!c.bytes.empty()) dir.write(alt_file_name, c.bytes);
        try {
            load_alt_texts(path);
            ADD_FAILURE() << "no error";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), path);
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}
