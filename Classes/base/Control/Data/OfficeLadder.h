#pragma once
#include <string>

// The official-rank ladder: a grade 0 to 9 and a half-grade flag (nonzero: the lower half, 从;
// zero: the upper half, 正) make 19 steps, from the commoner at step 0 through 从九品 (1) and
// 正九品 (2) up to 正一品 (18). The names come from the text table, section "OfficeLayer".
namespace OfficeLadder {

constexpr int kSteps = 19;

// The step of a grade: 2·grade − 1 for the lower half, 2·grade for the upper; 0 for grade 0 and
// for a grade outside 1 to 9.
int stepOf(int grade, int lowerHalf);
// The grade and flag of a step (1 for the lower half); step 0, or one outside the ladder, gives 0, 0.
int gradeOfStep(int step);
int halfOfStep(int step);
// The name of a grade: flag 0 key "office_grade_txt" + k, otherwise "office_grade_ctxt" + k, with
// k = 0 for grade 0 and 10 − grade for 1 to 9; empty for any other grade.
std::string gradeName(int grade, int flag);
// The short name of a grade ("%d品" with 10 − grade, grade 0 the name of its upper half); empty
// outside 0 to 9.
std::string rankName(int grade);
// The name of a step: the commoner "平民" for step 0, empty outside the ladder.
std::string stepName(int step);
// The name of the step after the named one; empty after the top step or for a name off the ladder.
std::string nextName(const std::string& name);

}  // namespace OfficeLadder
