// Proves the game's data folder: the content file within the loader's limits
// and in the subject order, every essay and clue by the game's own functions,
// every picture and wave file present and readable.
//   skylore_check_content DATA_DIR [SOURCE_DIR]
// SOURCE_DIR (the object sources) adds each object's words that give it away
// and the notes on its clues, so the rules across objects apply in full.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "content/content_database.h"
#include "content/content_source.h"
#include "content/data_file_error.h"

using namespace skylore;
namespace fs = std::filesystem;

namespace {

// Indexed by object number, so slot 0 stays empty and object n is compared with entry n. A loaded
// content file must name its objects in exactly this order, or each object out of place is
// reported.
const char* const expected_names[objects_in_game + 1] = {
    "", "GRAVITY", "METEOR", "ASTEROID", "COMET", "MERCURY", "SUN", "VENUS", "EARTH",
    "EARTH'S ATMOSPHERE", "SOLAR SYSTEM (OURS)", "EARTH'S MOON", "MARS", "JUPITER", "SATURN", "URANUS",
    "NEPTUNE", "PLUTO", "ECLIPSE", "SPACE TRAVEL", "SATELLITE", "MOON", "PLANET", "UFO", "BROWN DWARF",
    "WHITE DWARF", "BINARY STAR", "QUASAR", "MAIN-SEQUENCE STAR", "BLACK HOLE", "RED GIANT", "NEUTRON STAR",
    "SUPERNOVA", "UNIVERSE", "GALAXY", "SOLAR SYSTEM (GENERAL)", "CONSTELLATION", "MILKY WAY", "NEBULA"};

// Each of these is read whole and passed to wave_problem. A read that throws is reported as a
// missing sound, not as a bad one.
const char* const wave_files[] = {"good.wav", "yes2.wav", "tada.wav", "Musica.wav",
                                  "M_Error.wav", "5applaus.wav", "excellent.wav", "greatjob.wav"};

// Checked by the same rule as the numbered object pictures: each must exist and must decode to a
// non-null QImage.
const char* const other_pictures[] = {"galaxy4.bmp", "splash.bmp", "goodbye.bmp", "status_strip.bmp",
                                      "bottom_strip.bmp", "summary_panel.bmp", "summary_small.bmp",
                                      "promotion.bmp", "big_red_x.png", "hand.png", "skylore.png"};

// A wave file the sound player can read: RIFF/WAVE with PCM audio.
std::string wave_problem(const std::string& bytes) {
    // A file is rejected before any chunk is walked if it is shorter than 44 bytes, lacks "RIFF"
    // at offset 0 or lacks "WAVE" at offset 8.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return "is not a RIFF/WAVE file";
    // Chunks start at offset 12, after the RIFF tag, its size and the WAVE tag. Each chunk is an
    // 8-byte header (four-byte id, then a four-byte little-endian size) followed by its body.
    std::size_t pos = 12;
    bool format = false, data = false;
    while (pos + 8 <= bytes.size()) {
        const std::string id = bytes.substr(pos, 4);
        // The size is assembled little-endian from bytes 4 to 7 of the header. The top byte is
        // widened to uint32 before the 24-bit shift, so the shift never lands in a signed int.
        const std::uint32_t size = std::uint8_t(bytes[pos + 4]) | std::uint8_t(bytes[pos + 5]) << 8 |
                                   std::uint8_t(bytes[pos + 6]) << 16 | std::uint32_t(std::uint8_t(bytes[pos + 7])) << 24;
        // The first two body bytes of "fmt " are the format tag, and 1 then 0 is the value 1
        // (PCM). The bounds test keeps the index inside the string, and a later "fmt " chunk
        // replaces an earlier verdict.
        if (id == "fmt ") format = pos + 10 <= bytes.size() && bytes[pos + 8] == 1 && bytes[pos + 9] == 0;
        // An empty data chunk does not count as sound.
        if (id == "data") data = size > 0;
        // A chunk with an odd size is followed by one pad byte. For example, size 5 advances pos
        // by 8 + 5 + 1 = 14. Once pos passes the end, the loop stops.
        pos += 8 + size + (size & 1);
    }
    // The format is judged before the data, so a non-PCM file with no samples is reported as
    // non-PCM.
    if (!format) return "is not PCM audio";
    if (!data) return "holds no sound";
    return {};
}

}  // namespace

