/*
 * Builds a portrait as a parent and child pair; getContentSize() leaves the scale out, so the head
 * is placed in the frame's unscaled coordinates and then shrinks and moves with it.
 */
#include "View/Rank/BoardRowKit.h"
#include "2d/Sprite.h"
#include "BaseCore/UiBuild.h"
#include "Control/Data/ProfileRules.h"
#include "Control/Data/UserData.h"

using namespace UiBuild;

namespace BoardRowKit {

eng::Sprite* headInFrame(int frameId, int headNumber, float scale, int headZ) {
    eng::Sprite* headFrame = picture(UserData::getHeadFramePic(frameId));
    headFrame->setScale(scale);
    eng::Sprite* head = picture(ProfileRules::headPicture(headNumber));
    head->setPosition(headFrame->getContentSize().width * 0.5f, headFrame->getContentSize().height * 0.57f);
    headFrame->addChild(head, headZ);
    return headFrame;
}

}  // namespace BoardRowKit
