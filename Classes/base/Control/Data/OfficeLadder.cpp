/*
 * Converts between a grade with its half flag and a single step number, and looks up the matching
 * names in the text table. Names are composed from the numeric conversions, and nextName goes the
 * other way by searching them.
 */
#include "Control/Data/OfficeLadder.h"
#include "BaseCore/ZQBTools/ZQXMLManager.h"

namespace OfficeLadder {

int stepOf(int grade, int lowerHalf) {
    if (grade < 1 || grade > 9) return 0;
    // Grade 9 gives 17 for the lower half and 18 for the upper.
    return lowerHalf != 0 ? 2 * grade - 1 : 2 * grade;
}

// Integer division folds both halves together: steps 17 and 18 both give 9.
int gradeOfStep(int step) { return step >= 1 && step < kSteps ? (step + 1) / 2 : 0; }

int halfOfStep(int step) { return step >= 1 && step < kSteps ? step % 2 : 0; }

std::string gradeName(int grade, int flag) {
    if (grade < 0 || grade > 9) return "";
    // The text keys count downwards, so grade 9 reads key 1 and grade 1 reads key 9.
    int digit = grade == 0 ? 0 : 10 - grade;
    std::string key = std::string(flag != 0 ? "office_grade_ctxt" : "office_grade_txt") + std::to_string(digit);
    return ZQXMLManager::getInstance()->getZQStringFromXML(key, "OfficeLayer");
}

std::string rankName(int grade) {
    if (grade == 0) return gradeName(0, 0);
    if (grade < 1 || grade > 9) return "";
    return ZQXMLManager::getInstance()->formatZQString("office_grade_txt", "OfficeLayer", 10 - grade);
}

std::string stepName(int step) {
    if (step < 0 || step >= kSteps) return "";
    // The commoner is the lower half of grade 0 in the table.
    if (step == 0) return gradeName(0, 1);
    return gradeName(gradeOfStep(step), halfOfStep(step));
}

std::string nextName(const std::string& name) {
    // Stops one short of the top, so the top name finds no match and falls through to the empty
    // result.
    for (int step = 0; step + 1 < kSteps; ++step)
        if (stepName(step) == name) return stepName(step + 1);
    return "";
}

}  // namespace OfficeLadder
