#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include "audio/SimpleAudioEngine.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

class AudioTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const std::string res = tempDir() + "res/";
        ::mkdir(res.c_str(), 0755);
        ::mkdir((res + "mp3").c_str(), 0755);
        // The content is not real audio; these tests need the names to exist. Each temporary
        // stream closes at the end of its statement, so the files are complete before the root is
        // set.
        for (const char* name : {"mp3/music.mp3", "mp3/other.mp3", "mp3/click.mp3", "mp3/win.mp3"})
            std::ofstream(res + name) << "sound";
        // From here on, names such as "mp3/music.mp3" are looked up below this folder.
        FileUtils::getInstance()->setResourceRoot(res);
    }
    SimpleAudioEngine* audio() { return SimpleAudioEngine::getInstance(); }
    // Reduces the records to their operation names, in call order, for comparing a whole sequence
    // at once.
    std::vector<std::string> ops() const {
        std::vector<std::string> out;
        for (const auto& r : SimpleAudioEngine::getInstance()->getRecords()) out.push_back(r.op);
        return out;
    }
};

TEST_F(AudioTest, MusicPlaysAfterPlayOrResumeUntilPauseOrStop) {
    auto* a = audio();
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    EXPECT_FALSE(a->willPlayBackgroundMusic());
    a->playBackgroundMusic("mp3/music.mp3", true);
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    a->pauseBackgroundMusic();
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    a->resumeBackgroundMusic();
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    // Rewinding leaves playing music playing.
    a->rewindBackgroundMusic();
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    a->stopBackgroundMusic(false);
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    EXPECT_TRUE(a->willPlayBackgroundMusic());  // data kept
    a->resumeBackgroundMusic();                 // nothing paused: stays stopped
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    // The loop argument is left out and counts as false, which the second play record confirms
    // below.
    a->playBackgroundMusic("mp3/other.mp3");
    EXPECT_EQ(a->getCurrentMusic(), "mp3/other.mp3");
    // Stopping with true releases the music, so unlike after the stop with false above, there is
    // nothing left that could play.
    a->stopBackgroundMusic(true);
    EXPECT_FALSE(a->willPlayBackgroundMusic());

    const auto plays = a->recordsOf("playBackgroundMusic");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].file, "mp3/music.mp3");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FALSE(plays[1].loop);
    EXPECT_FALSE(plays[0].missing);
    const auto stops = a->recordsOf("stopBackgroundMusic");
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_FALSE(stops[0].release);
    EXPECT_TRUE(stops[1].release);
}

TEST_F(AudioTest, MissingFilesAreRecordedAsMissingAndSilent) {
    auto* a = audio();
    a->playBackgroundMusic("mp3/music.mp3", true);
    // Asking for a missing file still replaces the music that was playing, so the result is
    // silence and not the old track.
    a->playBackgroundMusic("mp3/none.mp3", true);
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    // A missing effect uses up an id although it never becomes active.
    unsigned id = a->playEffect("mp3/none.mp3", false, 1, 0, 1);
    EXPECT_EQ(id, 1u);
    EXPECT_FALSE(a->isEffectActive(id));
    a->preloadEffect("mp3/none.mp3");
    a->preloadBackgroundMusic("mp3/none.mp3");
    EXPECT_FALSE(a->willPlayBackgroundMusic());
    const auto& r = a->getRecords();
    // Seven records, because the music queries count: play, play, is-playing query, effect, two
    // preloads, will-play query. isEffectActive adds none, which puts the effect at index 3.
    ASSERT_EQ(r.size(), 7u);
    EXPECT_FALSE(r[0].missing);
    EXPECT_TRUE(r[1].missing);
    EXPECT_TRUE(r[3].missing);
    EXPECT_EQ(r[3].id, 1u);
    EXPECT_TRUE(r[4].missing);
    EXPECT_TRUE(r[5].missing);
}

