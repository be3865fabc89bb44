// The responses of the standard actions from locking to sleeping: each response's
// wrapper issues it through the response machinery, and its text routine prints its
// text (or, in source-text mode, its quoted source). Text routines that print the
// same text as an earlier one share that routine's body through the registry.
#include "actions/actions_rule_form.h"

// Each wrapper passes its response number to issue_response. The numbers rise by one from wrapper
// to wrapper, starting at 272, and the routine after a wrapper prints that response's text.
int32_t qv_ifn_call_U1469(qv_process* proc) { return qv_rule_form::issue_response(proc, 272); }
int32_t qv_ifn_call_U1470(qv_process* proc) {
    // The [regarding the noun] marker makes the brackets after it, [Those] and [don't], agree with
    // the noun rather than with the speaker.
    return qv_rule_form::print_response_text(
        proc, "[regarding the noun][Those] [don't] seem to be something [we] [can] lock.");
}
int32_t qv_ifn_call_U1472(qv_process* proc) { return qv_rule_form::issue_response(proc, 273); }
int32_t qv_ifn_call_U1473(qv_process* proc) {
    // The tense condition picks the ending: a present-tense story prints moment and any other
    // tense prints time. The line break sits inside the condition's own wording, not in the
    // printed result.
    return qv_rule_form::print_response_text(
        proc,
        "[regarding the noun][They're] locked at the [if story tense is present\ntense]moment[otherwise]time[end if].");
}
int32_t qv_ifn_call_U1475(qv_process* proc) { return qv_rule_form::issue_response(proc, 274); }
int32_t qv_ifn_call_U1476(qv_process* proc) {
    // [would have] is bracketed like the other verbs, so it is adjusted to the subject [we] rather
    // than printed literally.
    return qv_rule_form::print_response_text(proc, "First [we] [would have] to close [the noun].");
}
int32_t qv_ifn_call_U1478(qv_process* proc) { return qv_rule_form::issue_response(proc, 275); }
int32_t qv_ifn_call_U1479(qv_process* proc) {
    // Here agreement follows the second noun, the key offered, not the thing being locked.
    return qv_rule_form::print_response_text(proc, "[regarding the second noun][Those] [don't] seem to fit the lock.");
}
int32_t qv_ifn_call_U1482(qv_process* proc) { return qv_rule_form::issue_response(proc, 276); }
int32_t qv_ifn_call_U1483(qv_process* proc) {
    // This is the first-person form, for when the player locks; the next response holds the same
    // sentence with [The actor] for anyone else.
    return qv_rule_form::print_response_text(proc, "[We] [lock] [the noun].");
}
int32_t qv_ifn_call_U1484(qv_process* proc) { return qv_rule_form::issue_response(proc, 277); }
int32_t qv_ifn_call_U1485(qv_process* proc) {
    // [The actor] opens the sentence, so its verb bracket [lock] agrees with whoever is acting.
    return qv_rule_form::print_response_text(proc, "[The actor] [lock] [the noun].");
}
int32_t qv_ifn_call_U1487(qv_process* proc) { return qv_rule_form::issue_response(proc, 278); }
int32_t qv_ifn_call_U1488(qv_process* proc) {
    return qv_rule_form::print_response_text(
        proc, "[regarding the noun][Those] [don't] seem to be something [we] [can] unlock.");
}
int32_t qv_ifn_call_U1490(qv_process* proc) { return qv_rule_form::issue_response(proc, 279); }
int32_t qv_ifn_call_U1491(qv_process* proc) {
    // The tense choice is the same as in the locked text. The two adjacent string literals are
    // joined by the compiler into one string before printing.
    return qv_rule_form::print_response_text(proc,
                                             "[regarding the noun][They're] unlocked at the [if story tense is "
                                             "present\ntense]moment[otherwise]time[end if].");
}
// text: call_U1494, as that of response 275
int32_t qv_ifn_call_U1493(qv_process* proc) { return qv_rule_form::issue_response(proc, 280); }
// Response 280 has no text of its own here. As the note above says, it shares the text of 275, so
// the wrong key reads "don't seem to fit the lock" both when locking and when unlocking.
int32_t qv_ifn_call_U1497(qv_process* proc) { return qv_rule_form::issue_response(proc, 281); }
int32_t qv_ifn_call_U1498(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [unlock] [the noun].");
}
int32_t qv_ifn_call_U1499(qv_process* proc) { return qv_rule_form::issue_response(proc, 282); }
int32_t qv_ifn_call_U1500(qv_process* proc) {
    // This mirrors response 277 with unlock in place of lock.
    return qv_rule_form::print_response_text(proc, "[The actor] [unlock] [the noun].");
}
int32_t qv_ifn_call_U1502(qv_process* proc) { return qv_rule_form::issue_response(proc, 283); }
int32_t qv_ifn_call_U1503(qv_process* proc) {
    // This is the text for a noun that cannot be switched. Response 286 reuses it, so the same
    // words answer both switching on and switching off.
    return qv_rule_form::print_response_text(proc, "[regarding the noun][They] [aren't] something [we] [can] switch.");
}
int32_t qv_ifn_call_U1505(qv_process* proc) { return qv_rule_form::issue_response(proc, 284); }
int32_t qv_ifn_call_U1506(qv_process* proc) {
    // It pairs with the already-off text of response 287 below; the two differ only in the last
    // word.
    return qv_rule_form::print_response_text(proc, "[regarding the noun][They're] already on.");
}
int32_t qv_ifn_call_U1509(qv_process* proc) { return qv_rule_form::issue_response(proc, 285); }
int32_t qv_ifn_call_U1510(qv_process* proc) {
    // This is the only form printed here for the switching-on report; [The actor] names whoever
    // does the switching.
    return qv_rule_form::print_response_text(proc, "[The actor] [switch] [the noun] on.");
}
// text: call_U1513, as that of response 283
int32_t qv_ifn_call_U1512(qv_process* proc) { return qv_rule_form::issue_response(proc, 286); }
int32_t qv_ifn_call_U1515(qv_process* proc) { return qv_rule_form::issue_response(proc, 287); }
int32_t qv_ifn_call_U1516(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[regarding the noun][They're] already off.");
}
int32_t qv_ifn_call_U1519(qv_process* proc) { return qv_rule_form::issue_response(proc, 288); }
int32_t qv_ifn_call_U1520(qv_process* proc) {
    // This is the switching-off counterpart of response 285 and differs only in its final word.
    return qv_rule_form::print_response_text(proc, "[The actor] [switch] [the noun] off.");
}
int32_t qv_ifn_call_U1522(qv_process* proc) { return qv_rule_form::issue_response(proc, 289); }
int32_t qv_ifn_call_U1523(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[regarding the noun][They] [aren't] something [we] [can] open.");
}
int32_t qv_ifn_call_U1525(qv_process* proc) { return qv_rule_form::issue_response(proc, 290); }
int32_t qv_ifn_call_U1526(qv_process* proc) {
    // [seem] follows the regarding marker, so it agrees with the noun, as [Those] and [They're] do
    // in the refusals above.
    return qv_rule_form::print_response_text(proc, "[regarding the noun][They] [seem] to be locked.");
}
int32_t qv_ifn_call_U1528(qv_process* proc) { return qv_rule_form::issue_response(proc, 291); }
int32_t qv_ifn_call_U1529(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[regarding the noun][They're] already open.");
}
int32_t qv_ifn_call_U1532(qv_process* proc) { return qv_rule_form::issue_response(proc, 292); }
int32_t qv_ifn_call_U1533(qv_process* proc) {
    // The text ends with the word revealing and a trailing space, without a full stop, so the code
    // that issues it must print the contents and close the sentence.
    return qv_rule_form::print_response_text(proc, "[We] [open] [the noun], revealing ");
}
int32_t qv_ifn_call_U1535(qv_process* proc) { return qv_rule_form::issue_response(proc, 293); }
int32_t qv_ifn_call_U1536(qv_process* proc) {
    // Responses 293, 294 and 295 are the opening report in the order the report helper steps
    // through them: the player, then an actor who can be seen, then just the noun opening.
    return qv_rule_form::print_response_text(proc, "[We] [open] [the noun].");
}
int32_t qv_ifn_call_U1537(qv_process* proc) { return qv_rule_form::issue_response(proc, 294); }
int32_t qv_ifn_call_U1538(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The actor] [open] [the noun].");
}
int32_t qv_ifn_call_U1539(qv_process* proc) { return qv_rule_form::issue_response(proc, 295); }
// Only the noun is named, with no actor, because this last form is used when the actor is not in
// sight.
int32_t qv_ifn_call_U1540(qv_process* proc) { return qv_rule_form::print_response_text(proc, "[The noun] [open]."); }
int32_t qv_ifn_call_U1542(qv_process* proc) { return qv_rule_form::issue_response(proc, 296); }
int32_t qv_ifn_call_U1543(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[regarding the noun][They] [aren't] something [we] [can] close.");
}
int32_t qv_ifn_call_U1545(qv_process* proc) { return qv_rule_form::issue_response(proc, 297); }
int32_t qv_ifn_call_U1546(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[regarding the noun][They're] already closed.");
}
int32_t qv_ifn_call_U1549(qv_process* proc) { return qv_rule_form::issue_response(proc, 298); }
int32_t qv_ifn_call_U1550(qv_process* proc) {
    // Closing mirrors opening: responses 298, 299 and 300 follow the same order of player, seen
    // actor and unseen actor.
    return qv_rule_form::print_response_text(proc, "[We] [close] [the noun].");
}
int32_t qv_ifn_call_U1551(qv_process* proc) { return qv_rule_form::issue_response(proc, 299); }
int32_t qv_ifn_call_U1552(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The actor] [close] [the noun].");
}
int32_t qv_ifn_call_U1553(qv_process* proc) { return qv_rule_form::issue_response(proc, 300); }
int32_t qv_ifn_call_U1554(qv_process* proc) { return qv_rule_form::print_response_text(proc, "[The noun] [close]."); }
int32_t qv_ifn_call_U1556(qv_process* proc) { return qv_rule_form::issue_response(proc, 301); }
int32_t qv_ifn_call_U1557(qv_process* proc) {
    // [can't wear] is bracketed as a whole, so the negated verb is handled as one unit after [We].
    return qv_rule_form::print_response_text(proc, "[We] [can't wear] [regarding the noun][those]!");
}
int32_t qv_ifn_call_U1559(qv_process* proc) { return qv_rule_form::issue_response(proc, 302); }
int32_t qv_ifn_call_U1560(qv_process* proc) {
    // [regarding the noun] comes just before [those], so only that pronoun follows the noun, while
    // [We] and [aren't] still follow the speaker.
    return qv_rule_form::print_response_text(proc, "[We] [aren't] holding [regarding the noun][those]!");
}
int32_t qv_ifn_call_U1562(qv_process* proc) { return qv_rule_form::issue_response(proc, 303); }
int32_t qv_ifn_call_U1563(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We]['re] already wearing [regarding the noun][those]!");
}
int32_t qv_ifn_call_U1566(qv_process* proc) { return qv_rule_form::issue_response(proc, 304); }
int32_t qv_ifn_call_U1567(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [put] on [the noun].");
}
int32_t qv_ifn_call_U1568(qv_process* proc) { return qv_rule_form::issue_response(proc, 305); }
int32_t qv_ifn_call_U1569(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The actor] [put] on [the noun].");
}
int32_t qv_ifn_call_U1572(qv_process* proc) { return qv_rule_form::issue_response(proc, 306); }
int32_t qv_ifn_call_U1573(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [aren't] wearing [the noun].");
}
int32_t qv_ifn_call_U1576(qv_process* proc) { return qv_rule_form::issue_response(proc, 307); }
int32_t qv_ifn_call_U1577(qv_process* proc) {
    // No noun is named, because this refusal concerns how much [We] already carry.
    return qv_rule_form::print_response_text(proc, "[We]['re] carrying too many things already.");
}
int32_t qv_ifn_call_U1580(qv_process* proc) { return qv_rule_form::issue_response(proc, 308); }
int32_t qv_ifn_call_U1581(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [take] off [the noun].");
}
int32_t qv_ifn_call_U1582(qv_process* proc) { return qv_rule_form::issue_response(proc, 309); }
int32_t qv_ifn_call_U1583(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The actor] [take] off [the noun].");
}
int32_t qv_ifn_call_U1585(qv_process* proc) { return qv_rule_form::issue_response(proc, 310); }
int32_t qv_ifn_call_U1586(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [aren't] holding [the noun].");
}
int32_t qv_ifn_call_U1588(qv_process* proc) { return qv_rule_form::issue_response(proc, 311); }
int32_t qv_ifn_call_U1589(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [can't give] [the noun] to [ourselves].");
}
int32_t qv_ifn_call_U1591(qv_process* proc) { return qv_rule_form::issue_response(proc, 312); }
int32_t qv_ifn_call_U1592(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The second noun] [aren't] able to receive things.");
}
int32_t qv_ifn_call_U1594(qv_process* proc) { return qv_rule_form::issue_response(proc, 313); }
int32_t qv_ifn_call_U1595(qv_process* proc) {
    // The parenthesised note ends with [command clarification break] instead of punctuation.
    // Response 322 reuses the same text.
    return qv_rule_form::print_response_text(proc, "(first taking [the noun] off)[command clarification break]");
}
int32_t qv_ifn_call_U1597(qv_process* proc) { return qv_rule_form::issue_response(proc, 314); }
int32_t qv_ifn_call_U1598(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The second noun] [don't] seem interested.");
}
int32_t qv_ifn_call_U1601(qv_process* proc) { return qv_rule_form::issue_response(proc, 315); }
int32_t qv_ifn_call_U1602(qv_process* proc) {
    // This capacity refusal names the second noun, the person who would receive the thing.
    return qv_rule_form::print_response_text(proc, "[The second noun] [are] carrying too many things already.");
}
int32_t qv_ifn_call_U1605(qv_process* proc) { return qv_rule_form::issue_response(proc, 316); }
int32_t qv_ifn_call_U1606(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [give] [the noun] to [the second noun].");
}
int32_t qv_ifn_call_U1607(qv_process* proc) { return qv_rule_form::issue_response(proc, 317); }
int32_t qv_ifn_call_U1608(qv_process* proc) {
    // [us] is the object form for the player, for when another actor gives something to the
    // player.
    return qv_rule_form::print_response_text(proc, "[The actor] [give] [the noun] to [us].");
}
int32_t qv_ifn_call_U1609(qv_process* proc) { return qv_rule_form::issue_response(proc, 318); }
int32_t qv_ifn_call_U1610(qv_process* proc) {
    // This giving form names both the giver and the second noun, for gifts where the player is
    // neither.
    return qv_rule_form::print_response_text(proc, "[The actor] [give] [the noun] to [the second noun].");
}
// text: call_U1613, as that of response 310
int32_t qv_ifn_call_U1612(qv_process* proc) { return qv_rule_form::issue_response(proc, 319); }
int32_t qv_ifn_call_U1616(qv_process* proc) { return qv_rule_form::issue_response(proc, 320); }
int32_t qv_ifn_call_U1617(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The second noun] [are] unimpressed.");
}
int32_t qv_ifn_call_U1619(qv_process* proc) { return qv_rule_form::issue_response(proc, 321); }
int32_t qv_ifn_call_U1620(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "That [seem] unnecessary.");
}
// text: call_U1623, as that of response 313
int32_t qv_ifn_call_U1622(qv_process* proc) { return qv_rule_form::issue_response(proc, 322); }
int32_t qv_ifn_call_U1625(qv_process* proc) { return qv_rule_form::issue_response(proc, 323); }
// The text has no brackets at all, so it prints exactly as written.
int32_t qv_ifn_call_U1626(qv_process* proc) { return qv_rule_form::print_response_text(proc, "Futile."); }
int32_t qv_ifn_call_U1628(qv_process* proc) { return qv_rule_form::issue_response(proc, 324); }
int32_t qv_ifn_call_U1629(qv_process* proc) {
    // This tense choice runs the other way from the locked texts: a past-tense story prints came
    // and any other tense prints comes.
    return qv_rule_form::print_response_text(proc,
                                             "[We] [lack] the nerve when it [if story tense is the "
                                             "past\ntense]came[otherwise]comes[end if] to the crucial moment.");
}
int32_t qv_ifn_call_U1631(qv_process* proc) { return qv_rule_form::issue_response(proc, 325); }
int32_t qv_ifn_call_U1632(qv_process* proc) {
    // [aren't] here agrees with the plain word Violence, not with a bracketed noun.
    return qv_rule_form::print_response_text(proc, "Violence [aren't] the answer to this one.");
}
int32_t qv_ifn_call_U1634(qv_process* proc) { return qv_rule_form::issue_response(proc, 326); }
int32_t qv_ifn_call_U1635(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [don't] get much from that.");
}
int32_t qv_ifn_call_U1637(qv_process* proc) { return qv_rule_form::issue_response(proc, 327); }
int32_t qv_ifn_call_U1638(qv_process* proc) {
    // Compare response 336 below: here only [might not] is bracketed, while there [might not like]
    // is bracketed as a whole.
    return qv_rule_form::print_response_text(proc, "[The noun] [might not] like that.");
}
int32_t qv_ifn_call_U1640(qv_process* proc) { return qv_rule_form::issue_response(proc, 328); }
int32_t qv_ifn_call_U1641(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[There] [are] no reply.");
}
int32_t qv_ifn_call_U1643(qv_process* proc) { return qv_rule_form::issue_response(proc, 329); }
int32_t qv_ifn_call_U1644(qv_process* proc) {
    // [ourselves] is the reflexive form that goes with [We] and [talk].
    return qv_rule_form::print_response_text(proc, "[We] [talk] to [ourselves] a while.");
}
int32_t qv_ifn_call_U1646(qv_process* proc) { return qv_rule_form::issue_response(proc, 330); }
int32_t qv_ifn_call_U1647(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "This [provoke] no reaction.");
}
// text: call_U1650, as that of response 328
int32_t qv_ifn_call_U1649(qv_process* proc) { return qv_rule_form::issue_response(proc, 331); }
int32_t qv_ifn_call_U1654(qv_process* proc) { return qv_rule_form::issue_response(proc, 332); }
// [pass] is a verb bracket, so even this two-word line takes its form from the brackets.
int32_t qv_ifn_call_U1655(qv_process* proc) { return qv_rule_form::print_response_text(proc, "Time [pass]."); }
int32_t qv_ifn_call_U1656(qv_process* proc) { return qv_rule_form::issue_response(proc, 333); }
// This is the other-actor form that pairs with "Time [pass]." above.
int32_t qv_ifn_call_U1657(qv_process* proc) { return qv_rule_form::print_response_text(proc, "[The actor] [wait]."); }
int32_t qv_ifn_call_U1659(qv_process* proc) { return qv_rule_form::issue_response(proc, 334); }
int32_t qv_ifn_call_U1660(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [achieve] nothing by this.");
}
int32_t qv_ifn_call_U1661(qv_process* proc) { return qv_rule_form::issue_response(proc, 335); }
int32_t qv_ifn_call_U1662(qv_process* proc) {
    // [themselves] is the reflexive for the actor, so it agrees with whoever [The actor] turns out
    // to be.
    return qv_rule_form::print_response_text(proc, "[The actor] [touch] [themselves].");
}
int32_t qv_ifn_call_U1664(qv_process* proc) { return qv_rule_form::issue_response(proc, 336); }
int32_t qv_ifn_call_U1665(qv_process* proc) {
    // More responses reuse this text than any other here: 346, 350, 355, 363 and 384 all point
    // back to response 336.
    return qv_rule_form::print_response_text(proc, "[The noun] [might not like] that.");
}
int32_t qv_ifn_call_U1666(qv_process* proc) { return qv_rule_form::issue_response(proc, 337); }
int32_t qv_ifn_call_U1667(qv_process* proc) {
    // [us] marks the player as the one being touched by another actor.
    return qv_rule_form::print_response_text(proc, "[The actor] [touch] [us].");
}
int32_t qv_ifn_call_U1668(qv_process* proc) { return qv_rule_form::issue_response(proc, 338); }
int32_t qv_ifn_call_U1669(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The actor] [touch] [the noun].");
}
int32_t qv_ifn_call_U1671(qv_process* proc) { return qv_rule_form::issue_response(proc, 339); }
int32_t qv_ifn_call_U1672(qv_process* proc) {
    // The first-person feeling text; response 340 reuses the text of 338 instead of having its
    // own.
    return qv_rule_form::print_response_text(proc, "[We] [feel] nothing unexpected.");
}
// text: call_U1674, as that of response 338
int32_t qv_ifn_call_U1673(qv_process* proc) { return qv_rule_form::issue_response(proc, 340); }
int32_t qv_ifn_call_U1676(qv_process* proc) { return qv_rule_form::issue_response(proc, 341); }
int32_t qv_ifn_call_U1677(qv_process* proc) {
    // The text opens with But, as a reply to an attempt made with something the actor is not
    // holding.
    return qv_rule_form::print_response_text(proc, "But [we] [aren't] holding [regarding the noun][those].");
}
int32_t qv_ifn_call_U1679(qv_process* proc) { return qv_rule_form::issue_response(proc, 342); }
int32_t qv_ifn_call_U1680(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [wave] [the noun].");
}
int32_t qv_ifn_call_U1681(qv_process* proc) { return qv_rule_form::issue_response(proc, 343); }
int32_t qv_ifn_call_U1682(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The actor] [wave] [the noun].");
}
int32_t qv_ifn_call_U1684(qv_process* proc) { return qv_rule_form::issue_response(proc, 344); }
int32_t qv_ifn_call_U1685(qv_process* proc) {
    // This is the fixed-in-place refusal; response 353 reuses it.
    return qv_rule_form::print_response_text(proc, "[regarding the noun][They] [are] fixed in place.");
}
int32_t qv_ifn_call_U1687(qv_process* proc) { return qv_rule_form::issue_response(proc, 345); }
// Responses 349 and 354 reuse this text.
int32_t qv_ifn_call_U1688(qv_process* proc) { return qv_rule_form::print_response_text(proc, "[We] [are] unable to."); }
// text: call_U1691, as that of response 336
int32_t qv_ifn_call_U1690(qv_process* proc) { return qv_rule_form::issue_response(proc, 346); }
int32_t qv_ifn_call_U1693(qv_process* proc) { return qv_rule_form::issue_response(proc, 347); }
int32_t qv_ifn_call_U1694(qv_process* proc) {
    // Responses 351 and 356 reuse this text.
    return qv_rule_form::print_response_text(proc, "Nothing obvious [happen].");
}
int32_t qv_ifn_call_U1695(qv_process* proc) { return qv_rule_form::issue_response(proc, 348); }
int32_t qv_ifn_call_U1696(qv_process* proc) {
    // This is the other-actor pulling report; the pushing and turning reports below have the same
    // shape.
    return qv_rule_form::print_response_text(proc, "[The actor] [pull] [the noun].");
}
// text: call_U1700, as that of response 345
int32_t qv_ifn_call_U1699(qv_process* proc) { return qv_rule_form::issue_response(proc, 349); }
// text: call_U1703, as that of response 336
int32_t qv_ifn_call_U1702(qv_process* proc) { return qv_rule_form::issue_response(proc, 350); }
// text: call_U1706, as that of response 347
int32_t qv_ifn_call_U1705(qv_process* proc) { return qv_rule_form::issue_response(proc, 351); }
// Just before this, responses 349, 350 and 351 reuse the texts of 345, 336 and 347, and 353 to 356
// repeat that pattern after it, so these groups read the same as the 344 to 347 group.
int32_t qv_ifn_call_U1707(qv_process* proc) { return qv_rule_form::issue_response(proc, 352); }
int32_t qv_ifn_call_U1708(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The actor] [push] [the noun].");
}
// text: call_U1711, as that of response 344
int32_t qv_ifn_call_U1710(qv_process* proc) { return qv_rule_form::issue_response(proc, 353); }
// text: call_U1714, as that of response 345
int32_t qv_ifn_call_U1713(qv_process* proc) { return qv_rule_form::issue_response(proc, 354); }
// text: call_U1717, as that of response 336
int32_t qv_ifn_call_U1716(qv_process* proc) { return qv_rule_form::issue_response(proc, 355); }
// text: call_U1720, as that of response 347
int32_t qv_ifn_call_U1719(qv_process* proc) { return qv_rule_form::issue_response(proc, 356); }
int32_t qv_ifn_call_U1721(qv_process* proc) { return qv_rule_form::issue_response(proc, 357); }
int32_t qv_ifn_call_U1722(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The actor] [turn] [the noun].");
}
int32_t qv_ifn_call_U1724(qv_process* proc) { return qv_rule_form::issue_response(proc, 358); }
int32_t qv_ifn_call_U1725(qv_process* proc) {
    // This is the refusal for pushing between places; response 362 reuses it.
    return qv_rule_form::print_response_text(proc, "[The noun] [cannot] be pushed from place to place.");
}
int32_t qv_ifn_call_U1727(qv_process* proc) { return qv_rule_form::issue_response(proc, 359); }
int32_t qv_ifn_call_U1728(qv_process* proc) {
    // [regarding the noun] governs the pronoun here, so [They] and [aren't] agree with the noun.
    return qv_rule_form::print_response_text(proc, "[regarding the noun][They] [aren't] a direction.");
}
int32_t qv_ifn_call_U1730(qv_process* proc) { return qv_rule_form::issue_response(proc, 360); }
int32_t qv_ifn_call_U1731(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The noun] [cannot] be pushed up or down.");
}
int32_t qv_ifn_call_U1733(qv_process* proc) { return qv_rule_form::issue_response(proc, 361); }
int32_t qv_ifn_call_U1734(qv_process* proc) {
    // The last of the four push-to refusals.
    return qv_rule_form::print_response_text(proc, "[The noun] [cannot] be pushed from here.");
}
// text: call_U1738, as that of response 358
int32_t qv_ifn_call_U1737(qv_process* proc) { return qv_rule_form::issue_response(proc, 362); }
// text: call_U1741, as that of response 336
int32_t qv_ifn_call_U1740(qv_process* proc) { return qv_rule_form::issue_response(proc, 363); }
// text: call_U1744, as that of response 334
int32_t qv_ifn_call_U1743(qv_process* proc) { return qv_rule_form::issue_response(proc, 364); }
int32_t qv_ifn_call_U1745(qv_process* proc) { return qv_rule_form::issue_response(proc, 365); }
int32_t qv_ifn_call_U1746(qv_process* proc) {
    // Just before this wrapper, responses 363 and 364 reuse the texts of 336 and 334.
    return qv_rule_form::print_response_text(proc, "[The actor] [squeeze] [the noun].");
}
int32_t qv_ifn_call_U1748(qv_process* proc) { return qv_rule_form::issue_response(proc, 366); }
int32_t qv_ifn_call_U1749(qv_process* proc) {
    // The text has no substitutions, so it prints as written; response 367 reuses it.
    return qv_rule_form::print_response_text(proc, "That was a rhetorical question.");
}
// text: call_U1752, as that of response 366
int32_t qv_ifn_call_U1751(qv_process* proc) { return qv_rule_form::issue_response(proc, 367); }
int32_t qv_ifn_call_U1754(qv_process* proc) { return qv_rule_form::issue_response(proc, 368); }
int32_t qv_ifn_call_U1755(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "This dangerous act [would achieve] little.");
}
int32_t qv_ifn_call_U1757(qv_process* proc) { return qv_rule_form::issue_response(proc, 369); }
int32_t qv_ifn_call_U1758(qv_process* proc) {
    // Two verb brackets, [are] and [are not], share one sentence and are expanded separately.
    return qv_rule_form::print_response_text(proc, "The dreadful truth [are], this [are not] a dream.");
}
int32_t qv_ifn_call_U1760(qv_process* proc) { return qv_rule_form::issue_response(proc, 370); }
int32_t qv_ifn_call_U1761(qv_process* proc) { return qv_rule_form::print_response_text(proc, "What a good idea."); }
int32_t qv_ifn_call_U1763(qv_process* proc) { return qv_rule_form::issue_response(proc, 371); }
int32_t qv_ifn_call_U1764(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [smell] nothing unexpected.");
}
// The sense texts come in pairs: a first-person "nothing unexpected" line, then an [The actor]
// line for others.
int32_t qv_ifn_call_U1765(qv_process* proc) { return qv_rule_form::issue_response(proc, 372); }
int32_t qv_ifn_call_U1766(qv_process* proc) { return qv_rule_form::print_response_text(proc, "[The actor] [sniff]."); }
int32_t qv_ifn_call_U1768(qv_process* proc) { return qv_rule_form::issue_response(proc, 373); }
int32_t qv_ifn_call_U1769(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [hear] nothing unexpected.");
}
int32_t qv_ifn_call_U1770(qv_process* proc) { return qv_rule_form::issue_response(proc, 374); }
int32_t qv_ifn_call_U1771(qv_process* proc) { return qv_rule_form::print_response_text(proc, "[The actor] [listen]."); }
int32_t qv_ifn_call_U1773(qv_process* proc) { return qv_rule_form::issue_response(proc, 375); }
int32_t qv_ifn_call_U1774(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [taste] nothing unexpected.");
}
int32_t qv_ifn_call_U1775(qv_process* proc) { return qv_rule_form::issue_response(proc, 376); }
int32_t qv_ifn_call_U1776(qv_process* proc) {
    // Unlike the smelling and listening forms for other actors, the tasting form names the noun.
    return qv_rule_form::print_response_text(proc, "[The actor] [taste] [the noun].");
}
int32_t qv_ifn_call_U1778(qv_process* proc) { return qv_rule_form::issue_response(proc, 377); }
int32_t qv_ifn_call_U1779(qv_process* proc) {
    // [them] is the object pronoun chosen through the regarding marker, placed after the word
    // Cutting.
    return qv_rule_form::print_response_text(proc, "Cutting [regarding the noun][them] up [would achieve] little.");
}
int32_t qv_ifn_call_U1781(qv_process* proc) { return qv_rule_form::issue_response(proc, 378); }
int32_t qv_ifn_call_U1782(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [jump] on the spot.");
}
int32_t qv_ifn_call_U1783(qv_process* proc) { return qv_rule_form::issue_response(proc, 379); }
int32_t qv_ifn_call_U1784(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The actor] [jump] on the spot.");
}
int32_t qv_ifn_call_U1786(qv_process* proc) { return qv_rule_form::issue_response(proc, 380); }
int32_t qv_ifn_call_U1787(qv_process* proc) {
    // This is close to response 334's text, but it has [would achieve] in place of [achieve].
    return qv_rule_form::print_response_text(proc, "[We] [would achieve] nothing by this.");
}
int32_t qv_ifn_call_U1789(qv_process* proc) { return qv_rule_form::issue_response(proc, 381); }
int32_t qv_ifn_call_U1790(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[There's] nothing suitable to drink here.");
}
int32_t qv_ifn_call_U1792(qv_process* proc) { return qv_rule_form::issue_response(proc, 382); }
int32_t qv_ifn_call_U1793(qv_process* proc) {
    // The dialect condition picks the spelling: with the American dialect option active it prints
    // apologize, otherwise apologise.
    return qv_rule_form::print_response_text(
        proc, "Oh, don't [if American dialect option is\nactive]apologize[otherwise]apologise[end if].");
}
int32_t qv_ifn_call_U1795(qv_process* proc) { return qv_rule_form::issue_response(proc, 383); }
int32_t qv_ifn_call_U1796(qv_process* proc) {
    // Like the drinking text of response 381, this opens with [There's].
    return qv_rule_form::print_response_text(proc, "[There's] nothing sensible to swing here.");
}
// text: call_U1799, as that of response 336
int32_t qv_ifn_call_U1798(qv_process* proc) { return qv_rule_form::issue_response(proc, 384); }
// The wrapper just before this, response 384, reuses the text of 336.
int32_t qv_ifn_call_U1801(qv_process* proc) { return qv_rule_form::issue_response(proc, 385); }
int32_t qv_ifn_call_U1802(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[We] [rub] [the noun].");
}
int32_t qv_ifn_call_U1803(qv_process* proc) { return qv_rule_form::issue_response(proc, 386); }
int32_t qv_ifn_call_U1804(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "[The actor] [rub] [the noun].");
}
int32_t qv_ifn_call_U1806(qv_process* proc) { return qv_rule_form::issue_response(proc, 387); }
int32_t qv_ifn_call_U1807(qv_process* proc) {
    // The lower-case [we] follows No and a comma, so it is not at the start of the sentence.
    return qv_rule_form::print_response_text(proc, "No, [we] [can't set] [regarding the noun][those] to anything.");
}
int32_t qv_ifn_call_U1809(qv_process* proc) { return qv_rule_form::issue_response(proc, 388); }
// This is waving with no noun, unlike the waving texts of responses 342 and 343, which name one.
int32_t qv_ifn_call_U1810(qv_process* proc) { return qv_rule_form::print_response_text(proc, "[We] [wave]."); }
int32_t qv_ifn_call_U1811(qv_process* proc) { return qv_rule_form::issue_response(proc, 389); }
int32_t qv_ifn_call_U1812(qv_process* proc) { return qv_rule_form::print_response_text(proc, "[The actor] [wave]."); }
int32_t qv_ifn_call_U1814(qv_process* proc) { return qv_rule_form::issue_response(proc, 390); }
int32_t qv_ifn_call_U1815(qv_process* proc) {
    // [are] agrees with the plain subject Nothing.
    return qv_rule_form::print_response_text(proc, "Nothing [are] on sale.");
}
int32_t qv_ifn_call_U1817(qv_process* proc) { return qv_rule_form::issue_response(proc, 391); }
int32_t qv_ifn_call_U1818(qv_process* proc) {
    return qv_rule_form::print_response_text(proc, "Little [are] to be achieved by that.");
}
int32_t qv_ifn_call_U1820(qv_process* proc) { return qv_rule_form::issue_response(proc, 392); }
int32_t qv_ifn_call_U1821(qv_process* proc) {
    // Response 392 is the last in this file; its text needs no noun.
    return qv_rule_form::print_response_text(proc, "[We] [aren't] feeling especially drowsy.");
}
