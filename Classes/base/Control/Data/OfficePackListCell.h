#pragma once
#include <string>

// One office gift pack: its state, price, name, ladder step and description.
struct OfficePackListCell {
    int status = 0;  // 0 not for sale now, 1 for sale, 2 bought
    int price = 0;   // yuan
    std::string name;
    int officeGrade = 0;  // the ladder step, 1 to 18
    std::string desc;
};
