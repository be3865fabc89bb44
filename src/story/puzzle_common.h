// Names shared by the puzzle and place rules: the world's objects, the actions the
// rules test or try, the story's property records, and small guard and printing
// forms on top of the common rule shape.
#pragma once

#include <cstdint>

#include "story/story_rule_shape.h"

namespace qv_puzzle {

using namespace qv_story;

// Objects of the world.
constexpr int32_t kNorth = 29;
constexpr int32_t kNortheast = 30;
constexpr int32_t kNorthwest = 31;
constexpr int32_t kSouth = 32;
constexpr int32_t kSoutheast = 33;
constexpr int32_t kSouthwest = 34;
constexpr int32_t kEast = 35;
constexpr int32_t kWest = 36;
constexpr int32_t kUp = 37;
constexpr int32_t kDown = 38;
constexpr int32_t kInside = 39;
constexpr int32_t kOutside = 40;
constexpr int32_t kPlayer = 41;
constexpr int32_t kParkingLot = 42;
constexpr int32_t kWoolgrimSenior = 43;
constexpr int32_t kLandscape = 44;
constexpr int32_t kTrail = 45;
constexpr int32_t kCar = 46;
constexpr int32_t kParkRanger = 47;
constexpr int32_t kUniform = 48;
constexpr int32_t kCamera = 49;
constexpr int32_t kWelcomeBoard = 50;
constexpr int32_t kFirstMap = 51;
constexpr int32_t kSecondMap = 52;
constexpr int32_t kCryptidAlbum = 53;
constexpr int32_t kPhotoBox = 54;
constexpr int32_t kSeniorPhoto = 55;
constexpr int32_t kSummit = 56;
constexpr int32_t kOilCanister = 57;
constexpr int32_t kUnicorn = 58;
constexpr int32_t kGoat = 59;
constexpr int32_t kSnowbank = 60;
constexpr int32_t kDen = 61;
constexpr int32_t kBinnokite = 62;
constexpr int32_t kWebcam = 63;
constexpr int32_t kLavenderLeaves = 64;
constexpr int32_t kPatchOfMoss = 65;
constexpr int32_t kLakeshore = 66;
constexpr int32_t kLake = 67;
constexpr int32_t kBeaver = 68;
constexpr int32_t kDam = 69;
constexpr int32_t kFalconryGlove = 70;
constexpr int32_t kCanyon = 71;
constexpr int32_t kSheep = 72;
constexpr int32_t kSlurrowick = 73;
constexpr int32_t kAntFarm = 74;
constexpr int32_t kAnts = 75;
constexpr int32_t kMicrophone = 76;
constexpr int32_t kCliff = 77;
constexpr int32_t kMarsh = 78;
constexpr int32_t kPole = 79;
constexpr int32_t kBirdhouse = 80;
constexpr int32_t kBirdseed = 81;
constexpr int32_t kPoisonDartFrog = 82;
constexpr int32_t kCrawlspace = 83;
constexpr int32_t kOldTimeCamera = 84;
constexpr int32_t kPhotographersHood = 85;
constexpr int32_t kCabin = 86;
constexpr int32_t kBankOfTvs = 87;
constexpr int32_t kDarkroom = 88;
constexpr int32_t kCopierTray = 89;
constexpr int32_t kBlackSprayPaint = 90;
constexpr int32_t kLightbulb = 91;
constexpr int32_t kClothesline = 92;
constexpr int32_t kHighwayPhoto = 93;
constexpr int32_t kShamanPhoto = 94;
constexpr int32_t kHuntingPhoto = 95;
constexpr int32_t kFlashAdjuster = 96;
constexpr int32_t kStaircase = 97;
constexpr int32_t kBarrel = 98;
constexpr int32_t kWater = 99;
constexpr int32_t kWebcam100 = 100;
constexpr int32_t kWelcomeMat = 101;
constexpr int32_t kMailslot = 102;
constexpr int32_t kBack = 103;
constexpr int32_t kCave = 104;
constexpr int32_t kPump = 105;
constexpr int32_t kTunnel = 106;
constexpr int32_t kBicycle = 107;
constexpr int32_t kObj108 = 108;
constexpr int32_t kDrinkingStraw = 109;
constexpr int32_t kCampground = 110;
constexpr int32_t kTent = 111;
constexpr int32_t kSlippers = 112;
constexpr int32_t kScissors = 113;
constexpr int32_t kWovenHat = 114;
constexpr int32_t kWebcam115 = 115;
constexpr int32_t kWorkstation = 116;
constexpr int32_t kWebcam117 = 117;
constexpr int32_t kWeatherMachine = 118;
constexpr int32_t kCopiedPhoto = 119;
constexpr int32_t kCPhoto = 120;
constexpr int32_t kLPhoto = 121;
constexpr int32_t kUPhoto = 122;
constexpr int32_t kGPhoto = 123;
constexpr int32_t kFloodwater = 124;
constexpr int32_t kTrailhead = 125;
constexpr int32_t kGondola = 126;
constexpr int32_t kWebcam127 = 127;
constexpr int32_t kBranch = 128;
constexpr int32_t kMeadow = 129;
constexpr int32_t kCabinScenery = 130;
constexpr int32_t kMudPuddle = 131;
constexpr int32_t kWindowsill = 132;
constexpr int32_t kFreshlyBakedPie = 133;
constexpr int32_t kChocolateFilling = 134;
constexpr int32_t kPlateau = 135;
constexpr int32_t kGrabber = 136;
constexpr int32_t kBearTraps = 137;
constexpr int32_t kPetroglyph = 138;
constexpr int32_t kDetourSign = 139;
constexpr int32_t kLowerGate = 140;
constexpr int32_t kUpperGate = 141;
constexpr int32_t kForest = 142;
constexpr int32_t kOuthouse = 143;
constexpr int32_t kCatalog = 144;
constexpr int32_t kEmergencyButton = 145;
constexpr int32_t kKnothole = 146;
constexpr int32_t kFlyingSquirrel = 147;
constexpr int32_t kReflector = 148;
constexpr int32_t kTrashCan = 149;
constexpr int32_t kEmetics = 150;
constexpr int32_t kRedCellophane = 151;
constexpr int32_t kCrushedGlass = 152;
constexpr int32_t kRiver = 153;
constexpr int32_t kGnawedTree = 154;
constexpr int32_t kEagle = 155;
constexpr int32_t kDesert = 156;
constexpr int32_t kPlane = 157;
constexpr int32_t kCrashTestDummy = 158;
constexpr int32_t kAviatorSunglasses = 159;
constexpr int32_t kDrone = 160;
constexpr int32_t kHawk = 161;
constexpr int32_t kFrontDoor = 162;
constexpr int32_t kGrate = 163;
constexpr int32_t kBreath = 164;
constexpr int32_t kHorn = 165;
constexpr int32_t kPocket = 166;
constexpr int32_t kPeanutButterSandwich = 167;
constexpr int32_t kStomach = 168;
constexpr int32_t kIdPhoto = 169;
constexpr int32_t kGhillieSuit = 170;
constexpr int32_t kChain = 171;
constexpr int32_t kDistantTree = 172;
constexpr int32_t kTeeth = 173;
constexpr int32_t kDarkSunglasses = 174;
constexpr int32_t kAntAlt = 175;
constexpr int32_t kWool = 176;
constexpr int32_t kSpikedBoots = 177;
constexpr int32_t kSnowball = 178;
constexpr int32_t kDrSnow = 179;
constexpr int32_t kSqSnow = 180;
constexpr int32_t kBrSnow = 181;
constexpr int32_t kLever = 182;
constexpr int32_t kToiletBowl = 183;
constexpr int32_t kCleaningFluid = 184;
constexpr int32_t kPage = 185;
constexpr int32_t kToppledOuthouse = 186;
constexpr int32_t kEmeticsCounter = 187;
constexpr int32_t kSaltLick = 188;
constexpr int32_t kFlockOfBirds = 189;
constexpr int32_t kElk = 190;
constexpr int32_t kFireflies = 191;
constexpr int32_t kCamoflagedSheet = 192;
constexpr int32_t kKey = 193;
constexpr int32_t kFeet = 194;
constexpr int32_t kBlowgun = 195;
constexpr int32_t kBroadcastButton = 196;
constexpr int32_t kTobrinQuillane = 197;
constexpr int32_t kGun = 198;
constexpr int32_t kWheel = 199;
constexpr int32_t kPedals = 200;
constexpr int32_t kGear = 201;
constexpr int32_t kTaskList = 202;
constexpr int32_t kDecal = 203;
constexpr int32_t kUndershirt = 204;
constexpr int32_t kDrool = 205;
constexpr int32_t kKeys = 206;
// Actions.
constexpr int32_t kATakingInventory = 1;
constexpr int32_t kATaking = 2;
constexpr int32_t kARemovingFrom = 3;
constexpr int32_t kADropping = 4;
constexpr int32_t kAPuttingOn = 5;
constexpr int32_t kAInsertingInto = 6;
constexpr int32_t kAEating = 7;
constexpr int32_t kAGoing = 8;
constexpr int32_t kAEntering = 9;
constexpr int32_t kAExiting = 10;
constexpr int32_t kAGettingOff = 11;
constexpr int32_t kALooking = 12;
constexpr int32_t kAExamining = 13;
constexpr int32_t kALookingUnder = 14;
constexpr int32_t kASearching = 15;
constexpr int32_t kAConsultingAbout = 16;
constexpr int32_t kALockingWith = 17;
constexpr int32_t kAUnlockingWith = 18;
constexpr int32_t kASwitchingOn = 19;
constexpr int32_t kASwitchingOff = 20;
constexpr int32_t kAOpening = 21;
constexpr int32_t kAClosing = 22;
constexpr int32_t kAWearing = 23;
constexpr int32_t kATakingOff = 24;
constexpr int32_t kAGivingTo = 25;
constexpr int32_t kAShowingTo = 26;
constexpr int32_t kAWaking = 27;
constexpr int32_t kAThrowingAt = 28;
constexpr int32_t kAAttacking = 29;
constexpr int32_t kAKissing = 30;
constexpr int32_t kAAnsweringThat = 31;
constexpr int32_t kATellingAbout = 32;
constexpr int32_t kAAskingAbout = 33;
constexpr int32_t kAAskingFor = 34;
constexpr int32_t kAWaiting = 35;
constexpr int32_t kATouching = 36;
constexpr int32_t kAWaving = 37;
constexpr int32_t kAPulling = 38;
constexpr int32_t kAPushing = 39;
constexpr int32_t kATurning = 40;
constexpr int32_t kAPushingTo = 41;
constexpr int32_t kASqueezing = 42;
constexpr int32_t kASayingYes = 43;
constexpr int32_t kASayingNo = 44;
constexpr int32_t kABurning = 45;
constexpr int32_t kAWakingUp = 46;
constexpr int32_t kAThinking = 47;
constexpr int32_t kASmelling = 48;
constexpr int32_t kAListeningTo = 49;
constexpr int32_t kATasting = 50;
constexpr int32_t kACutting = 51;
constexpr int32_t kAJumping = 52;
constexpr int32_t kATyingTo = 53;
constexpr int32_t kADrinking = 54;
constexpr int32_t kASayingSorry = 55;
constexpr int32_t kASwinging = 56;
constexpr int32_t kARubbing = 57;
constexpr int32_t kASettingTo = 58;
constexpr int32_t kAWavingHands = 59;
constexpr int32_t kABuying = 60;
constexpr int32_t kAClimbing = 61;
constexpr int32_t kASleeping = 62;
constexpr int32_t kAAskingForHelp = 78;
constexpr int32_t kASayingAbout = 79;
constexpr int32_t kACheating = 80;
constexpr int32_t kASkipping = 81;
constexpr int32_t kAAutomapping = 82;
constexpr int32_t kATakingWith = 83;
constexpr int32_t kASprayingWith = 84;
constexpr int32_t kASprayingBadly = 85;
constexpr int32_t kALyingDown = 86;
constexpr int32_t kACrawling = 87;
constexpr int32_t kAStandingUp = 88;
constexpr int32_t kAHidingBehind = 89;
constexpr int32_t kAHidingUnder = 90;
constexpr int32_t kAEmerging = 91;
constexpr int32_t kALBlaring = 92;
constexpr int32_t kACBlaring = 93;
constexpr int32_t kAUBlaring = 94;
constexpr int32_t kAGBlaring = 95;
constexpr int32_t kAAdmiring = 96;
constexpr int32_t kABreathingOn = 97;
constexpr int32_t kAExitingFrom = 98;
constexpr int32_t kAFollowing = 99;
constexpr int32_t kATalkingTo = 100;
constexpr int32_t kAPhotographing = 101;
constexpr int32_t kAPhotographingNone = 102;
constexpr int32_t kAMapLooking = 103;
constexpr int32_t kAHonking = 104;
constexpr int32_t kAThrowingUp = 105;
constexpr int32_t kAThrowingUpp = 106;
constexpr int32_t kAStomping = 107;
constexpr int32_t kAHittingWith = 108;
constexpr int32_t kAChewingWith = 109;
constexpr int32_t kAPetting = 110;
constexpr int32_t kAFryingWith = 111;
constexpr int32_t kAEmptying = 112;
constexpr int32_t kAThrowingOver = 113;
constexpr int32_t kATouchingWith = 114;
constexpr int32_t kASteppingInto = 115;
constexpr int32_t kAStandingIn = 116;
constexpr int32_t kAOiling = 117;
constexpr int32_t kATearing = 118;
constexpr int32_t kAFlashing = 119;
constexpr int32_t kAUnzipping = 120;
constexpr int32_t kAZipping = 121;
constexpr int32_t kASleepingInTheTent = 122;
constexpr int32_t kACuttingWith = 123;
constexpr int32_t kAShearing = 124;
constexpr int32_t kAScaring = 125;
constexpr int32_t kALocking = 126;
constexpr int32_t kAUnlocking = 127;
constexpr int32_t kAPatchingWith = 128;
constexpr int32_t kADrinkingWith = 129;
constexpr int32_t kAWashingWith = 130;
constexpr int32_t kAWashing = 131;
constexpr int32_t kABlowing = 132;
constexpr int32_t kABlowingAt = 133;
constexpr int32_t kADriving = 134;
constexpr int32_t kARiding = 135;
constexpr int32_t kAHangingOn = 136;
constexpr int32_t kAXying = 137;
constexpr int32_t kATitling = 138;
constexpr int32_t kACombiningWith = 139;
// Property records of the world model and the story.
constexpr int32_t kPropLocked = 380;
constexpr int32_t kPropOpen = 456;
constexpr int32_t kPropScenery = 512;
constexpr int32_t kPropLighted = 324;
constexpr int32_t kPropFixedInPlace = 540;
constexpr int32_t kPropWorn = 720;
constexpr int32_t kPropExamined = 4036;
constexpr int32_t kPropShielded = 4060;
constexpr int32_t kPropIntact = 4108;
constexpr int32_t kPropHighup = 4132;
constexpr int32_t kPropStealable = 4156;
constexpr int32_t kPropVital = 4180;
constexpr int32_t kPropCounted = 4276;
constexpr int32_t kPropTurnable = 4300;
constexpr int32_t kPropFrozen = 4324;
constexpr int32_t kPropOpenmouth = 4352;
constexpr int32_t kPropAwake = 4400;
constexpr int32_t kPropLightweight = 4424;
constexpr int32_t kPropBlinded = 4448;
constexpr int32_t kPropCompletedClimates = 4544;
constexpr int32_t kPropCopied = 4616;
constexpr int32_t kPropEmpty = 4664;
constexpr int32_t kPropFried = 4688;
constexpr int32_t kPropClimate = 4712;
constexpr int32_t kPropAngle = 4736;
constexpr int32_t kPropFriendly = 4760;
constexpr int32_t kPropMuddy = 4784;
constexpr int32_t kPropFlowingUp = 4808;

constexpr int32_t kClassStick = 23;
constexpr int32_t kClassRoom = qv_class::room;
constexpr int32_t kClassThing = qv_class::thing;
constexpr int32_t kClassPerson = qv_class::person;
constexpr int32_t kClassAnimal = qv_class::animal;
constexpr int32_t kClassWebcam = qv_class::webcam;
constexpr int32_t kPropDescription = qv_prop::description;
constexpr int32_t kPropThingChain = 2788;   // next instance of the thing kind
constexpr int32_t kClassDoor = 17;

// The plain read of a property word, and the checked write.
inline int32_t get(qv_process* proc, int32_t o, int32_t p) { return qv_read_prop_value(proc, o, p); }
inline bool is(qv_process* proc, int32_t o, int32_t p) { return get(proc, o, p) != 0; }
inline void set(qv_process* proc, int32_t o, int32_t p, int32_t v) { write_property(proc, o, p, v); }

// The player's action with this noun (and this second noun when given).
inline bool act(qv_process* proc, int32_t action, int32_t n) {
    return players_action(proc, action) && noun(proc) == n;
}
inline bool act(qv_process* proc, int32_t action, int32_t n, int32_t s) {
    return players_action(proc, action) && noun(proc) == n && second_noun(proc) == s;
}

// "Doing something to" o by the player: the noun is o, named as the first object.
inline bool doing_to(qv_process* proc, int32_t o) {
    return var(proc, qv_var::actor) == player(proc) && doing_something_to(proc, o);
}

// The player has o: o's owner (the person carrying or wearing it) is the player.
inline bool has(qv_process* proc, int32_t o) { return qv_fn_OwnerOf(proc, o) == player(proc); }

inline bool is_a(qv_process* proc, int32_t v, int32_t cls) { return qv_ofclass(proc, v, cls) != 0; }

// The room the player is in.
inline int32_t here(qv_process* proc) { return location_of(proc, player(proc)); }

// A condition of the preamble is read with self set to the actor.
inline void condition_self(qv_process* proc) { set_var(proc, qv_var::self, var(proc, qv_var::actor)); }

// Scores a deed once: when `mark` is uncounted, adds points and marks it.
inline bool score_once(qv_process* proc, int32_t mark, int32_t points) {
    if (counted(proc, mark)) return false;
    add_score(proc, points);
    make_counted(proc, mark);
    return true;
}

// Applies and refuses with one message.
inline int32_t refuse(qv_process* proc, int32_t rule, const char* text) { return refuse_with(proc, rule, text); }

// Applies, tries another action of the player, and fails.
inline int32_t redirect(qv_process* proc, int32_t rule, int32_t action, int32_t n = 0, int32_t s = 0) {
    applies_to_noun(proc, rule);
    try_action(proc, action, n, s);
    return fail(proc);
}

// An empty line between two paragraphs of one message.
inline void empty_line(qv_process* proc) { line_break(proc); }

}  // namespace qv_puzzle
