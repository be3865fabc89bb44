// The checks of the texts, the stated bytes, the dictionary and the bytes zero by
// nature, and the report of what the data leaves unfilled.
#pragma once

namespace gen_image {

void check_texts();
void check_expectations();
// The dictionary: dictionary_entries entries of 16 bytes after the word that counts
// them, sorted by their nine key bytes, unique but for entries 441 and 442; flags
// only in byte 11, in the combinations that occur; the verb field 0xFFFF minus the
// verb number of a verb word (verbs 0 to verb_count - 1, the meta verbs from
// first_meta_verb on), 0xFFFF for any other word.
void check_dictionary();
// Bytes zero by nature are data that nothing reads: no declared address, no long
// value and no text value of an object may lie in them, and no byte is given that
// reason twice.
void check_zero_by_nature();

void report_unfilled();

}  // namespace gen_image
