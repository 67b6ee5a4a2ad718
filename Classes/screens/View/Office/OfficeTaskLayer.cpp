#include "View/Office/OfficeTaskLayer.h"
#include "BaseCore/WindowLookup.h"
#include "View/GameScene/GameBasicScene.h"

void OfficeTaskLayer::showGameAward() {
    if (GameBasicScene* table = runningAs<GameBasicScene>()) table->showAwardEffect();
}
