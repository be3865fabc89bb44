// Builds the initial world from the readable files under data/ and checks it.
//
//   gen_image <data dir> <out dir> [--routines <routines.list>] [generated data file...]
//
// Reads (file kind by extension, files in path order):
//   *.map      the area map of the memory image
//   *.img      contents of the memory image, area by area
//   *.props    the property records
//   *.objects  the objects: class, holder, printed name, properties and values
//   *.vars     initial values of the global variables, by name
//   *.names    the names of objects, classes, properties, actions, activities,
//              kinds, variables, texts, dictionary words and addresses (read
//              first: other files may use them, but for the words)
//   *.texts    the text literals, one `id<TAB>text` per line
//   *.words    the dictionary, the objects' name words and word tables
//   *.grammar  the command grammar (see gen_image/grammar.h)
// and writes <out dir>/qv_image_memory.cpp, qv_image_tables.cpp, qv_image_data.h,
// qv_names.h (the header of names) and texts.txt. The format of each file kind is described in data/README.md.
// Given the routine registry, every data file may name a routine's function id as
// routine:NAME, NAME as code calls the routine (tools/routine_aliases.h).
//
// Any error in the data or any failed check prints its reason and makes the
// generator exit with status 1, which fails the build. What is not given yet (an
// area's bytes no data file fills, a value not known) is printed as pending; while
// all holds it prints nothing, and its account of the image (the bytes given by two
// sources, every stretch zero by nature with its reason) goes to report.txt.
//
// Its parts are in gen_image/, a header and a source each: the lines of the data
// files (tokens), the area map (areas), the names, the bytes of the image and the
// *.img files (image_bytes), the texts, the variables, the property records, the
// objects, the dictionary and the grammar; then the layout of the records and the
// objects' settings (object_settings), the parser's data (parser_data), the checks
// (world_checks, image_checks) and the written outputs (outputs).
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "limits.h"
#include "routine_aliases.h"
#include "routine_list.h"
#include "gen_image/areas.h"
#include "gen_image/dictionary.h"
#include "gen_image/diagnostics.h"
#include "gen_image/grammar.h"
#include "gen_image/image_bytes.h"
#include "gen_image/image_checks.h"
#include "gen_image/names.h"
#include "gen_image/object_settings.h"
#include "gen_image/objects.h"
#include "gen_image/outputs.h"
#include "gen_image/parser_data.h"
#include "gen_image/property_records.h"
#include "gen_image/sizes.h"
#include "gen_image/texts.h"
#include "gen_image/tokens.h"
#include "gen_image/variables.h"
#include "gen_image/world_checks.h"

namespace fs = std::filesystem;
using namespace gen_image;

namespace {

// Takes the sizes and ranges of ids from the limits and sizes the tables by them.
void set_limits(const limits::Limits& l) {
    g_limits = l;
    kImageSize = l["memory_size"];
    kObjects = l["last_object_id"];
    kProperties = l["last_property_number"] + 1;
    kFirstText = l["first_text_id"];
    kLastText = l["last_text_id"];
    kTextEntries = kLastText - kFirstText + 2;
    kVariables = l["variable_count"];
    set_name_kinds(l);
    kDictionaryEntries = l["dictionary_entries"];
    kVerbs = l["verb_count"];
    kFirstMetaVerb = l["first_meta_verb"];
    g_image.assign(size_t(kImageSize), 0);
    g_owner.assign(size_t(kImageSize), std::string());
    g_texts.resize(size_t(kTextEntries));
    g_variables.resize(size_t(kVariables));
    g_props.resize(size_t(kProperties));
    g_objects.resize(size_t(kObjects) + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: gen_image <data dir> <out dir> [--routines <routines.list>] [generated data file...]\n";
        return 2;
    }
    fs::path data = argv[1];
    set_limits(limits::read(limits::file_in(data)));
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(data))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    int extra = 3;
    if (argc > 4 && std::string(argv[3]) == "--routines") {
        std::map<std::string, Routine> routines;
        if (!read_routine_list(argv[4], routines)) fatal(std::string("cannot read ") + argv[4]);
        g_routines = routine_aliases::load_names(routine_aliases::registry_of(routines),
                                                 routine_aliases::sources_in(data.string()), error);
        extra = 5;
    }
    // Data files made by other generators (the rulebook table) come after the rest.
    for (int i = extra; i < argc; ++i) files.push_back(argv[i]);
    for (auto& f : files)
        if (f.extension() == ".map") read_map(f);
    check_map();
    declare_areas();
    for (auto& f : files)
        if (f.extension() == ".names") read_names(f);
    read_variable_names();
    if (g_errors) return 1;
    for (auto& f : files) {
        auto x = f.extension();
        if (x == ".img")
            read_img(f);
        else if (x == ".texts")
            read_texts(f);
        else if (x == ".vars")
            read_vars(f);
        else if (x == ".props")
            read_props(f);
        else if (x == ".objects")
            read_objects(f);
        else if (x == ".words")
            read_words(f);
        else if (x == ".grammar")
            read_grammar(f);
    }
    build_parser_data();
    lay_property_records();
    check_classes();
    build_objects();
    check_property_owners();
    check_setting_expectations();
    check_tree();
    check_texts();
    check_expectations();
    check_zero_by_nature();
    check_dictionary();
    check_names();
    for (int v = 0; v < kVariables; ++v)
        if (!g_variables[v]) g_variables[v] = 0;
    if (g_errors) {
        std::cerr << "gen_image: " << g_errors << " errors\n";
        return 1;
    }
    report_unfilled();
    fs::create_directories(argv[2]);
    write_outputs(argv[2]);
    return 0;
}
