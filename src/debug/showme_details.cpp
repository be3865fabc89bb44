// SHOWME's property listing. Pass 0 prints one line of either/or property names
// ("lighted", "unvisited", ...), groups separated by "; "; pass 1 ends that line and
// prints one line per valued property. Each kind that declares properties, and each
// object that declares its own, has a group routine knowing its properties, their
// words and their order. Every routine takes (pass, count, object) and returns the
// running count of names printed since the last separator.
#include <initializer_list>

#include "rules/rule_kit.h"

using namespace qv_kit;

namespace {

// Pass 0 prints the single line of either/or names and pass 1 prints the valued lines; the owners
// table in ShowMeInstanceDetails also uses these two values to say in which pass an object's own
// group prints.
constexpr int32_t kEitherOrPass = 0;
constexpr int32_t kValuedPass = 1;

// An either/or property and its words when set and when unset (null: nothing is
// printed for an object that lacks it).
struct EitherOr {
    // Read with prop, and any nonzero value counts as set, so `set` is printed; zero picks
    // `unset`.
    int32_t property;
    const char* set;
    const char* unset;
};

// Chooses the branch of say_value: text prints quoted, or "none" when equal to the empty text
// value; object prints its short name; number prints in decimal; enumerated calls the entry's
// printer; list is said by LIST_OF_TY_Say.
enum class Form { text, object, number, enumerated, list };

// A valued property: its label, how its value prints and, for an enumerated kind,
// the routine that prints a value of the kind.
struct Valued {
    const char* label;
    Form form;
    int32_t property;
    // Only enumerated entries set this; for every other form it stays 0 and say_value never calls
    // it.
    int32_t printer = 0;
};

using EitherOrs = std::initializer_list<EitherOr>;
using Valueds = std::initializer_list<Valued>;

// A count above zero means an earlier group already put names on this line, so "; " separates the
// groups and the count restarts at 0, which keeps the first word here from getting a comma. For
// example, a room then the every-object group gives "lighted, visited, waypoint, indoor;
// singular-named, improper-named". The result is the number of words this group printed, so a
// group that printed none returns 0.
int32_t either_or_names(qv_process* proc, int32_t count, int32_t o, EitherOrs entries) {
    if (count > 0) {
        print_raw(proc, "; ");
        count = 0;
    }
    for (const EitherOr& e : entries) {
        const bool has = prop(proc, o, e.property) != 0;
        const char* word = has ? e.set : e.unset;
        // A null word neither prints nor counts, so the next printed word gets no stray comma
        // before it.
        if (word == nullptr) continue;
        if (count > 0) print_raw(proc, ", ");
        print_raw(proc, word);
        ++count;
    }
    return count;
}

// Prints one valued property after its label; the caller ends the line.
void say_value(qv_process* proc, const Valued& v, int32_t value) {
    switch (v.form) {
        case Form::text:
            // A nonzero comparison means the text differs from the empty text value, so it is
            // shown in quotes; an empty text prints as "none".
            if (qv_fn_TEXT_TY_Compare(proc, value, qv_addr::empty_text_value) != 0) {
                qv_print_char(proc, '"');
                print_text_value(proc, value);
                qv_print_char(proc, '"');
            } else {
                print_raw(proc, "none");
            }
            break;
        case Form::object: print_short_name(proc, value); break;
        case Form::number: qv_fn_DecimalNumber(proc, value); break;
        case Form::enumerated: qv_call_1(proc, v.printer, value); break;
        case Form::list: qv_fn_LIST_OF_TY_Say(proc, value, 0); break;
    }
}

// In pass 1 the count coming in is whatever the last pass-0 group returned, so the first group
// that has valued entries ends the names line and resets the count to 0. Every later group then
// finds 0 and adds no blank line.
int32_t value_lines(qv_process* proc, int32_t count, int32_t o, Valueds entries) {
    // With no valued entries the count passes through untouched, so a group such as devices cannot
    // end the names line early.
    if (entries.size() == 0) return count;
    if (count > 0) {
        new_line(proc);
        count = 0;
    }
    for (const Valued& v : entries) {
        // Each value is read through GProperty with the object kind, so the routine goes through
        // the general property reader rather than prop.
        const int32_t value = qv_fn_GProperty(proc, qv_kind::object, o, v.property, 1);
        // An object-valued property of 0 names no object, so its whole line is left out; for
        // example, a room with no map region prints no "map region: " line.
        if (v.form == Form::object && value == 0) continue;
        print_raw(proc, v.label);
        say_value(proc, v, value);
        new_line(proc);
    }
    return count;
}

// A group prints nothing and passes the count on when it does not apply.
int32_t group(qv_process* proc, int32_t pass, int32_t count, int32_t o, bool applies, EitherOrs names, Valueds values) {
    if (!applies) return count;
    // The same group routine serves both passes: pass 0 uses only the either/or entries and pass 1
    // uses only the valued ones.
    return pass == kEitherOrPass ? either_or_names(proc, count, o, names) : value_lines(proc, count, o, values);
}

// A kind group applies to every object of class `kind`, subkinds included.
int32_t kind_group(qv_process* proc, int32_t pass, int32_t count, int32_t o, int32_t kind, EitherOrs names,
                   Valueds values) {
    // Membership is tested with is_a, so an object of a subkind also gets its parent kind's group.
    return group(proc, pass, count, o, is_a(proc, o, kind), names, values);
}

// An object group lists one object's own properties in one pass.
int32_t object_group(qv_process* proc, int32_t pass, int32_t count, int32_t o, int32_t owner, int32_t owner_pass,
                     EitherOrs names, Valueds values) {
    // Applies only to the owning object and only in its chosen pass; in the other pass, or for any
    // other object, the count passes through unchanged.
    return group(proc, pass, count, o, o == owner && pass == owner_pass, names, values);
}

namespace p = qv_prop;

}  // namespace

