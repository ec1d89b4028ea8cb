// Line breaking (Latin, CJK rules, forced breaks, long words), best-fit
// sizing and font runs, with made-up metrics so the rules are exact.
#include <gtest/gtest.h>

#include "engine/text/line_break.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_runs.h"
#include "engine/text/utf8.h"

using namespace engine;

namespace {

// Every character is `size` * 0.5 wide; lines are `size` high.
class MonoMetrics : public TextMetrics {
public:
    float measure(const std::u32string&, size_t s, size_t e, int px) override {
        return static_cast<float>(e - s) * px * 0.5f;
    }
    float lineHeight(int px) override { return static_cast<float>(px); }
};

std::vector<std::string> lines(const std::string& text, float width, bool wrap = true) {
    const std::u32string t = decodeUtf8(text);
    MonoMetrics m;
    std::vector<std::string> out;
    for (auto& l : layoutLines(m, t, 2, wrap, width))
        out.push_back(encodeUtf8(t.substr(l.start, l.end - l.start)));
    return out;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, BreaksLatinAtSpacesAndHonoursNewlines) {
    EXPECT_EQ(lines("the quick brown fox", 9), (Lines{"the quick", "brown fox"}));
    EXPECT_EQ(lines("the quick brown fox", 100), (Lines{"the quick brown fox"}));
    EXPECT_EQ(lines("one\ntwo\n\nfour", 100), (Lines{"one", "two", "", "four"}));
    EXPECT_EQ(lines("one two three", 3, false), (Lines{"one two three"}));  // no wrapping
    // Spaces at a wrap do not start the next line.
    EXPECT_EQ(lines("ab    cd", 3), (Lines{"ab", "cd"}));
    // A word longer than the line is broken between letters, never lost.
    EXPECT_EQ(lines("abcdefgh", 3), (Lines{"abc", "def", "gh"}));
    EXPECT_EQ(lines("well-known", 6), (Lines{"well-", "known"}));
    EXPECT_EQ(lines("", 10), (Lines{""}));
}

TEST(TextLayout, CjkBreaksBetweenCharactersButKeepsPunctuationRules) {
    // 4 characters per line.
    EXPECT_EQ(lines("魔女の薬屋さん", 4), (Lines{"魔女の薬", "屋さん"}));
    // "。" may not start a line: the character before it moves down with it.
    EXPECT_EQ(lines("今日は晴れ。明日", 5), (Lines{"今日は晴", "れ。明日"}));
    // The long-vowel mark and small kana stay off the start of a line, even
    // when a line has room for one character only.
    EXPECT_EQ(lines("ポーション", 1), (Lines{"ポー", "ショ", "ン"}));
    // An opening bracket may not end a line.
    EXPECT_EQ(lines("薬草「ミント」", 3), (Lines{"薬草", "「ミン", "ト」"}));
    // Chinese comma and closing quote.
    EXPECT_EQ(lines("你好，世界」", 2), (Lines{"你", "好，", "世", "界」"}));
    // Korean breaks at spaces, like Latin.
    EXPECT_EQ(lines("마녀의 물약 가게", 6), (Lines{"마녀의 물약", "가게"}));
}

TEST(TextLayout, KinsokuTables) {
    for (char32_t c : std::u32string(U"。、」』）ーぁっャ！？"))
        EXPECT_FALSE(canStartLine(c)) << static_cast<int>(c);
    for (char32_t c : std::u32string(U"「『（")) EXPECT_FALSE(canEndLine(c));
    for (char32_t c : std::u32string(U"a薬ア")) {
        EXPECT_TRUE(canStartLine(c));
        EXPECT_TRUE(canEndLine(c));
    }
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    MonoMetrics m;
    const std::u32string t = decodeUtf8("Settings");  // 8 characters
    // One line, no wrap: 8 * px/2 <= 200 -> px <= 50; height px <= 100.
    EXPECT_EQ(bestFitSize(m, t, 200, 100, 10, 80, false, 1.f), 50);
    // Bounded by the height instead.
    EXPECT_EQ(bestFitSize(m, t, 1000, 30, 10, 80, false, 1.f), 30);
    // Bounded by the maximum, and by the minimum when nothing fits.
    EXPECT_EQ(bestFitSize(m, t, 1000, 1000, 10, 40, false, 1.f), 40);
    EXPECT_EQ(bestFitSize(m, t, 5, 5, 12, 40, false, 1.f), 12);
    // Wrapping: "two words" at px 20 is one line of 9*10 = 90 > 60, so two
    // lines of 40 px height; px 24 needs 2 * 24 = 48 <= 50 and 5*12 = 60 <= 60.
    EXPECT_EQ(bestFitSize(m, decodeUtf8("two words"), 60, 50, 10, 60, true, 1.f), 24);
    // A size that would cut a word between letters does not fit while a
    // smaller one keeps it whole: "Loosestrife" (11 characters) at px 20
    // would be "Loosest" + "rife"; whole on one line it needs px <= 12.
    EXPECT_EQ(bestFitSize(m, decodeUtf8("Loosestrife"), 70, 60, 10, 28, true, 1.f), 12);
    // Two words still take two lines: "Pepper" alone needs px <= 23.
    EXPECT_EQ(bestFitSize(m, decodeUtf8("Black Pepper"), 70, 60, 10, 28, true, 1.f), 23);
    // At the smallest size the cut stays rather than the text overflowing.
    EXPECT_EQ(bestFitSize(m, decodeUtf8("Loosestrife"), 30, 60, 10, 28, true, 1.f), 10);
}

TEST(TextLayout, RunsFollowTheFirstFontWithTheGlyph) {
    // Font 0 has ASCII only, font 1 everything: Cyrillic goes to font 1,
    // the space between stays with the run before it.
    auto has = [](int font, char32_t c) { return font == 1 || c < 128; };
    const std::u32string t = decodeUtf8("Hi Їжак!");
    auto runs = splitRuns(t, 0, t.size(), 2, has);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].font, 0);
    EXPECT_EQ(encodeUtf8(t.substr(runs[0].start, runs[0].end - runs[0].start)), "Hi ");
    EXPECT_EQ(runs[1].font, 1);
    EXPECT_EQ(runs[2].font, 0);  // "!"
    // A character no font has gets -1 (drawn by the first font as a box).
    auto none = [](int, char32_t c) { return c != U'☃'; };
    EXPECT_EQ(splitRuns(U"a☃", 0, 2, 1, none)[1].font, -1);
}

TEST(TextLayout, AlignmentNames) {
    TextAlign a;
    ASSERT_TRUE(parseTextAlign("upper-left", a));
    EXPECT_EQ(a.h, HAlign::Left);
    EXPECT_EQ(a.v, VAlign::Top);
    ASSERT_TRUE(parseTextAlign("MiddleCenter", a));
    EXPECT_EQ(a.h, HAlign::Center);
    EXPECT_EQ(a.v, VAlign::Middle);
    ASSERT_TRUE(parseTextAlign("lower_right", a));
    EXPECT_EQ(a.v, VAlign::Bottom);
    ASSERT_TRUE(parseTextAlign("center", a));
    EXPECT_EQ(a.h, HAlign::Center);
    EXPECT_FALSE(parseTextAlign("sideways", a));
}

TEST(TextLayout, Utf8RoundTripAndDamagedBytes) {
    const std::string s = "Морковь 薬 ✨ ok";
    EXPECT_EQ(encodeUtf8(decodeUtf8(s)), s);
    const std::u32string bad = decodeUtf8(std::string("a\xff\xe2\x82", 4));
    EXPECT_EQ(bad, (std::u32string{U'a', 0xFFFD, 0xFFFD, 0xFFFD}));
}

}  // namespace
