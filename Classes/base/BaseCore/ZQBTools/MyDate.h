#pragma once

// A calendar date with its month grid: weeks beginning on Sunday, cell w + d - 1 holding day d
// where w is the weekday of the 1st (0 Sunday to 6 Saturday); every other cell holds 0.
class MyDate {
public:
    static constexpr int kGridCells = 40;

    MyDate() = default;
    MyDate(int year, int month, int day);
    virtual ~MyDate() = default;

    void clear();
    void Reset(int year, int month, int day);
    // Leap year of the Gregorian calendar.
    static bool isR(int year);

    // Days from b to a when b is not later than a; when b is later: -1 for a later year, -2 for
    // the same year and a later month, -3 for the same month and a later day.
    int operator-(const MyDate& b) const;

    int year = 0;
    int month = 0;
    int day = 0;
    int daysInMonth = 0;
    int daysLeft = 0;
    int grid[kGridCells] = {};

private:
    void Set();
    static int monthLength(int year, int month);
};
