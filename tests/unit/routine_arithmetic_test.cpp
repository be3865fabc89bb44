// Routines called by function id at the edges of the numbers give the values of the
// instructions' arithmetic: sums, differences and products wrap around in 32 bits,
// and a remainder takes the dividend's sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "qv_names.h"
#include "qv_routines.h"
#include "runtime/dispatch.h"
#include "story_world_fixture.h"

namespace {

constexpr int32_t kMin = INT32_MIN;
constexpr int32_t kMax = INT32_MAX;

struct edge_case {
    int32_t routine;
    std::vector<int32_t> arguments;
    int32_t result;
};

std::string describe(const edge_case& c) {
    std::string text = qv_routine_name(c.routine);
    for (int32_t a : c.arguments) {
        text += ' ';
        text += std::to_string(a);
    }
    return text;
}

}  // namespace

TEST(RoutineArithmetic, EdgeValuesGiveTheWrappedResults) {
    const edge_case cases[] = {
        // Enumerated kinds, the story's and the standard ones: the successor is
        // (v rem n) + 1, the predecessor ((v + n - 2) rem n) + 1.
        {qv_id_climate_increment, {kMax}, 2},
        {qv_id_climate_increment, {kMin}, -1},
        {qv_id_climate_decrement, {kMax}, -4},  // kMax + 4 wraps to kMin + 3
        {qv_id_climate_decrement, {kMin}, -3},
        {qv_id_angle_increment, {kMax}, 2},
        {qv_id_angle_decrement, {kMax}, -1},  // kMax + 1 wraps to kMin
        {qv_id_person_condition_decrement, {kMin}, 0},
        {qv_id_posture_decrement, {kMin}, 1},
        {qv_id_concealment_increment, {-1}, 0},
        {qv_id_command_parser_error_decrement, {kMax}, 0},
        // Random values: a span of 2^32 - 1 wraps to -1, and every number rem -1 is 0.
        {qv_id_climate_random_in_range, {kMin, kMax - 1}, kMin},
        {qv_id_angle_random_in_range, {kMax, kMin + 1}, kMin + 1},
        // Text variations: s + 1 and 2n + 1 wrap around; n(n + 1) / 2 for the largest n
        // wraps to kMin / 2, a negative range whose every draw ends the count at once.
        {qv_id_QV_SOO_CYC, {kMax, 5}, kMin},
        {qv_id_QV_SOO_STOP, {kMax, 5}, kMin},
        {qv_id_QV_SOO_TRAN, {0, kMin}, 1},
        {qv_id_QV_SOO_TPAR, {0, kMin}, 1},
        {qv_id_QV_SOO_TAP, {0, kMax}, kMax},
        // The second value less 7.
        {qv_id_QVScreenHeight, {0, kMin}, kMax - 6},
        // 60 x hour + minute wraps to 2147483528, which is 8 rem 720.
        {qv_id_HoursMinsWordToTime, {-2, kMin, 0}, 8},
        // No id follows the largest number, although previous + 1 would wrap around
        // to the first ids (the things on the clothesline are 93 to 95).
        {qv_id_things_on_supporter_for_appearance, {qv_obj::clothesline, 0, 0}, qv_obj::highway_photo},
        {qv_id_things_on_supporter_for_appearance, {qv_obj::clothesline, kMax, 0}, 0},
    };
    for (const edge_case& c : cases) {
        SCOPED_TRACE(describe(c));
        StoryWorld p;
        int32_t args[QV_ARGUMENT_WORDS] = {};
        std::copy(c.arguments.begin(), c.arguments.end(), args);
        int32_t result = 0;
        const qv_captured_run run =
            qv_run_captured(p, [&] { result = qv_gen_call(p, c.routine, args, int32_t(c.arguments.size())); });
        EXPECT_EQ(run.exit_code, -1) << run.output;
        EXPECT_EQ(result, c.result);
    }
}
