#pragma once
#include <string>

// Pictures the office windows name by a server text: a plain name only (letters, digits, '_',
// '-'), else the fallback; a missing file or sheet frame also takes the fallback.
namespace OfficePictures {

// The file of the pattern ("res/Images/character/item/%s.png") with the name, or the fallback
// (which may be empty: no fallback, the named file is taken as it is).
std::string named(const std::string& name, const char* pattern, const char* fallback);
// A sheet frame named from a server number: the name when the frame is loaded, else one log line
// and the fallback.
std::string sheetFrame(const std::string& name, const char* fallback);

// A head frame by its number.
std::string headFrame(int id);

}  // namespace OfficePictures
