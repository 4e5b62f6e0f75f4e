/*
 * Checks the rules of the block game that need no board on screen: when bombs come, how clock and
 * coins are written, and which saved records are accepted. A record passes two gates, first being
 * read from XML for a given mode and then being held against the limits of the board. The record
 * cases write one sample game, change its text or the mode, and read it back.
 */
#include <gmock/gmock.h>

#include "minigames/block/rules/bomb_schedule.h"
#include "minigames/block/rules/previous_session_data.h"
#include "minigames/block/rules/text_formats.h"

namespace BlockBuilder {
namespace {

TEST(BlockRules, BombsComeEverMoreOften) {
    std::vector<int> moves;
    for (int move = 1; move <= 54; ++move) {
        if (BringsBomb(move)) moves.push_back(move);
    }
    // The gap is 5 moves up to 10, 4 up to 30, 3 up to 48, and 2 from there to 54.
    EXPECT_THAT(moves, testing::ElementsAre(5, 10, 14, 18, 22, 26, 30, 33, 36, 39, 42, 45, 48, 50, 52, 54));
}

TEST(BlockRules, TheClockRoundsHalvesToEvenAndNeverShowsSixtySeconds) {
    // Rounding to whole seconds has to come before the split into minutes: 59.7 becomes 60 and so
    // 1:0, where splitting first would give 0:60. Of the halves, 2.5 goes down to 2 and 3.5 up to
    // 4.
    const std::pair<double, const char*> cases[] = {{65.4, "1:5"}, {0.05, "0:0"}, {2.5, "0:2"},
                                                    {3.5, "0:4"},  {59.7, "1:0"}, {119.5, "2:0"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatClock(seconds), text) << seconds;
}

TEST(BlockRules, CoinsAreGroupedInThousands) {
    const std::pair<int, const char*> cases[] = {
        {0, ""}, {999, "999"}, {1234567, "1,234,567"}, {-100, "-100"}};
    for (const auto& [coins, text] : cases) EXPECT_EQ(FormatCoins(coins), text);
}

// Every field differs from its neighbours' values where it can, and the bomb's cell is -1 in the
// grid, as bombs are listed apart from the blocks.
const PreviousSessionData kGame{.currentMode = GameMode::CHALLENGE,
                                .blockGridInfo = {"-1,2", "1,-1"},
                                .shapeInfo = "-1,2,-1",
                                .score = 135,
                                .totalRescueDone = 1,
                                .totalFreeRescueDone = 2,
                                .placedBombInfo = {{1, 1, 7}},
                                .remainingTime = 42,
                                .movesCount = 13};

TEST(BlockRecord, BombsAndTimeAreReadOnlyForAModeThatHasThem) {
    const std::string xml = WriteRecord(kGame, "<Board/>").value();
    EXPECT_EQ(ReadRecord(xml, GameMode::CHALLENGE), kGame);

    PreviousSessionData plain = kGame;
    plain.placedBombInfo.clear();
    plain.remainingTime = 0;
    // The text still holds the bomb and the 42 seconds, but the mode that is asked for decides
    // whether they are read.
    EXPECT_EQ(ReadRecord(xml, GameMode::CLASSIC), plain);
}

TEST(BlockRecord, OneThatIsDamagedOrBeyondTheBoardIsRefused) {
    const RecordLimits limits{.rows = 10, .columns = 10, .slots = 3, .shapeIds = {0, 1, 2}};
    const auto isTaken = [&limits](const std::string& part, const std::string& replacement) {
        std::string xml = WriteRecord(kGame, "<Board/>").value();
        // Changes the first match only. A part that does not occur makes replace throw, so a case
        // that has gone stale cannot pass unnoticed.
        xml.replace(xml.find(part), part.size(), replacement);
        const auto game = ReadRecord(xml, GameMode::CHALLENGE);
        return game && IsPlayable(*game, limits);
    };
    // A score that is there but is no number does not spoil the record, while one that is missing
    // does, as the third fault shows.
    EXPECT_TRUE(isTaken("135", "no number"));

    // Some faults break the XML or leave out an element; others read well but exceed the limits.
    // Block and shape id 3 lies past the last one, 2, four shapes exceed three slots, bomb row 2
    // lies below a board of rows 0 and 1, and 500 commas make 501 columns.
    const std::pair<std::string, std::string> faults[] = {
        {"</Board>", ""},
        {"CHALLENGE", "HEXA"},
        {"<Score>135</Score>", ""},
        {"<RemainingTime>42</RemainingTime>", ""},
        {"<Board>", "<!DOCTYPE Board [<!ENTITY a \"b\">]><Board>"},
        {"<Row>1,-1", "<Row>3,-1"},
        {"-1,2,-1", "-1,3,-1"},
        {"-1,2,-1", "-1,2,-1,1"},
        {"rowID=\"1\"", "rowID=\"2\""},
        {"columnID=\"1\"", "columnID=\"-1\""},
        {"<Row>-1,2", "<Row>-1" + std::string(500, ',')},
        {"135", "2147483647"},
        {">42<", ">2147483647<"},
    };
    for (const auto& [part, replacement] : faults) {
        EXPECT_FALSE(isTaken(part, replacement)) << part << " -> " << replacement;
    }
}

}  // namespace
}  // namespace BlockBuilder
