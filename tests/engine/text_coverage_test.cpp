// Every character of every interface text of every language must have a
// glyph in that language's font chain, or it would show as a box. Texts
// come from the language files; a sample of each language's own letters
// checks all sixteen interface languages even before their files exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/data_folder.h"
#include "engine/core/json.h"
#include "engine/text/font_catalog.h"
#include "engine/text/utf8.h"

using namespace engine;

namespace {

// Looks up each character of the sample sentences and of the strings in the language files in the
// fonts that would draw it. The fixture loads the font catalog from the build folder, while the
// language files are read from the source tree, where a folder's name is the language code. Both
// kinds of text end in missing(), which returns the uncovered characters, so an empty string means
// success and a failure shows what is lacking.
const std::map<std::string, std::string>& languageSamples() {
    static const std::map<std::string, std::string> samples = {
        {"en", "The quick brown fox jumps over the lazy dog. 1 250 coins, 35%!"},
        {"ru", "Съешь же ещё этих мягких французских булок, да выпей чаю. Ёё"},
        {"uk", "Чуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів! Є І Ї Ґ є і ї ґ ’"},
        {"be", "У Іўі худы жвавы чорт у зялёнай камізэльцы пабег пад’есці фаршу з юшкай. Ўў"},
        {"es", "El pingüino Wenceslao hizo kilómetros bajo exhaustiva lluvia y frío. ¿Añoraba? ¡Sí!"},
        {"de", "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich. ÄÖÜ ẞ"},
        {"fr", "Portez ce vieux whisky au juge blond qui fume. Œuf, Ça, être, « élève », naïf, où"},
        {"it", "Quel vituperabile xenofobo zelante assaggia il whisky ed esclama: alleluja! È più"},
        {"pt", "Luís argüia à Júlia que «brações, fé, chá, óxido, pôr, zângão» eram palavras do português."},
        {"hu", "Árvíztűrő tükörfúrógép. Őszi ŰŐ"},
        {"pl", "Pchnąć w tę łódź jeża lub ośm skrzyń fig. Zażółć gęślą jaźń ŁŚĆŹŻ"},
        {"nl", "Pa's wijze lynx bezag vroom het fikse aquaduct. ĳ café één"},
        {"sv", "Flygande bäckasiner söka hwila på mjuka tuvor. ÅÄÖ"},
        {"ja", "魔女の薬屋へようこそ。「ラベンダー」を３つ集めてください！ポーション、ー"},
        {"ko", "마녀의 물약 가게에 오신 것을 환영합니다. 라벤더를 모아 주세요!"},
        {"zh", "欢迎来到女巫的药水店。请收集三株「薰衣草」！歡迎光臨，藥水"},
    };
    return samples;
}

// Walks the JSON tree and appends its strings to `out`, leaving out those under the key "k". An
// array hands its own key down to its elements, so {"k": "id", "v": ["a", "b"]} gives "a" and "b".
// Numbers, booleans and nulls are passed over.
void collectStrings(const Json& j, const std::string& key, std::vector<std::string>& out) {
    if (j.is_string()) {
        if (key != "k") out.push_back(j.get<std::string>());
    } else if (j.is_object()) {
        for (auto& [k, v] : j.items()) collectStrings(v, k, out);
    } else if (j.is_array()) {
        for (auto& v : j) collectStrings(v, key, out);
    }
}

// Control characters such as newline, zero-width characters, the byte order mark and variation
// selectors have no picture of their own, so a font without them shows no box. The ordinary space,
// 0x20, is not exempt.
bool ignorable(char32_t c) {
    return c < 0x20 || c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFEFF ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

class TextCoverage : public ::testing::Test {
protected:
    TextCoverage() : data_(TAVELLE_BINARY_DIR "/data") { fonts_.load(data_); }

    // Characters of `text` that no font of the chain of `lang` has.
    std::string missing(const std::string& lang, const std::string& text, const std::string& font = "Roman") {
        const auto chain = fonts_.chainFiles(font, lang);
        // A set names each missing character once, in code point order, however often the text
        // repeats it.
        std::set<char32_t> bad;
        for (char32_t c : decodeUtf8(text)) {
            if (ignorable(c)) continue;
            bool found = false;
            // One font with the glyph is enough, and later fonts are not asked. With an empty
            // chain each character that is not ignorable counts as missing.
            for (auto& f : chain) found = found || fonts_.hasGlyph(f, c);
            if (!found) bad.insert(c);
        }
        std::string out;
        for (char32_t c : bad) appendUtf8(out, c);
        return out;
    }

    // Declared before the catalog, so it is built first and destroyed last.
    DataFolder data_;
    FontCatalog fonts_;
};

TEST_F(TextCoverage, EveryLanguagesOwnLettersAreCovered) {
    // Stops here if the fonts did not load, before the loop reports the samples one by one.
    ASSERT_TRUE(fonts_.ready());
    for (auto& [lang, sample] : languageSamples()) EXPECT_EQ(missing(lang, sample), "") << lang;
    // Map keys are unique, so a language code entered twice would also bring this count below 16.
    EXPECT_EQ(languageSamples().size(), 16u);
}

TEST_F(TextCoverage, EveryTextOfEveryLanguageFileIsCovered) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(TAVELLE_SOURCE_DIR) / "data" / "Localization";
    if (!fs::is_directory(root)) GTEST_SKIP() << "no language files yet";
    // Counts the strings checked, so that a folder without any text fails at the end instead of
    // passing unnoticed.
    int texts = 0;
    for (auto& dir : fs::directory_iterator(root)) {
        if (!dir.is_directory()) continue;
        const std::string lang = dir.path().filename().string();
        for (auto& file : fs::recursive_directory_iterator(dir.path())) {
            if (file.path().extension() != ".json") continue;
            std::ifstream in(file.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            auto doc = parseJson(ss.str(), file.path().filename().string());
            // Must be an ASSERT, since the document is dereferenced below; one unreadable file
            // ends the whole test.
            ASSERT_TRUE(doc.has_value()) << file.path().filename();
            std::vector<std::string> strings;
            // The top level has no key, so the walk begins with an empty one, which differs from
            // "k".
            collectStrings(*doc, "", strings);
            for (auto& s : strings) {
                ++texts;
                EXPECT_EQ(missing(lang, s), "")
                    << lang << "/" << file.path().filename().string() << ": " << s;
            }
        }
    }
    EXPECT_GT(texts, 0);
}

TEST_F(TextCoverage, CjkChainsStillDrawUkrainianLetters) {
    // The CJK fonts lack Є І Ї Ґ; a Japanese or Chinese chain must fall back.
    const auto ja = fonts_.chainFiles("CJK", "ja");
    // front() on an empty chain would be undefined, so the test stops first.
    ASSERT_FALSE(ja.empty());
    EXPECT_EQ(ja.front(), "NotoSansCJK-Regular.ttc#0");
    // Asking for "CJK" puts that font at the head of the chain, so these letters must come from a
    // later file.
    EXPECT_EQ(missing("ja", "Їжак Ґанок Євген Іра", "CJK"), "");
    EXPECT_EQ(missing("zh", "Їжак Ґанок Євген Іра", "CJK"), "");
    // Unknown languages use the default chain; region suffixes are ignored.
    EXPECT_EQ(fonts_.chainFiles("Roman", "uk_UA"), fonts_.chainFiles("Roman", "uk"));
    EXPECT_EQ(fonts_.chainFiles("Arial", "xx").front(), "DejaVuSans.ttf");
}

}  // namespace
