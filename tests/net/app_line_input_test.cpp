// The keyboard's lines as the desktop program reads them from a pipe, without stopping its frames,
// and as its player answers them at the table.
#include <gtest/gtest.h>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include "support/Printed.h"
#include "LineInput.h"
#include "TablePlayer.h"
#include "scene/TableFlowFixture.h"

namespace {

TEST(LineInputFromAPipe, AFullPipeIsReadAFewLinesAFrameAndEveryLineArrivesInOrder) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    // The pipe filled as a script far ahead of the table fills it.
    size_t written = 0;
    for (;; ++written) {
        const std::string line = std::to_string(written) + "\n";
        if (write(fds[1], line.data(), line.size()) != ssize_t(line.size())) break;
    }
    ASSERT_EQ(errno, EAGAIN);
    ASSERT_GT(written, 5000u);
    close(fds[1]);

    LineInput input(fds[0]);
    std::vector<std::string> lines = input.poll();
    EXPECT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), written / 4);
    for (int frame = 0; frame < 1000 && !input.ended(); ++frame)
        for (const std::string& line : input.poll()) lines.push_back(line);
    EXPECT_TRUE(input.ended());
    ASSERT_EQ(lines.size(), written);
    for (size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], std::to_string(i));
    close(fds[0]);
}

TEST(LineInputFromAPipe, ALastLineWithoutItsNewlineIsHandedOutAtTheEnd) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "hint\npass", 9), 9);
    close(fds[1]);
    LineInput input(fds[0]);
    std::vector<std::string> lines;
    for (int frame = 0; frame < 10 && !input.ended(); ++frame)
        for (const std::string& line : input.poll()) lines.push_back(line);
    EXPECT_TRUE(input.ended());
    EXPECT_EQ(lines, (std::vector<std::string>{"hint", "pass"}));
    close(fds[0]);
}

}  // namespace

namespace {

using namespace tabletest;

// The own seat leads, the lines typed at the keyboard and the input closed after them.
class TypedAtTheLead : public TableFlow {
protected:
    void SetUp() override {
        TableFlow::SetUp();
        enterTable();
        biddingDone();
    }
    void TearDown() override {
        player.reset();
        TableFlow::TearDown();
    }
    std::string answers(const std::vector<std::string>& lines) {
        TablePlayer::Options options;
        options.keyboard = true;
        options.refusedPlayChance = options.timeOutChance = options.touchChance = 0;
        player.reset(new TablePlayer(printed.file(), options));
        for (const std::string& line : lines) player->addLine(line);
        player->closeInput();
        for (float t = 0; t < 3.f; t += kStep) {
            step();
            player->frameDone(kStep);
        }
        return printed.text();
    }

    std::unique_ptr<TablePlayer> player;
    test::Printed printed;
};

// The words after a known command are echoed as they were typed, not as the command read them.
TEST_F(TypedAtTheLead, TheWordsAfterACommandAreEchoedAsTyped) {
    const std::string all = answers({"Hint Extra", "ＨＩＮＴ\u00A0Ｍｏｒｅ  Words", "play 3 Ｘ", "PLAY Kk\u30003", "pass"});
    EXPECT_NE(all.find("? 'hint' takes no more words, not 'Extra'\n"), std::string::npos) << all;
    EXPECT_NE(all.find("? 'hint' takes no more words, not 'Ｍｏｒｅ  Words'\n"), std::string::npos) << all;
    EXPECT_NE(all.find("? 'Ｘ' is no rank (3 ... 10 J Q K A 2 jb jr)\n"), std::string::npos) << all;
    EXPECT_NE(all.find("? 'Kk' is no rank (3 ... 10 J Q K A 2 jb jr)\n"), std::string::npos) << all;
    EXPECT_NE(all.find("? you lead: you cannot pass\n"), std::string::npos) << "the last line is read: " << all;
}

// A line whose command stands behind or beside a character that draws nothing reads otherwise on
// the screen than it would be taken: it is refused and shown escaped, and a line of only such
// characters is answered too.
TEST_F(TypedAtTheLead, ACommandBesideAnInvisibleCharacterIsRefusedShownEscaped) {
    const std::string all = answers({"\u200Bhint", "\uFEFFhint", "\u202Ehint", "hi\u2060nt", "hint\u200D",
                                     "\u200B", "\uFEFF\u200B\u202E", "play \u200B3", "pass"});
    for (const char* shown : {"\\xE2\\x80\\x8Bhint'", "\\xEF\\xBB\\xBFhint'", "\\xE2\\x80\\xAEhint'",
                              "hi\\xE2\\x81\\xA0nt'", "hint\\xE2\\x80\\x8D'", "\\xE2\\x80\\x8B'",
                              "\\xEF\\xBB\\xBF\\xE2\\x80\\x8B\\xE2\\x80\\xAE'"})
        EXPECT_NE(all.find(std::string("? unknown command '") + shown), std::string::npos) << shown << "\n" << all;
    EXPECT_NE(all.find("? '\\xE2\\x80\\x8B3' is no rank"), std::string::npos) << all;
    EXPECT_NE(all.find("? you lead: you cannot pass\n"), std::string::npos) << "the last line is read: " << all;
    EXPECT_EQ(all.find("(raised: "), std::string::npos) << "no hint was taken: " << all;
}

}  // namespace