// The groups run in this fixed order, and each is called by its id through qv_call_3 with the
// running count threaded through. Their order is the order of groups on the names line, and the
// every-object group always comes last; for example, a container prints the thing group, then "; "
// and the container group, then "; " and the object group.
int32_t qv_ifn_ShowMeKindDetails(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    for (int32_t group : {qv_id_showme_room_details, qv_id_showme_thing_details, qv_id_showme_direction_details,
                          qv_id_showme_door_details, qv_id_showme_container_details, qv_id_showme_supporter_details,
                          qv_id_showme_person_details, qv_id_showme_device_details, qv_id_showme_webcam_details,
                          qv_id_showme_object_details})
        count = qv_call_3(proc, group, pass, count, o);
    return count;
}

// Calls the group of the first entry that matches both the object and the pass, and returns its
// count; with no match the count comes back unchanged.
int32_t qv_ifn_ShowMeInstanceDetails(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    struct Owner {
        int32_t object, pass, group;
    };
    // Each entry's pass must equal the owner_pass its group passes to object_group; otherwise the
    // group would be called in a pass where it prints nothing.
    static const Owner owners[] = {
        {qv_obj::flying_squirrel, kEitherOrPass, qv_id_showme_flying_squirrel_details},
        {qv_obj::woolgrim_senior, kEitherOrPass, qv_id_showme_figure_details},
        {qv_obj::senior_photo, kEitherOrPass, qv_id_showme_senior_photo_details},
        {qv_obj::lake, kEitherOrPass, qv_id_showme_lake_details},
        {qv_obj::ants, kEitherOrPass, qv_id_showme_ants_details},
        {qv_obj::feet, kEitherOrPass, qv_id_showme_feet_details},
        {qv_obj::pump, kEitherOrPass, qv_id_showme_pump_details},
        {qv_obj::yourself, kValuedPass, qv_id_showme_yourself_details},
        {qv_obj::reflector, kValuedPass, qv_id_showme_reflector_details},
        {qv_obj::weather_machine, kValuedPass, qv_id_showme_weather_machine_details},
    };
    for (const Owner& owner : owners)
        if (owner.object == o && owner.pass == pass) return qv_call_3(proc, owner.group, pass, count, o);
    return count;
}

