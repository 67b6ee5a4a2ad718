#pragma once
// The card table as the eye reads it: which pictures show, by their names, below a node of the
// tree. A picture shows when its sprite and every node above it are visible and it is not faded
// out; a card shows its face when its face picture shows and its back does not.
#include <string>
#include <vector>
#include "2d/Node.h"

namespace tabledrawn {

// Card pictures as a card draws them.
constexpr const char* kCardFace = "GameScenePokerFace.png";
constexpr const char* kCardBack = "GameScenePokerBack.png";
// The landlord's corner mark on a card face.
constexpr const char* kLordCorner = "GameSceneLandLord.png";

// The node and every node above it are visible, and the node is not faded out.
bool shows(const eng::Node* node);
// The names of the pictures that show at or below `node`; the subtrees of `skip` (another seat
// inside a seat) are left out.
std::vector<std::string> shownPictures(const eng::Node* node, const std::vector<const eng::Node*>& skip = {});
// How many pictures of that name show at or below `node`.
int countShown(const eng::Node* node, const std::string& picture, const std::vector<const eng::Node*>& skip = {});
// A picture that shows, and where its centre lies on the screen.
struct Shown {
    std::string picture;
    eng::Vec2 at;
    const eng::Node* node;
};
std::vector<Shown> shownSprites(const eng::Node* node);
// Whether `node` shows a card face (its face picture shows, its back picture does not).
bool showsFace(const eng::Node* card);

}  // namespace tabledrawn
