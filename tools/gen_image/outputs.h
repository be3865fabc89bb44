// The generator's outputs: the image, its tables, the texts and the header of names
// qv_names.h.
#pragma once

#include <filesystem>

namespace gen_image {

// Every object, property and variable has its name; a property's name says
// whether it is either/or as its record does, and the classes (from the root
// class 9 on) are named as classes, the other objects as objects.
void check_names();

void write_outputs(const std::filesystem::path& dir);

}  // namespace gen_image
