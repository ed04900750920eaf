// Builds the game's content files from the object sources:
//   skylore_content_gen --check-sources content/objects
//   skylore_content_gen content/objects data
// The first form only reports problems; the second writes a<N>.txt,
// solar4z_numb.txt and solar4z_alt.txt into the data folder when there are none.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "content/alt_texts.h"
#include "content/content_database.h"
#include "content/content_source.h"
#include "content/data_file_error.h"

using namespace skylore;
namespace fs = std::filesystem;

namespace {

// Zero-padded to two digits, so object 3 is "03.txt". Both the read loop and its error messages
// use this name.
std::string source_name(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.txt", n);
    return name;
}

bool write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    // Check mode needs exactly three arguments with the flag first. The argc test below rejects
    // every other count, whatever the first argument says.
    const bool check_only = argc == 3 && std::string(argv[1]) == "--check-sources";
    if (argc != 3) {
        std::cerr << "usage: skylore_content_gen --check-sources SOURCE_DIR\n"
                     "       skylore_content_gen SOURCE_DIR DATA_DIR\n";
        return 2;
    }
    // In check mode the flag takes argv[1], so the source folder is argv[2]; in write mode it is
    // argv[1].
    const fs::path source_dir = check_only ? argv[2] : argv[1];
    std::vector<Problem> problems;
    std::vector<ObjectSource> sources;
    for (int n = 1; n <= objects_in_game; ++n) {
        const fs::path path = source_dir / source_name(n);
        if (!fs::exists(path)) {
            // In check mode a missing source is skipped silently. In write mode it is a problem,
            // so files are never written from an incomplete set.
            if (!check_only) problems.push_back({path.string(), 0, "the source is missing"});
            continue;
        }
        // Problems are gathered per source, so a source with any problem is left out of sources
        // while its problems are still reported.
        std::vector<Problem> found;
        ObjectSource source = parse_object_source(read_whole_file(path.string()), path.string(), n, found);
        number_clues(source, found);
        if (found.empty()) sources.push_back(std::move(source));
        problems.insert(problems.end(), found.begin(), found.end());
    }

    // Shared by every check_object call, so each object's clues are checked against the clues of
    // the objects before it.
    std::map<std::string, std::string> seen_clues;
    std::vector<ObjectContent> objects;
    for (const ObjectSource& s : sources) {
        objects.push_back(object_content_of(s));
        check_object(objects.back(), seen_clues, problems);
    }
    // Runs only after every clean object has been converted, since it compares objects with one
    // another.
    check_across_objects(objects, problems);
    check_alt_texts(objects, problems);

    // Any problem stops the tool here, before a single file is written.
    for (const Problem& p : problems) std::cout << p.to_string() << "\n";
    if (!problems.empty()) {
        std::cout << problems.size() << " problem(s)\n";
        return 1;
    }
    if (check_only) {
        std::cout << sources.size() << " object source(s) read without problems\n";
        return 0;
    }

    const fs::path data_dir = argv[2];
    // Essays are written first, then the content file, then the alt file. The first failed write
    // exits with 1 and leaves the files already written in place.
    fs::create_directories(data_dir);
    for (const ObjectSource& s : sources)
        if (!write_file(data_dir / essay_file_name(s.number), essay_bytes(s))) {
            std::cerr << "cannot write " << (data_dir / essay_file_name(s.number)) << "\n";
            return 1;
        }
    if (!write_file(data_dir / content_file_name, content_file_bytes(sources))) {
        std::cerr << "cannot write " << (data_dir / content_file_name) << "\n";
        return 1;
    }
    AltTexts alt_texts;
    // AltTexts is indexed by object number, so each source's alt text lands in its own slot.
    for (const ObjectSource& s : sources) alt_texts[std::size_t(s.number)] = s.alt;
    if (!write_file(data_dir / alt_file_name, alt_file_bytes(alt_texts))) {
        std::cerr << "cannot write " << (data_dir / alt_file_name) << "\n";
        return 1;
    }
    std::cout << "wrote " << sources.size() << " essays, " << content_file_name << " and " << alt_file_name << "\n";
    return 0;
}
