/*
 * Reads a node tree depth first and reports the sprites that have a picture name and can be seen.
 * The two collectors look at visibility from the start node downwards only, so the public
 * functions first ask shows(), which climbs the parents; a null, hidden or fully faded start node
 * gives an empty list. Counting and the face test work on the list of names.
 */
#include "support/TableDrawn.h"
#include <algorithm>
#include "2d/Sprite.h"

namespace tabledrawn {

namespace {

// A node's displayed opacity already holds what its parents pass on to it.
bool opaque(const eng::Node* node) { return node->getDisplayedOpacity() > 0; }

void collect(const eng::Node* node, const std::vector<const eng::Node*>& skip, std::vector<std::string>& out) {
    if (!node || !node->isVisible()) return;
    // Returning here drops the whole subtree, not just the node.
    if (std::find(skip.begin(), skip.end(), node) != skip.end()) return;
    // A faded or unnamed sprite is left out, but its children are still looked at.
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(node))
        if (!sprite->getPictureName().empty() && opaque(sprite)) out.push_back(sprite->getPictureName());
    for (const eng::Node* child : node->getChildren()) collect(child, skip, out);
}

void collectAt(const eng::Node* node, std::vector<Shown>& out) {
    if (!node || !node->isVisible()) return;
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(node))
        if (!sprite->getPictureName().empty() && opaque(sprite)) {
            const eng::Size& size = sprite->getContentSize();
            out.push_back({sprite->getPictureName(), sprite->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)), node});
        }
    for (const eng::Node* child : node->getChildren()) collectAt(child, out);
}

}  // namespace

std::vector<Shown> shownSprites(const eng::Node* node) {
    std::vector<Shown> out;
    if (shows(node)) collectAt(node, out);
    return out;
}

bool shows(const eng::Node* node) {
    if (!node || !opaque(node)) return false;
    for (const eng::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

std::vector<std::string> shownPictures(const eng::Node* node, const std::vector<const eng::Node*>& skip) {
    std::vector<std::string> out;
    if (shows(node)) collect(node, skip, out);
    return out;
}

int countShown(const eng::Node* node, const std::string& picture, const std::vector<const eng::Node*>& skip) {
    const std::vector<std::string> all = shownPictures(node, skip);
    return int(std::count(all.begin(), all.end(), picture));
}

bool showsFace(const eng::Node* card) {
    // A card with neither picture showing, a null one included, counts as no face.
    return countShown(card, kCardFace) > 0 && countShown(card, kCardBack) == 0;
}

}  // namespace tabledrawn