// Rooms.
int32_t qv_ifn_showme_room_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    // A lit, visited room that is not a dead end and is indoors adds "lighted, visited, waypoint,
    // indoor" to the names line.
    return kind_group(proc, pass, count, o, qv_class::room,
                      {{p::lighted, "lighted", "dark"},
                       {p::visited, "visited", "unvisited"},
                       {p::deadend, "deadend", "waypoint"},
                       {p::indoor, "indoor", "outdoor"}},
                      {{"description: ", Form::text, p::description}, {"map region: ", Form::object, p::map_region}});
}

// Things.
int32_t qv_ifn_showme_thing_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    // Entries with a null unset word print only when set, so a movable, non-scenery thing shows
    // "portable" and nothing for scenery, wearable or handled.
    return kind_group(proc, pass, count, o, qv_class::thing,
                      {{p::lighted, "lit", "unlit"},
                       {p::edible, "edible", "inedible"},
                       {p::fixed_in_place, "fixed in place", "portable"},
                       {p::scenery, "scenery", nullptr},
                       {p::wearable, "wearable", nullptr},
                       {p::pushable_between_rooms, "pushable between rooms", nullptr},
                       {p::handled, "handled", nullptr},
                       {p::examined, "examined", "unexamined"},
                       {p::shielded, "shielded", "unshielded"},
                       {p::mobile, "mobile", "immobile"},
                       {p::intact, "intact", "ruined"},
                       {p::highup, "highup", "lowdown"},
                       {p::stealable, "stealable", "unstealable"},
                       {p::vital, "vital", "disposable"},
                       {p::readable, "readable", "unreadable"},
                       {p::sticky, "sticky", "unsticky"},
                       {p::sprayable, "sprayable", "unsprayable"},
                       {p::counted, "counted", "uncounted"},
                       {p::turnable, "turnable", "unturnable"}},
                      {{"description: ", Form::text, p::description},
                       {"initial appearance: ", Form::text, p::initial_appearance},
                       {"matching key: ", Form::object, p::matching_key}});
}

// Directions.
int32_t qv_ifn_showme_direction_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    return kind_group(proc, pass, count, o, qv_class::direction, {{p::scenery, "scenery", nullptr}},
                      {{"opposite: ", Form::object, p::opposite}});
}

// Doors.
int32_t qv_ifn_showme_door_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    // "lockable" has no unset word, so an unlockable door prints nothing for it, but it always
    // prints either "locked" or "unlocked".
    return kind_group(proc, pass, count, o, qv_class::door,
                      {{p::open, "open", "closed"},
                       {p::openable, "openable", "unopenable"},
                       {p::lockable, "lockable", nullptr},
                       {p::locked, "locked", "unlocked"}},
                      {{"leading-through destination: ", Form::object, p::leading_through_destination}});
}

// Containers.
int32_t qv_ifn_showme_container_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    return kind_group(proc, pass, count, o, qv_class::container,
                      {{p::enterable, "enterable", nullptr},
                       {p::transparent, "transparent", "opaque"},
                       {p::open, "open", "closed"},
                       {p::openable, "openable", "unopenable"},
                       {p::lockable, "lockable", nullptr},
                       {p::locked, "locked", "unlocked"},
                       {p::frozen, "frozen", "unfrozen"},
                       {p::openmouth, "openmouth", "closetop"}},
                      {{"carrying capacity: ", Form::number, p::carrying_capacity}});
}

// Supporters.
int32_t qv_ifn_showme_supporter_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    return kind_group(proc, pass, count, o, qv_class::supporter,
                      {{p::enterable, "enterable", nullptr},
                       {p::transparent, "transparent", "opaque"},
                       {p::frozen, "frozen", "unfrozen"}},
                      {{"carrying capacity: ", Form::number, p::carrying_capacity}});
}

// People.
int32_t qv_ifn_showme_person_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    // The person condition prints through the routine named by its printer id.
    return kind_group(proc, pass, count, o, qv_class::person,
                      {{p::transparent, "transparent", "opaque"},
                       {p::female, "female", "male"},
                       {p::neuter, "neuter", nullptr},
                       {p::awake, "awake", "asleep"},
                       {p::lightweight, "lightweight", "heavyweight"},
                       {p::blinded, "blinded", "unblinded"}},
                      {{"carrying capacity: ", Form::number, p::carrying_capacity},
                       {"person condition: ", Form::enumerated, p::person_condition, qv_id_E6}});
}