// Exit codes are 2 for bad usage, 1 when any problem was found and 0 when everything passed. All
// problems are gathered first, so one run reports every fault.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: skylore_check_content DATA_DIR [SOURCE_DIR]\n";
        return 2;
    }
    // Built before any picture is decoded with QImage, and kept for the whole run.
    QGuiApplication app(argc, argv);
    const std::string data_dir = argv[1];
    std::vector<Problem> problems;

    // Sized one past the object count so sources can be indexed by object number. Without
    // SOURCE_DIR, or for a missing file, the slot keeps its default ObjectSource and is still
    // passed to check_loaded_content.
    std::vector<ObjectSource> sources(objects_in_game + 1);
    if (argc == 3) {
        for (int n = 1; n <= objects_in_game; ++n) {
            char name[16];
            // Two-digit zero-padded names: object 7 is read from "07.txt".
            std::snprintf(name, sizeof name, "%02d.txt", n);
            const fs::path path = fs::path(argv[2]) / name;
            if (!fs::exists(path)) {
                problems.push_back({path.string(), 0, "the source is missing"});
                continue;
            }
            // Parse problems go straight into the shared list, so they are printed with the data
            // folder's own problems.
            sources[std::size_t(n)] = parse_object_source(read_whole_file(path.string()), path.string(), n, problems);
        }
    }

    ContentDatabase db;
    set_fixed_tables(db);
    // A DataFileError from loading or checking ends this block only. It is recorded and the
    // picture and sound checks below still run.
    try {
        load_content(db, data_dir + "/" + content_file_name);
        // This runs only after load_content succeeded, so db.object_name holds every loaded name.
        for (int n = 1; n <= objects_in_game; ++n)
            if (db.object_name[std::size_t(n)] != expected_names[n])
                problems.push_back({data_dir + "/" + content_file_name, 0,
                                    "object " + std::to_string(n) + " is " + db.object_name[std::size_t(n)] +
                                        "; the subject order needs " + expected_names[n] + " there"});
        check_loaded_content(db, data_dir, sources, problems);
    } catch (const DataFileError& e) {
        problems.push_back({e.file(), 0, e.what()});
    }

    // A picture that is absent and one that exists but does not decode are reported with different
    // messages.
    auto check_picture = [&](const std::string& name) {
        const std::string path = data_dir + "/" + name;
        if (!fs::exists(path)) problems.push_back({path, 0, "the picture is missing"});
        else if (QImage(QString::fromStdString(path)).isNull())
            problems.push_back({path, 0, "the picture cannot be read"});
    };
    // Object pictures are named without zero padding: object 7 is "zsolar7.BMP".
    for (int n = 1; n <= objects_in_game; ++n) check_picture("zsolar" + std::to_string(n) + ".BMP");
    for (const char* name : other_pictures) check_picture(name);
    for (const char* name : wave_files) {
        const std::string path = data_dir + "/" + name;
        // read_whole_file reports a failed read by throwing DataFileError, so the catch turns any
        // read failure into "missing".
        try {
            const std::string why = wave_problem(read_whole_file(path));
            if (!why.empty()) problems.push_back({path, 0, "the sound " + why});
        } catch (const DataFileError& e) {
            problems.push_back({path, 0, "the sound is missing"});
        }
    }

    // Every problem is printed before the count line. Any problem at all makes the exit code 1.
    for (const Problem& p : problems) std::cout << p.to_string() << "\n";
    if (!problems.empty()) {
        std::cout << problems.size() << " problem(s) in " << data_dir << "\n";
        return 1;
    }
    std::cout << "content checked: " << objects_in_game << " objects, their essays, pictures and sounds are sound\n";
    return 0;
}
