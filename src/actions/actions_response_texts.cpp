// The responses of the standard actions from locking to sleeping: each response's
// wrapper issues it through the response machinery, and its text routine prints its
// text (or, in source-text mode, its quoted source). Text routines that print the
// same text as an earlier one share that routine's body through the registry.
#include "actions/actions_rule_form.h"

#define QV_RESPONSE_WRAPPER(wrapper, n) \
    int32_t qv_ifn_##wrapper(qv_process* proc) { return qv_rule_form::issue_response(proc, n); }
#define QV_RESPONSE(wrapper, text, n, source) \
    QV_RESPONSE_WRAPPER(wrapper, n)           \
    int32_t qv_ifn_##text(qv_process* proc) { return qv_rule_form::print_response_text(proc, source); }

QV_RESPONSE(call_U1469, call_U1470, 272, "[regarding the noun][Those] [don't] seem to be something [we] [can] lock.")
QV_RESPONSE(call_U1472, call_U1473, 273, "[regarding the noun][They're] locked at the [if story tense is present\ntense]moment[otherwise]time[end if].")
QV_RESPONSE(call_U1475, call_U1476, 274, "First [we] [would have] to close [the noun].")
QV_RESPONSE(call_U1478, call_U1479, 275, "[regarding the second noun][Those] [don't] seem to fit the lock.")
QV_RESPONSE(call_U1482, call_U1483, 276, "[We] [lock] [the noun].")
QV_RESPONSE(call_U1484, call_U1485, 277, "[The actor] [lock] [the noun].")
QV_RESPONSE(call_U1487, call_U1488, 278, "[regarding the noun][Those] [don't] seem to be something [we] [can] unlock.")
QV_RESPONSE(call_U1490, call_U1491, 279, "[regarding the noun][They're] unlocked at the [if story tense is present\ntense]moment[otherwise]time[end if].")
QV_RESPONSE_WRAPPER(call_U1493, 280)  // text: call_U1494, as that of response 275
QV_RESPONSE(call_U1497, call_U1498, 281, "[We] [unlock] [the noun].")
QV_RESPONSE(call_U1499, call_U1500, 282, "[The actor] [unlock] [the noun].")
QV_RESPONSE(call_U1502, call_U1503, 283, "[regarding the noun][They] [aren't] something [we] [can] switch.")
QV_RESPONSE(call_U1505, call_U1506, 284, "[regarding the noun][They're] already on.")
QV_RESPONSE(call_U1509, call_U1510, 285, "[The actor] [switch] [the noun] on.")
QV_RESPONSE_WRAPPER(call_U1512, 286)  // text: call_U1513, as that of response 283
QV_RESPONSE(call_U1515, call_U1516, 287, "[regarding the noun][They're] already off.")
QV_RESPONSE(call_U1519, call_U1520, 288, "[The actor] [switch] [the noun] off.")
QV_RESPONSE(call_U1522, call_U1523, 289, "[regarding the noun][They] [aren't] something [we] [can] open.")
QV_RESPONSE(call_U1525, call_U1526, 290, "[regarding the noun][They] [seem] to be locked.")
QV_RESPONSE(call_U1528, call_U1529, 291, "[regarding the noun][They're] already open.")
QV_RESPONSE(call_U1532, call_U1533, 292, "[We] [open] [the noun], revealing ")
QV_RESPONSE(call_U1535, call_U1536, 293, "[We] [open] [the noun].")
QV_RESPONSE(call_U1537, call_U1538, 294, "[The actor] [open] [the noun].")
QV_RESPONSE(call_U1539, call_U1540, 295, "[The noun] [open].")
QV_RESPONSE(call_U1542, call_U1543, 296, "[regarding the noun][They] [aren't] something [we] [can] close.")
QV_RESPONSE(call_U1545, call_U1546, 297, "[regarding the noun][They're] already closed.")
QV_RESPONSE(call_U1549, call_U1550, 298, "[We] [close] [the noun].")
QV_RESPONSE(call_U1551, call_U1552, 299, "[The actor] [close] [the noun].")
QV_RESPONSE(call_U1553, call_U1554, 300, "[The noun] [close].")
QV_RESPONSE(call_U1556, call_U1557, 301, "[We] [can't wear] [regarding the noun][those]!")
QV_RESPONSE(call_U1559, call_U1560, 302, "[We] [aren't] holding [regarding the noun][those]!")
QV_RESPONSE(call_U1562, call_U1563, 303, "[We]['re] already wearing [regarding the noun][those]!")
QV_RESPONSE(call_U1566, call_U1567, 304, "[We] [put] on [the noun].")
QV_RESPONSE(call_U1568, call_U1569, 305, "[The actor] [put] on [the noun].")
QV_RESPONSE(call_U1572, call_U1573, 306, "[We] [aren't] wearing [the noun].")
QV_RESPONSE(call_U1576, call_U1577, 307, "[We]['re] carrying too many things already.")
QV_RESPONSE(call_U1580, call_U1581, 308, "[We] [take] off [the noun].")
QV_RESPONSE(call_U1582, call_U1583, 309, "[The actor] [take] off [the noun].")
QV_RESPONSE(call_U1585, call_U1586, 310, "[We] [aren't] holding [the noun].")
QV_RESPONSE(call_U1588, call_U1589, 311, "[We] [can't give] [the noun] to [ourselves].")
QV_RESPONSE(call_U1591, call_U1592, 312, "[The second noun] [aren't] able to receive things.")
QV_RESPONSE(call_U1594, call_U1595, 313, "(first taking [the noun] off)[command clarification break]")
QV_RESPONSE(call_U1597, call_U1598, 314, "[The second noun] [don't] seem interested.")
QV_RESPONSE(call_U1601, call_U1602, 315, "[The second noun] [are] carrying too many things already.")
QV_RESPONSE(call_U1605, call_U1606, 316, "[We] [give] [the noun] to [the second noun].")
QV_RESPONSE(call_U1607, call_U1608, 317, "[The actor] [give] [the noun] to [us].")
QV_RESPONSE(call_U1609, call_U1610, 318, "[The actor] [give] [the noun] to [the second noun].")
QV_RESPONSE_WRAPPER(call_U1612, 319)  // text: call_U1613, as that of response 310
QV_RESPONSE(call_U1616, call_U1617, 320, "[The second noun] [are] unimpressed.")
QV_RESPONSE(call_U1619, call_U1620, 321, "That [seem] unnecessary.")
QV_RESPONSE_WRAPPER(call_U1622, 322)  // text: call_U1623, as that of response 313
QV_RESPONSE(call_U1625, call_U1626, 323, "Futile.")
QV_RESPONSE(call_U1628, call_U1629, 324, "[We] [lack] the nerve when it [if story tense is the past\ntense]came[otherwise]comes[end if] to the crucial moment.")
QV_RESPONSE(call_U1631, call_U1632, 325, "Violence [aren't] the answer to this one.")
QV_RESPONSE(call_U1634, call_U1635, 326, "[We] [don't] get much from that.")
QV_RESPONSE(call_U1637, call_U1638, 327, "[The noun] [might not] like that.")
QV_RESPONSE(call_U1640, call_U1641, 328, "[There] [are] no reply.")
QV_RESPONSE(call_U1643, call_U1644, 329, "[We] [talk] to [ourselves] a while.")
QV_RESPONSE(call_U1646, call_U1647, 330, "This [provoke] no reaction.")
QV_RESPONSE_WRAPPER(call_U1649, 331)  // text: call_U1650, as that of response 328
QV_RESPONSE(call_U1654, call_U1655, 332, "Time [pass].")
QV_RESPONSE(call_U1656, call_U1657, 333, "[The actor] [wait].")
QV_RESPONSE(call_U1659, call_U1660, 334, "[We] [achieve] nothing by this.")
QV_RESPONSE(call_U1661, call_U1662, 335, "[The actor] [touch] [themselves].")
QV_RESPONSE(call_U1664, call_U1665, 336, "[The noun] [might not like] that.")
QV_RESPONSE(call_U1666, call_U1667, 337, "[The actor] [touch] [us].")
QV_RESPONSE(call_U1668, call_U1669, 338, "[The actor] [touch] [the noun].")
QV_RESPONSE(call_U1671, call_U1672, 339, "[We] [feel] nothing unexpected.")
QV_RESPONSE_WRAPPER(call_U1673, 340)  // text: call_U1674, as that of response 338
QV_RESPONSE(call_U1676, call_U1677, 341, "But [we] [aren't] holding [regarding the noun][those].")
QV_RESPONSE(call_U1679, call_U1680, 342, "[We] [wave] [the noun].")
QV_RESPONSE(call_U1681, call_U1682, 343, "[The actor] [wave] [the noun].")
QV_RESPONSE(call_U1684, call_U1685, 344, "[regarding the noun][They] [are] fixed in place.")
QV_RESPONSE(call_U1687, call_U1688, 345, "[We] [are] unable to.")
QV_RESPONSE_WRAPPER(call_U1690, 346)  // text: call_U1691, as that of response 336
QV_RESPONSE(call_U1693, call_U1694, 347, "Nothing obvious [happen].")
QV_RESPONSE(call_U1695, call_U1696, 348, "[The actor] [pull] [the noun].")
QV_RESPONSE_WRAPPER(call_U1699, 349)  // text: call_U1700, as that of response 345
QV_RESPONSE_WRAPPER(call_U1702, 350)  // text: call_U1703, as that of response 336
QV_RESPONSE_WRAPPER(call_U1705, 351)  // text: call_U1706, as that of response 347
QV_RESPONSE(call_U1707, call_U1708, 352, "[The actor] [push] [the noun].")
QV_RESPONSE_WRAPPER(call_U1710, 353)  // text: call_U1711, as that of response 344
QV_RESPONSE_WRAPPER(call_U1713, 354)  // text: call_U1714, as that of response 345
QV_RESPONSE_WRAPPER(call_U1716, 355)  // text: call_U1717, as that of response 336
QV_RESPONSE_WRAPPER(call_U1719, 356)  // text: call_U1720, as that of response 347
QV_RESPONSE(call_U1721, call_U1722, 357, "[The actor] [turn] [the noun].")
QV_RESPONSE(call_U1724, call_U1725, 358, "[The noun] [cannot] be pushed from place to place.")
QV_RESPONSE(call_U1727, call_U1728, 359, "[regarding the noun][They] [aren't] a direction.")
QV_RESPONSE(call_U1730, call_U1731, 360, "[The noun] [cannot] be pushed up or down.")
QV_RESPONSE(call_U1733, call_U1734, 361, "[The noun] [cannot] be pushed from here.")
QV_RESPONSE_WRAPPER(call_U1737, 362)  // text: call_U1738, as that of response 358
QV_RESPONSE_WRAPPER(call_U1740, 363)  // text: call_U1741, as that of response 336
QV_RESPONSE_WRAPPER(call_U1743, 364)  // text: call_U1744, as that of response 334
QV_RESPONSE(call_U1745, call_U1746, 365, "[The actor] [squeeze] [the noun].")
QV_RESPONSE(call_U1748, call_U1749, 366, "That was a rhetorical question.")
QV_RESPONSE_WRAPPER(call_U1751, 367)  // text: call_U1752, as that of response 366
QV_RESPONSE(call_U1754, call_U1755, 368, "This dangerous act [would achieve] little.")
QV_RESPONSE(call_U1757, call_U1758, 369, "The dreadful truth [are], this [are not] a dream.")
QV_RESPONSE(call_U1760, call_U1761, 370, "What a good idea.")
QV_RESPONSE(call_U1763, call_U1764, 371, "[We] [smell] nothing unexpected.")
QV_RESPONSE(call_U1765, call_U1766, 372, "[The actor] [sniff].")
QV_RESPONSE(call_U1768, call_U1769, 373, "[We] [hear] nothing unexpected.")
QV_RESPONSE(call_U1770, call_U1771, 374, "[The actor] [listen].")
QV_RESPONSE(call_U1773, call_U1774, 375, "[We] [taste] nothing unexpected.")
QV_RESPONSE(call_U1775, call_U1776, 376, "[The actor] [taste] [the noun].")
QV_RESPONSE(call_U1778, call_U1779, 377, "Cutting [regarding the noun][them] up [would achieve] little.")
QV_RESPONSE(call_U1781, call_U1782, 378, "[We] [jump] on the spot.")
QV_RESPONSE(call_U1783, call_U1784, 379, "[The actor] [jump] on the spot.")
QV_RESPONSE(call_U1786, call_U1787, 380, "[We] [would achieve] nothing by this.")
QV_RESPONSE(call_U1789, call_U1790, 381, "[There's] nothing suitable to drink here.")
QV_RESPONSE(call_U1792, call_U1793, 382, "Oh, don't [if American dialect option is\nactive]apologize[otherwise]apologise[end if].")
QV_RESPONSE(call_U1795, call_U1796, 383, "[There's] nothing sensible to swing here.")
QV_RESPONSE_WRAPPER(call_U1798, 384)  // text: call_U1799, as that of response 336
QV_RESPONSE(call_U1801, call_U1802, 385, "[We] [rub] [the noun].")
QV_RESPONSE(call_U1803, call_U1804, 386, "[The actor] [rub] [the noun].")
QV_RESPONSE(call_U1806, call_U1807, 387, "No, [we] [can't set] [regarding the noun][those] to anything.")
QV_RESPONSE(call_U1809, call_U1810, 388, "[We] [wave].")
QV_RESPONSE(call_U1811, call_U1812, 389, "[The actor] [wave].")
QV_RESPONSE(call_U1814, call_U1815, 390, "Nothing [are] on sale.")
QV_RESPONSE(call_U1817, call_U1818, 391, "Little [are] to be achieved by that.")
QV_RESPONSE(call_U1820, call_U1821, 392, "[We] [aren't] feeling especially drowsy.")