// Devices.
int32_t qv_ifn_showme_device_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    // The valued list is empty, so in pass 1 this group returns the count unchanged and prints
    // nothing.
    return kind_group(proc, pass, count, o, qv_class::device, {{p::switched_on, "switched on", "switched off"}}, {});
}

// Webcams.
int32_t qv_ifn_showme_webcam_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    return kind_group(proc, pass, count, o, qv_class::webcam, {{p::sprayed, "sprayed", "unsprayed"}},
                      {{"once text: ", Form::text, p::once_text}, {"again text: ", Form::text, p::again_text}});
}

// Every object.
int32_t qv_ifn_showme_object_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    // Applies to any nonzero object, whatever its kind, so every shown object gets these names and
    // lines; only object 0 is skipped.
    return group(proc, pass, count, o, o != 0,
                 {{p::plural_named, "plural-named", "singular-named"},
                  {p::proper_named, "proper-named", "improper-named"},
                  {p::ambiguously_plural, "ambiguously plural", nullptr}},
                 {{"printed name: ", Form::text, p::printed_name},
                  {"printed plural name: ", Form::text, p::printed_plural_name},
                  {"indefinite article: ", Form::text, p::indefinite_article},
                  {"list grouping key: ", Form::text, p::list_grouping_key}});
}

// The flying squirrel.
int32_t qv_ifn_showme_flying_squirrel_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    // Prints "friendly" or "hostile" on the names line, only when the object shown is the flying
    // squirrel.
    return object_group(proc, pass, count, o, qv_obj::flying_squirrel, kEitherOrPass,
                        {{p::friendly, "friendly", "hostile"}}, {});
}

// The figure.
int32_t qv_ifn_showme_figure_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    return object_group(proc, pass, count, o, qv_obj::woolgrim_senior, kEitherOrPass,
                        {{p::patched, "patched", "unpatched"}}, {});
}

// The photograph of Senior.
int32_t qv_ifn_showme_senior_photo_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    return object_group(proc, pass, count, o, qv_obj::senior_photo, kEitherOrPass, {{p::copied, "copied", "uncopied"}},
                        {});
}

// The lake.
int32_t qv_ifn_showme_lake_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    return object_group(proc, pass, count, o, qv_obj::lake, kEitherOrPass, {{p::empty, "empty", "full"}}, {});
}

// The ants.
int32_t qv_ifn_showme_ants_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    return object_group(proc, pass, count, o, qv_obj::ants, kEitherOrPass, {{p::fried, "fried", "alive"}}, {});
}

// The feet.
int32_t qv_ifn_showme_feet_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    return object_group(proc, pass, count, o, qv_obj::feet, kEitherOrPass, {{p::muddy, "muddy", "clean"}}, {});
}

// The pump.
int32_t qv_ifn_showme_pump_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    return object_group(proc, pass, count, o, qv_obj::pump, kEitherOrPass,
                        {{p::flowing_up, "flowing-up", "flowing-down"}}, {});
}

// The player's own self.
int32_t qv_ifn_showme_yourself_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    // With no either/or entries this group adds nothing to the names line; it only prints the
    // posture and concealment lines in pass 1.
    return object_group(proc, pass, count, o, qv_obj::yourself, kValuedPass, {},
                        {{"posture: ", Form::enumerated, p::posture, qv_id_E8},
                         {"concealment: ", Form::enumerated, p::concealment, qv_id_E9}});
}

// The reflector.
int32_t qv_ifn_showme_reflector_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    return object_group(proc, pass, count, o, qv_obj::reflector, kValuedPass, {},
                        {{"angle: ", Form::enumerated, p::angle, qv_id_E11}});
}

// The weather machine.
int32_t qv_ifn_showme_weather_machine_details(qv_process* proc, int32_t pass, int32_t count, int32_t o) {
    // The completed climates are a list, said in full by LIST_OF_TY_Say; the climate prints
    // through its enumerated printer.
    return object_group(proc, pass, count, o, qv_obj::weather_machine, kValuedPass, {},
                        {{"completed-climates: ", Form::list, p::completed_climates},
                         {"climate: ", Form::enumerated, p::climate, qv_id_E10}});
}