TEST_F(AudioTest, EffectIdsCountUpAndEffectOperationsFollowThem) {
    auto* a = audio();
    unsigned click = a->playEffect("mp3/click.mp3", false, 1, 0, 1);
    unsigned win = a->playEffect("mp3/win.mp3", true, 1.5f, -0.5f, 0.8f);
    unsigned again = a->playEffect("mp3/click.mp3");
    EXPECT_EQ(click, 1u);
    EXPECT_EQ(win, 2u);
    EXPECT_EQ(again, 3u);
    a->pauseEffect(win);
    EXPECT_TRUE(a->isEffectPaused(win));
    EXPECT_FALSE(a->isEffectPaused(click));
    a->resumeEffect(win);
    EXPECT_FALSE(a->isEffectPaused(win));
    a->pauseAllEffects();
    EXPECT_TRUE(a->isEffectPaused(click) && a->isEffectPaused(win) && a->isEffectPaused(again));
    a->resumeAllEffects();
    EXPECT_FALSE(a->isEffectPaused(again));
    a->stopEffect(click);
    EXPECT_FALSE(a->isEffectActive(click));
    EXPECT_EQ(a->activeEffectCount(), 2u);
    // Unloading a file stops the effects playing from it: "again" uses click.mp3 and ends here,
    // while "win" plays on.
    a->unloadEffect("mp3/click.mp3");
    EXPECT_FALSE(a->isEffectActive(again));
    a->stopAllEffects();
    EXPECT_EQ(a->activeEffectCount(), 0u);

    // The pause and active checks made in between leave no trace in this list.
    EXPECT_EQ(ops(), (std::vector<std::string>{"playEffect", "playEffect", "playEffect", "pauseEffect", "resumeEffect",
                                               "pauseAllEffects", "resumeAllEffects", "stopEffect", "unloadEffect",
                                               "stopAllEffects"}));
    const auto& r = a->getRecords();
    ASSERT_GE(r.size(), 8u);
    EXPECT_EQ(r[1].file, "mp3/win.mp3");
    EXPECT_TRUE(r[1].loop);
    EXPECT_FLOAT_EQ(r[1].pitch, 1.5f);
    EXPECT_FLOAT_EQ(r[1].pan, -0.5f);
    EXPECT_FLOAT_EQ(r[1].gain, 0.8f);
    EXPECT_EQ(r[3].id, win);
    // pauseEffect was given just an id, yet its record names the file that the id belongs to.
    EXPECT_EQ(r[3].file, "mp3/win.mp3");
    EXPECT_EQ(r[7].id, click);
}

TEST_F(AudioTest, VolumesAreKeptWithinRangeAndRecorded) {
    struct Case {
        float set, expect;
    };
    // Music takes the value as given and effects take half of it: 2 is cut to 1 for music and
    // gives exactly 1 for effects, and -1 becomes 0 for both.
    const Case cases[] = {{0.5f, 0.5f}, {2.f, 1.f}, {-1.f, 0.f}, {0.f, 0.f}, {1.f, 1.f}};
    auto* a = audio();
    for (const auto& c : cases) {
        a->setBackgroundMusicVolume(c.set);
        a->setEffectsVolume(c.set * 0.5f);
        EXPECT_FLOAT_EQ(a->getBackgroundMusicVolume(), c.expect);
        EXPECT_FLOAT_EQ(a->getEffectsVolume(), std::min(1.f, std::max(0.f, c.set * 0.5f)));
        // The two getters above added a record each, so the effects setter is third from the end.
        const AudioRecord& setEffects = a->getRecords()[a->getRecords().size() - 3];
        EXPECT_EQ(setEffects.op, "setEffectsVolume");
        // The record keeps the value asked for, such as -0.5, while the volume in force is held
        // between 0 and 1.
        EXPECT_FLOAT_EQ(setEffects.value, c.set * 0.5f);
        EXPECT_FLOAT_EQ(setEffects.musicVolume, c.expect);
    }
}

TEST_F(AudioTest, EndStopsEverythingAndIsRecorded) {
    auto* a = audio();
    a->setBackgroundMusicVolume(0.3f);
    a->playBackgroundMusic("mp3/music.mp3", true);
    a->playEffect("mp3/win.mp3", true);
    // Empties the history but not the playing state or the id counter, so the next effect still
    // gets 2.
    a->clearRecord();
    a->end();
    // Compared before the music queries below, which would add records of their own.
    EXPECT_EQ(ops(), (std::vector<std::string>{"end"}));
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    EXPECT_FALSE(a->willPlayBackgroundMusic());
    EXPECT_EQ(a->activeEffectCount(), 0u);
    EXPECT_FLOAT_EQ(a->getBackgroundMusicVolume(), 0.3f);
    EXPECT_EQ(a->playEffect("mp3/click.mp3"), 2u);  // ids keep counting
}

}  // namespace
