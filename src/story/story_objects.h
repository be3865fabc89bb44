// Objects of the story world that its rules name.
#pragma once

#include <cstdint>

constexpr int32_t QV_OBJ_DARKNESS = 6;
constexpr int32_t QV_OBJ_NORTH = 29;
constexpr int32_t QV_OBJ_PLAYER = 41;
constexpr int32_t QV_OBJ_PARKING_LOT = 42;
constexpr int32_t QV_OBJ_WOOLGRIM_SENIOR = 43;
constexpr int32_t QV_OBJ_CAR = 46;
constexpr int32_t QV_OBJ_CAMERA = 49;
constexpr int32_t QV_OBJ_WELCOME_BOARD = 50;
constexpr int32_t QV_OBJ_FIRST_MAP = 51;
constexpr int32_t QV_OBJ_SECOND_MAP = 52;
constexpr int32_t QV_OBJ_SUMMIT = 56;
constexpr int32_t QV_OBJ_CRAWLSPACE = 83;
constexpr int32_t QV_OBJ_CABIN = 86;
constexpr int32_t QV_OBJ_DARKROOM = 88;
constexpr int32_t QV_OBJ_CAVE = 104;
constexpr int32_t QV_OBJ_WORKSTATION = 116;
constexpr int32_t QV_OBJ_TRAILHEAD = 125;
constexpr int32_t QV_OBJ_MEADOW = 129;

// Property records of the story rules.
constexpr int32_t QV_PROP_OPPOSITE = 2704;
constexpr int32_t QV_PROP_DEADEND = 3988;

// The owner id of the going action's variables on the memory stack, and its
// "room gone to" variable.
constexpr int32_t QV_GOING_FRAME_OWNER = 20007;
constexpr int32_t QV_GOING_ROOM_GONE_TO = 1;

constexpr int32_t QV_OBJ_LANDSCAPE = 44;
constexpr int32_t QV_OBJ_STAIRCASE = 97;

constexpr int32_t QV_PROP_INDOOR = 4012;
constexpr int32_t QV_PROP_PERSON_CONDITION = 4376;
constexpr int32_t QV_PROP_PATCHED = 4640;

// Values of the person condition kind.
constexpr int32_t QV_FLAGGED = 1;
constexpr int32_t QV_UNFLAGGED = 2;

constexpr int32_t QV_OBJ_UP = 37;
constexpr int32_t QV_OBJ_CRYPTID_ALBUM = 53;
constexpr int32_t QV_OBJ_PHOTO_BOX = 54;
constexpr int32_t QV_OBJ_SENIOR_PHOTO = 55;
constexpr int32_t QV_OBJ_UNICORN = 58;
constexpr int32_t QV_OBJ_BINNOKITE = 62;
constexpr int32_t QV_OBJ_LAKE = 67;
constexpr int32_t QV_OBJ_BRACKWATER_BEAVER = 68;
constexpr int32_t QV_OBJ_SLURROWICK = 73;
constexpr int32_t QV_OBJ_COPIER_TRAY = 89;
constexpr int32_t QV_OBJ_MAILSLOT = 102;
constexpr int32_t QV_OBJ_COPIED_PHOTO = 119;
constexpr int32_t QV_OBJ_C_PHOTO = 120;
constexpr int32_t QV_OBJ_L_PHOTO = 121;
constexpr int32_t QV_OBJ_U_PHOTO = 122;
constexpr int32_t QV_OBJ_G_PHOTO = 123;
constexpr int32_t QV_OBJ_FRONT_DOOR = 162;

constexpr int32_t QV_CLASS_THING = 11;

constexpr int32_t QV_PROP_LOCKED = 380;
constexpr int32_t QV_PROP_FIXED_IN_PLACE = 540;
constexpr int32_t QV_PROP_DESCRIPTION = 1392;
constexpr int32_t QV_PROP_PRINTED_NAME = 1792;
constexpr int32_t QV_PROP_EXAMINED = 4036;
constexpr int32_t QV_PROP_COUNTED = 4276;
constexpr int32_t QV_PROP_EMPTY = 4664;

constexpr int32_t QV_OBJ_BREATH = 164;

constexpr int32_t QV_CLASS_ROOM = 10;
constexpr int32_t QV_CLASS_SUPPORTER = 12;
constexpr int32_t QV_CLASS_PERSON = 13;
constexpr int32_t QV_CLASS_ANIMAL = 16;
constexpr int32_t QV_CLASS_CONTAINER = 18;
constexpr int32_t QV_CLASS_STICK = 23;

constexpr int32_t QV_PROP_ENTERABLE = 296;
constexpr int32_t QV_PROP_TRANSPARENT = 664;

constexpr int32_t QV_PROP_HIGHUP = 4132;
constexpr int32_t QV_PROP_VITAL = 4180;
constexpr int32_t QV_PROP_READABLE = 4204;
constexpr int32_t QV_PROP_STICKY = 4228;
constexpr int32_t QV_PROP_FROZEN = 4324;
constexpr int32_t QV_PROP_OPENMOUTH = 4352;

// The rest of the story's properties (record addresses).
constexpr int32_t QV_PROP_SHIELDED = 4060;
constexpr int32_t QV_PROP_MOBILE = 4084;
constexpr int32_t QV_PROP_INTACT = 4108;
constexpr int32_t QV_PROP_STEALABLE = 4156;
constexpr int32_t QV_PROP_SPRAYABLE = 4252;
constexpr int32_t QV_PROP_TURNABLE = 4300;
constexpr int32_t QV_PROP_AWAKE = 4400;
constexpr int32_t QV_PROP_LIGHTWEIGHT = 4424;
constexpr int32_t QV_PROP_BLINDED = 4448;
constexpr int32_t QV_PROP_SPRAYED = 4520;
constexpr int32_t QV_PROP_POSTURE = 4568;
constexpr int32_t QV_PROP_CONCEALMENT = 4592;
constexpr int32_t QV_PROP_COPIED = 4616;
constexpr int32_t QV_PROP_FRIED = 4688;
constexpr int32_t QV_PROP_CLIMATE = 4712;
constexpr int32_t QV_PROP_ANGLE = 4736;
constexpr int32_t QV_PROP_FRIENDLY = 4760;
constexpr int32_t QV_PROP_MUDDY = 4784;
constexpr int32_t QV_PROP_FLOWING_UP = 4808;

constexpr int32_t QV_OBJ_WEATHER_MACHINE = 118;
constexpr int32_t QV_OBJ_REFLECTOR = 148;
