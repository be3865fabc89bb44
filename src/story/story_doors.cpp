// The door routines of the story's two-sided doors: the direction each leads in, and
// the room it leads to, from the side the asker stands on.
#include "qv_names.h"
#include "qv_routines.h"
#include "world/map.h"

// The story's four doors. Lower gate: plateau to workstation; upper gate: workstation
// to summit; front door: staircase to cabin; grate: meadow to cave.
int32_t qv_ifn_TSD_door_dir_value1(qv_process* proc) {
    return qv_door_side_answer(proc, qv_obj::plateau, qv_obj::north, qv_obj::south);
}
int32_t qv_ifn_TSD_door_to_value1(qv_process* proc) {
    return qv_door_side_answer(proc, qv_obj::plateau, qv_obj::workstation, qv_obj::plateau);
}
int32_t qv_ifn_TSD_door_dir_value2(qv_process* proc) {
    return qv_door_side_answer(proc, qv_obj::workstation, qv_obj::north, qv_obj::south);
}
int32_t qv_ifn_TSD_door_to_value2(qv_process* proc) {
    return qv_door_side_answer(proc, qv_obj::workstation, qv_obj::summit, qv_obj::workstation);
}
int32_t qv_ifn_TSD_door_dir_value3(qv_process* proc) {
    return qv_door_side_answer(proc, qv_obj::staircase, qv_obj::up, qv_obj::down);
}
int32_t qv_ifn_TSD_door_to_value3(qv_process* proc) {
    return qv_door_side_answer(proc, qv_obj::staircase, qv_obj::cabin, qv_obj::staircase);
}
int32_t qv_ifn_TSD_door_dir_value4(qv_process* proc) {
    return qv_door_side_answer(proc, qv_obj::meadow, qv_obj::down, qv_obj::up);
}
int32_t qv_ifn_TSD_door_to_value4(qv_process* proc) {
    return qv_door_side_answer(proc, qv_obj::meadow, qv_obj::cave, qv_obj::meadow);
}
