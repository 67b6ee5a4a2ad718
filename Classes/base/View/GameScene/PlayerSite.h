#pragma once

// A seat as seen from the own player. Seats are counted round the table (the next seat, the three
// seats in a loop) and codes above 2 or below 0 stand for no seat, so the type stays an integer
// with the three seats named.
using PlayerSite = int;
enum : PlayerSite { kSiteSelf = 0, kSiteRight = 1, kSiteLeft = 2 };
