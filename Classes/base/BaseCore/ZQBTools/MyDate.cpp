/*
 * Computes a month grid, the days left in the month and the distance between two dates. The
 * constructor and Reset store the date, then call Set for the derived fields. Subtraction relies
 * on the daysLeft that Set computed, so assigning year, month or day directly leaves it out of
 * step.
 */
#include "BaseCore/ZQBTools/MyDate.h"
#include <cstring>

MyDate::MyDate(int y, int m, int d) : year(y), month(m), day(d) { Set(); }

void MyDate::clear() { memset(grid, 0, sizeof grid); }

void MyDate::Reset(int y, int m, int d) {
    clear();
    year = y;
    month = m;
    day = d;
    Set();
}

bool MyDate::isR(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int MyDate::monthLength(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && isR(y) ? 29 : kDays[m - 1];
}

void MyDate::Set() {
    if (month < 1 || month > 12) {
        clear();
        daysInMonth = daysLeft = 0;
        return;
    }
    // 1 January 1900 was a Monday.
    int weekday = 1;
    // A common year moves the weekday on by 365 % 7 = 1, a leap year by 2.
    for (int y = 1901; y <= year; ++y) weekday = (weekday + (isR(y - 1) ? 2 : 1)) % 7;
    for (int m = 1; m < month; ++m) weekday = (weekday + monthLength(year, m) % 7) % 7;
    daysInMonth = monthLength(year, month);
    clear();
    for (int d = 1; d <= daysInMonth && weekday + d - 1 < kGridCells; ++d) grid[weekday + d - 1] = d;
    daysLeft = daysInMonth - day;
}

int MyDate::operator-(const MyDate& b) const {
    if (b.year > year) return -1;
    if (b.year == year && b.month > month) return -2;
    if (b.year == year && b.month == month && b.day > day) return -3;
    if (b.year == year && b.month == month) return day - b.day;
    // From 30 January to 2 March 2024: 1 day left, 29 for February, plus 2, gives 32.
    int days = b.daysLeft;
    if (b.year == year) {
        for (int m = b.month + 1; m < month; ++m) days += monthLength(year, m);
        return days + day;
    }
    for (int m = b.month + 1; m <= 12; ++m) days += monthLength(b.year, m);
    for (int y = b.year + 1; y < year; ++y) days += isR(y) ? 366 : 365;
    for (int m = 1; m < month; ++m) days += monthLength(year, m);
    return days + day;
}
