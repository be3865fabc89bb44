// The checks of the property records' owners, the stated settings, the object tree
// and the classes.
#pragma once

namespace gen_image {

// The owner lists of the property records. Every record's words fill its extent:
// the records stated "at" an address fix where each run of records starts, and the
// run must hold exactly its records' words (five each, plus their owners). Every
// owner given is an object of the image, named once in its record. And every
// instance given a valued property must be admitted by the property's owners when
// all of them are known: itself, one of its classes or the root class 9 is among
// them (the holders of the kinds' property arrays are not instances of a kind and
// are reached without the owner test).
void check_property_owners();
void check_setting_expectations();
void check_tree();
void check_classes();

}  // namespace gen_image
