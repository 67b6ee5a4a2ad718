#pragma once
#include <string>

// One privilege of a ladder step. The current window's reply fills all nine fields; the classic
// window's reply fills `pageValue1` (the step's grade), `pageText`, `name` (the privilege text) and
// `pageValue2` (its half-grade flag) and leaves the rest at their defaults.
struct TeQuanInfoListCell {
    int pageValue1 = 0;    // the classic window's privilege page calls this `grade`
    std::string pageText;  // the classic window's privilege page calls this `title`
    std::string name;      // the classic window's privilege page calls this `desc`
    int pageValue2 = 0;    // the classic window's privilege page calls this `halfGrade`
    int rowKind = 0;      // 1 a picture, 2 a week bag, 3 an unlock mark
    int pictureKind = 0;  // 1 head picture, 2 show picture, 3 item picture, 4 item picture with "c"
    std::string picture;
    int rowValue = 0;
    int itemId = 0;
};
