/*
 * Checks which files and settings the two sound managers hand to the audio engine, by reading the
 * engine's record of calls. The fixture writes a small sound table into a temporary folder and
 * makes that folder the search path. GameSoundManager turns keys and hand types into paths through
 * this table, while ZQSoundManager takes finished paths and passes them on. Two stored switches
 * silence effects and music separately. The last two tests swap the fixture's table for a missing
 * one, an empty one and the shipped one.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Control/ZQCSound/GameSoundManager.h"
#include "Control/ZQCSound/ZQSoundManager.h"
#include "audio/SimpleAudioEngine.h"
#include "base/UserDefault.h"
#include "platform/FileUtils.h"
#include "support/EngineFixture.h"

namespace {

// A sound table of the test's own: every key its own file, "outPoker_one" with fifteen elements
// (odd values lists of two names), "outPoker_two" shorter than fifteen, and a mixed element.
std::string soundTable() {
    std::string t =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        "<key>buyao</key><string>buyao.mp3</string>"
        "<key>sanzhang</key><string>sanzhang.mp3</string>"
        "<key>zhadan</key><string>zhadan.mp3</string>"
        "<key>shunzi</key><string>shunzi.mp3</string>"
        "<key>liandui</key><string>liandui.mp3</string>"
        "<key>feiji</key><string>feiji.mp3</string>"
        "<key>sandaiyi</key><string>sandaiyi.mp3</string>"
        "<key>sandaier</key><string>sandaier.mp3</string>"
        "<key>sidaier</key><string>sidaier.mp3</string>"
        "<key>rocket</key><string>rocket.mp3</string>"
        "<key>backGroundMusic</key><string>game_bg.mp3</string>"
        "<key>three</key><array><string>a.mp3</string><string>b.mp3</string><string>c.mp3</string></array>"
        "<key>emptyList</key><array/>"
        "<key>outPoker_one</key><array>";
    // The element for value v sits at index v - 1. Value 3 becomes a list of one_3_a.mp3 and
    // one_3_b.mp3, value 4 the single name one_4.mp3.
    for (int v = 1; v <= 15; ++v) {
        if (v % 2)
            t += "<array><string>one_" + std::to_string(v) + "_a.mp3</string><string>one_" + std::to_string(v) +
                 "_b.mp3</string></array>";
        else
            t += "<string>one_" + std::to_string(v) + ".mp3</string>";
    }
    // Two elements only: a name for value 1 and an integer, which is no file name, for value 2.
    // Value 3 already lies past the end.
    t += "</array><key>outPoker_two</key><array><string>two_1.mp3</string><integer>5</integer></array>";
    t += "</dict></plist>";
    return t;
}

class ShellSound : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The second "res/" below belongs to the path the program asks for: "res/Audio/mp3/..." is
        // looked up under this search path.
        res = tempDir() + "res/";
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->createDirectory(res + "res/Audio/mp3");
        files->setSearchPaths({res});
        // Without the table no test here means anything; a fatal failure in SetUp makes the
        // framework skip the test body.
        ASSERT_TRUE(files->writeStringToFile(soundTable(), res + "res/Audio/mp3/soundsInfo.plist"));
        // Only some of the files named in the table are created. The tests compare requested
        // paths, and names without a file, such as sanzhang.mp3, are expected in the record all
        // the same.
        for (const char* f : {"buyao.mp3", "feiji.mp3", "game_bg.mp3", "a.mp3", "b.mp3", "c.mp3"})
            files->writeStringToFile("x", res + "res/Audio/mp3/" + f);
        // Drops whatever was recorded before the test body, so its counts start from zero.
        audio()->clearRecord();
    }
    void TearDown() override {
        EngineFixture::TearDown();
    }
    eng::SimpleAudioEngine* audio() { return eng::SimpleAudioEngine::getInstance(); }
    // Reduces the records to their paths, which allows one comparison to check both the number of
    // effects and their files.
    std::vector<std::string> effectFiles() {
        std::vector<std::string> out;
        for (const eng::AudioRecord& r : audio()->recordsOf("playEffect")) out.push_back(r.file);
        return out;
    }
    // An ASSERT can only be used in a function returning void, so a null manager is reported here
    // and still returned. A caller that must not go on with null has to check for itself.
    GameSoundManager* sounds() {
        GameSoundManager* m = GameSoundManager::getInstance();
        EXPECT_NE(m, nullptr);
        return m;
    }
    std::string res;
};

// The last number can change the line for the same type: {10, 3, 4} gives sandaiyi, but {10, 3, 8}
// gives feiji. For types 1 and 2 the middle number picks the element, counted from 1, so {1, 2, 1}
// plays one_2.mp3. Type 99 matches no key and still produces a request, for the bare folder path.
// The single cards listed have even values because odd ones are drawn from two names.
TEST_F(ShellSound, VoiceLineOfEachHandType) {
    struct {
        kWeightValue weight;
        const char* file;  // "" = nothing audible is asked for
    } cases[] = {
        {{0, 0, 0}, "res/Audio/mp3/buyao.mp3"},
        {{3, 5, 3}, "res/Audio/mp3/sanzhang.mp3"},
        {{4, 5, 4}, "res/Audio/mp3/zhadan.mp3"},
        {{5, 5, 4}, "res/Audio/mp3/zhadan.mp3"},
        {{6, 5, 4}, "res/Audio/mp3/zhadan.mp3"},
        {{7, 3, 5}, "res/Audio/mp3/shunzi.mp3"},
        {{8, 3, 6}, "res/Audio/mp3/liandui.mp3"},
        {{9, 3, 6}, "res/Audio/mp3/feiji.mp3"},
        {{10, 3, 4}, "res/Audio/mp3/sandaiyi.mp3"},
        {{10, 3, 8}, "res/Audio/mp3/feiji.mp3"},
        {{11, 3, 5}, "res/Audio/mp3/sandaier.mp3"},
        {{11, 3, 10}, "res/Audio/mp3/feiji.mp3"},
        {{12, 3, 6}, "res/Audio/mp3/sidaier.mp3"},
        {{13, 3, 8}, "res/Audio/mp3/sidaier.mp3"},
        {{14, 14, 2}, "res/Audio/mp3/rocket.mp3"},
        {{2, 1, 2}, "res/Audio/mp3/two_1.mp3"},
        {{1, 2, 1}, "res/Audio/mp3/one_2.mp3"},
        {{1, 14, 1}, "res/Audio/mp3/one_14.mp3"},
        {{99, 1, 1}, "res/Audio/mp3/"},
    };
    for (auto c : cases) {
        // Cleared for each row, since the comparison expects exactly one effect.
        audio()->clearRecord();
        sounds()->playPokerAudio(c.weight);
        EXPECT_EQ(effectFiles(), std::vector<std::string>{c.file})
            << "type " << c.weight.type << " count " << c.weight.count;
    }
}

TEST_F(ShellSound, SinglesAndPairsOutsideTheListPlayNothing) {
    // Values 0, 16 and -3 fall outside the fifteen elements. For type 2, value 3 is past the end
    // of the two-element list and value 2 meets the integer. Unlike the unknown type 99 above,
    // none of these reaches the engine.
    const kWeightValue silent[] = {{1, 0, 1}, {1, 16, 1}, {1, -3, 1}, {2, 3, 2}, {2, 2, 2}};
    for (const kWeightValue& w : silent) sounds()->playPokerAudio(w);
    EXPECT_TRUE(effectFiles().empty());
    // Value 15 is the last of the fifteen: a list of two names, one of them played.
    sounds()->playPokerAudio({1, 15, 1});
    std::vector<std::string> played = effectFiles();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0] == "res/Audio/mp3/one_15_a.mp3" || played[0] == "res/Audio/mp3/one_15_b.mp3") << played[0];
}

TEST_F(ShellSound, ListKeyPlaysEachOfItsNames) {
    std::set<std::string> seen;
    // With even draws, the chance that one of the three names never turns up in 60 tries is below
    // one in a billion, so the random choice does not make this test unreliable.
    for (int i = 0; i < 60; ++i) seen.insert(sounds()->getFilePathWithKey("three"));
    EXPECT_EQ(seen, (std::set<std::string>{"res/Audio/mp3/a.mp3", "res/Audio/mp3/b.mp3", "res/Audio/mp3/c.mp3"}));
    for (int i = 0; i < 20; ++i) {
        // The upper bound is excluded: a scope of 3 gives 0, 1 or 2, which fits an index into a
        // list of three.
        int k = sounds()->getRandomNumInScope(3);
        EXPECT_TRUE(k >= 0 && k < 3);
    }
    // An empty list and an unknown key both give the folder path without a file name, not an empty
    // text.
    EXPECT_EQ(sounds()->getFilePathWithKey("emptyList"), "res/Audio/mp3/");
    EXPECT_EQ(sounds()->getFilePathWithKey("absent"), "res/Audio/mp3/");
}

TEST_F(ShellSound, EffectsSwitchOffSilencesEffectsButNotMusic) {
    // Switched off before any call, so each way of starting an effect below has to respect the
    // stored value.
    eng::UserDefault::getInstance()->setBoolForKey("sound_key", false);
    GameSoundManager* s = sounds();
    s->playEffectWithKey("buyao");
    s->playEffectWithName("buyao.mp3");
    s->playEffectWithNameArr(std::vector<std::string>{"a.mp3"});
    s->playEffectWithPath("res/Audio/mp3/a.mp3");
    s->playRandomEffectWith({"buyao"});
    s->playPokerAudio({3, 5, 3});
    EXPECT_TRUE(audio()->recordsOf("playEffect").empty());
    // Music asked for by key is looped, although the call does not say so.
    s->playBackGroundMusic("backGroundMusic");
    std::vector<eng::AudioRecord> music = audio()->recordsOf("playBackgroundMusic");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].file, "res/Audio/mp3/game_bg.mp3");
    EXPECT_TRUE(music[0].loop);
    // The thin layer's effects have no gate of their own.
    ZQSoundManager::getInstance()->playEffect("res/Audio/mp3/a.mp3");
    EXPECT_EQ(effectFiles(), std::vector<std::string>{"res/Audio/mp3/a.mp3"});
}

TEST_F(ShellSound, MusicSwitchOffStopsAllMusic) {
    // This switch also holds for the thin layer, which is called here directly; the switch for
    // effects is not checked there.
    eng::UserDefault::getInstance()->setBoolForKey("bg_music_key", false);
    sounds()->playBackGroundMusic("backGroundMusic");
    ZQSoundManager::getInstance()->playBackgroundMusic("res/Audio/mp3/game_bg.mp3", true);
    ZQSoundManager::getInstance()->playBackgroundMusic("res/Audio/mp3/game_bg.mp3");
    EXPECT_TRUE(audio()->recordsOf("playBackgroundMusic").empty());
    EXPECT_FALSE(ZQSoundManager::getInstance()->isBackgroundMusicPlaying());
    // Effects do not depend on it.
    sounds()->playEffectWithKey("buyao");
    EXPECT_EQ(effectFiles().size(), 1u);
}

TEST_F(ShellSound, ThinLayerForwardsToTheAudioEngine) {
    ZQSoundManager* s = ZQSoundManager::getInstance();
    s->playBackgroundMusic("res/Audio/mp3/game_bg.mp3");
    // Without a second argument the music plays once.
    EXPECT_FALSE(audio()->recordsOf("playBackgroundMusic").at(0).loop);
    EXPECT_TRUE(s->isBackgroundMusicPlaying());
    s->pauseBackgroundMusic();
    EXPECT_FALSE(s->isBackgroundMusicPlaying());
    s->resumeBackgroundMusic();
    s->stopBackgroundMusic();
    EXPECT_FALSE(audio()->recordsOf("stopBackgroundMusic").at(0).release);
    s->stopBackgroundMusic(true);
    // The second stop is recorded although the music had already been stopped, so the request
    // reaches the engine regardless of the playing state.
    EXPECT_TRUE(audio()->recordsOf("stopBackgroundMusic").at(1).release);
    s->setEffectsVolume(0.8f);
    EXPECT_FLOAT_EQ(s->getEffectsVolume(), 0.8f);
    // A looping effect does not end by itself, so the returned id is what the caller needs to stop
    // it.
    unsigned id = s->playEffect("res/Audio/mp3/a.mp3", true);
    eng::AudioRecord r = audio()->recordsOf("playEffect").at(0);
    EXPECT_TRUE(r.loop);
    // Only loop was given; pitch 1, pan 0 and gain 1 are the defaults the layer fills in.
    EXPECT_FLOAT_EQ(r.pitch, 1);
    EXPECT_FLOAT_EQ(r.pan, 0);
    EXPECT_FLOAT_EQ(r.gain, 1);
    EXPECT_TRUE(audio()->isEffectActive(id));
    s->stopEffect(id);
    EXPECT_FALSE(audio()->isEffectActive(id));
}

TEST_F(ShellSound, MissingTableLeavesNoManagerUntilItArrives) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // Both places are redirected, so that neither the fixture's table nor the shipped one can be
    // found.
    files->setSearchPaths({});
    files->setResourceRoot(tempDir() + "empty/");
    EXPECT_EQ(GameSoundManager::getInstance(), nullptr);
    files->createDirectory(tempDir() + "empty/res/Audio/mp3");
    files->writeStringToFile("<plist version=\"1.0\"><dict/></plist>",
                             tempDir() + "empty/res/Audio/mp3/soundsInfo.plist");
    // A table that parses but has no entries counts the same as a missing one.
    EXPECT_EQ(GameSoundManager::getInstance(), nullptr);  // empty
    files->setSearchPaths({res});
    // The earlier null results are not remembered: getInstance() tries again, and now finds the
    // fixture's table.
    EXPECT_NE(GameSoundManager::getInstance(), nullptr);
}

TEST_F(ShellSound, ShippedTableHasEveryKeyAndFifteenVoiceLines) {
    // Takes the fixture's folder out of the search, so the table is read from the program's own
    // resources.
    eng::FileUtils::getInstance()->setSearchPaths({});
    GameSoundManager* s = sounds();
    ASSERT_NE(s, nullptr);
    for (const char* key : {"backGroundMusic", "buyao",          "sanzhang",    "zhadan",        "shunzi",
                            "liandui",         "feiji",          "sandaiyi",    "sandaier",      "sidaier",
                            "rocket",          "jiaodizhu",      "bujiao",      "qiangdizhu",    "buqiang",
                            "mingpai",         "animation_Ming", "call_double", "call_nodouble", "call_superdouble",
                            "play_chu",        "baojin",         "win",         "fail",          "pk_Winning",
                            "pk_Elimination",  "laizi",          "get_Capaward"})
        EXPECT_EQ(s->getTable().count(key), 1u) << key;
    // Both lists need all fifteen elements, because a value beyond the end of its list plays
    // nothing and raises no error.
    EXPECT_EQ(s->getTable().at("outPoker_one").asValueVector().size(), 15u);
    EXPECT_EQ(s->getTable().at("outPoker_two").asValueVector().size(), 15u);
}

}  // namespace
