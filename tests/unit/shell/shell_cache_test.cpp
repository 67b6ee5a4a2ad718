#include <gtest/gtest.h>
#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/SpriteFrameCache.h"
#include "Control/ZQCacheManager.h"
#include "support/EngineFixture.h"

namespace {

class ShellCache : public test::EngineFixture {};

TEST_F(ShellCache, ForwardsToTheEngineCaches) {
    ZQCacheManager* cache = eng::createAutoreleased<ZQCacheManager>();
    eng::Animation* animation = eng::Animation::create();
    cache->addAnimation(animation, "walk");
    EXPECT_EQ(cache->getAnimation("walk"), animation);
    EXPECT_EQ(eng::AnimationCache::getInstance()->getAnimation("walk"), animation);
    cache->removeAnimation("walk");
    EXPECT_EQ(cache->getAnimation("walk"), nullptr);
    cache->addAnimation(animation, "run");
    cache->removeAllUnusedCache();
    EXPECT_EQ(cache->getAnimation("run"), nullptr);  // the animation cache was destroyed
    EXPECT_EQ(cache->getSpriteFrameByName("none.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("none.png"), nullptr);
    cache->purgeAllCache();
}

}  // namespace
