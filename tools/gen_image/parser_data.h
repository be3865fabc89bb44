// The parser's data laid into the image once every data file is read: the
// dictionary, the grammar, the objects' name word arrays (with the check of the name
// words several objects share) and the word tables.
#pragma once

namespace gen_image {

void build_parser_data();

}  // namespace gen_image
