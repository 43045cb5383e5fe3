// The texts of a language: the compiled catalogues the build makes from po/, plural rules as their
// headers write them, a damaged catalogue refused with a reason, and a missing text left as written.
#include "engine/RegularFile.h"
#include "engine/core/Utf8.h"
#include "engine/text/MessageCatalogue.h"
#include "engine/text/PluralRule.h"
#include "engine/text/Translator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A failed read is reported here and gives an empty string, which MessageCatalogue::read refuses,
// so the caller's own ASSERT then stops its test.
std::string catalogueBytes(const std::string& language) {
    std::string reason;
    std::optional<std::string> bytes =
        readRegularFile(std::string(TEST_ASSETS) + "/locale/" + language + ".mo", reason);
    EXPECT_TRUE(bytes) << language << ": " << reason;
    return bytes.value_or("");
}

/// A little-endian .mo image of one text and its translation (and the header entry first).
std::string tinyCatalogue(const std::string& header, const std::string& id, const std::string& text) {
    auto word = [](std::uint32_t v) {
        return std::string{char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
    };
    // The header is seven words, 28 bytes. Each of the two tables has two entries of a length and
    // an offset, 16 bytes, so the tables start at 28 and 44 and the strings at 60.
    const std::uint32_t originals = 28, translations = originals + 16, strings = translations + 16;
    std::string out = word(0x950412de) + word(0) + word(2) + word(originals) + word(translations) + word(0) + word(0);
    // Every string is followed by a zero byte, which the + 1 steps over. With the empty id at 60
    // and Hello as the id, idAt is 61 and headerAt is 61 + 5 + 1 = 67; a header of 43 bytes puts
    // textAt at 111.
    const std::uint32_t idAt = strings + 1, headerAt = idAt + std::uint32_t(id.size()) + 1,
                        textAt = headerAt + std::uint32_t(header.size()) + 1;
    // The empty id comes first because the format sorts the originals and keeps the header under
    // the empty text. Lengths leave out the closing zero byte.
    out += word(0) + word(strings) + word(std::uint32_t(id.size())) + word(idAt);
    out += word(std::uint32_t(header.size())) + word(headerAt) + word(std::uint32_t(text.size())) + word(textAt);
    // The order here must match the offsets worked out above. The first zero byte is built by
    // count, since a literal "\0" would be read as an empty string.
    out += std::string(1, '\0') + id + '\0' + header + '\0' + text + '\0';
    return out;
}

} // namespace

TEST(PluralRule, ChoosesEachLanguagesFormForACount) {
    struct Case {
        const char* forms;
        std::vector<std::pair<unsigned long, int>> counts; ///< count, form
    };
    // In the first rule 21 ends in 1 and 21 % 100 is not 11, so form 0; 111 % 100 is 11, so it
    // falls through to form 2. 12 ends in 2 but 12 % 100 is neither below 10 nor at least 20, so
    // form 2, while 22 gets form 1.
    const Case cases[] = {
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {4, 1}, {12, 2}, {22, 1}, {5, 2}, {0, 2}, {111, 2}, {101, 0}}},
        {"nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;", {{1, 0}, {3, 1}, {5, 2}, {0, 2}, {22, 2}}},
        {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
        {"nplurals=1; plural=0;", {{1, 0}, {7, 0}}},
        {"nplurals=2; plural=n % 0;", {{5, 0}}},           // a slip in the rule gives a form, not a crash
        {"nplurals=2; plural=n+5;", {{1, 1}, {0, 1}}},      // past the forms: the last
        {"nplurals=2; plural=!(n != 1) ? 0 : 1;", {{1, 0}, {2, 1}}},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<PluralRule> rule = PluralRule::parse(c.forms, error);
        ASSERT_TRUE(rule) << c.forms << ": " << error;
        for (const auto& [n, form] : c.counts) EXPECT_EQ(rule->formFor(n), form) << c.forms << " n=" << n;
    }
    // In order: no count of forms, no rule, an open bracket, a choice without its second half, no
    // forms at all, and a variable other than n.
    for (const char* bad : {"plural=(n != 1);", "nplurals=2;", "nplurals=2; plural=(n != 1;",
                            "nplurals=2; plural=n ? 1;", "nplurals=0; plural=0;", "nplurals=2; plural=x;"}) {
        std::string error;
        EXPECT_FALSE(PluralRule::parse(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(MessageCatalogue, ReadsTheBuiltCataloguesWithTheirPluralForms) {
    std::string error;
    const std::optional<MessageCatalogue> ru = MessageCatalogue::read(catalogueBytes("ru"), error);
    ASSERT_TRUE(ru) << error;
    EXPECT_EQ(ru->tr("WELL DONE!"), "МОЛОДЕЦ!");
    EXPECT_EQ(ru->tr("Curent Step :"), "Текущий шаг: "); // the English spelling stays English's own
    // The count both picks the form and replaces %d. 11 ends in 1 but does not share the form of
    // 1, so these three counts reach three different forms.
    EXPECT_EQ(ru->trn("%d DAY IN A ROW", "%d DAYS IN A ROW", 1), "1 ДЕНЬ ПОДРЯД");
    EXPECT_EQ(ru->trn("%d DAY IN A ROW", "%d DAYS IN A ROW", 3), "3 ДНЯ ПОДРЯД");
    EXPECT_EQ(ru->trn("%d DAY IN A ROW", "%d DAYS IN A ROW", 11), "11 ДНЕЙ ПОДРЯД");
    EXPECT_EQ(ru->tr("a text no catalogue has"), "a text no catalogue has");
    EXPECT_EQ(untranslated().trn("%d DAY IN A ROW", "%d DAYS IN A ROW", 1), "1 DAY IN A ROW");
    EXPECT_EQ(untranslated().trn("%d DAY IN A ROW", "%d DAYS IN A ROW", 0), "0 DAYS IN A ROW");

    // Every catalogue reads, and each translates all the texts English has.
    const std::optional<MessageCatalogue> en = MessageCatalogue::read(catalogueBytes("en"), error);
    ASSERT_TRUE(en) << error;
    for (const char* language : {"ru", "en", "es", "it", "de", "pl", "pt", "fr", "el", "zh", "cs", "nl"}) {
        const std::optional<MessageCatalogue> each = MessageCatalogue::read(catalogueBytes(language), error);
        ASSERT_TRUE(each) << language << ": " << error;
        EXPECT_EQ(each->size(), en->size()) << language;
    }
}

TEST(MessageCatalogue, RefusesDamagedBytesWithAReason) {
    std::string error;
    const std::string good = tinyCatalogue("Plural-Forms: nplurals=2; plural=(n != 1);\n", "Hello", "Hallo");
    const std::optional<MessageCatalogue> read = MessageCatalogue::read(good, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->tr("Hello"), "Hallo");

    struct Case {
        std::string bytes;
        const char* why;
    };
    // The image is 117 bytes with Hallo at 111 to 115; without the last four, the text's stated
    // length of 5 runs past the 113 left.
    std::string wrongMagic = good, cutShort = good.substr(0, good.size() - 4), pastTheEnd = good, notUtf8 = good;
    wrongMagic[0] = 'x';
    // The first table entry is at 28 and its second word is the offset; the new low byte turns 60
    // into 127, beyond the 117 bytes.
    pastTheEnd[28 + 4] = '\x7F'; // the first text's offset far past the end
    notUtf8[notUtf8.size() - 2] = '\xFF';
    const Case cases[] = {
        {"", "empty"},
        {wrongMagic, "no catalogue's magic number"},
        {cutShort, "its last text cut off"},
        {pastTheEnd, "a text's offset past the end"},
        {notUtf8, "a translation that is not UTF-8"},
        {tinyCatalogue("Plural-Forms: nplurals=2; plural=(n !=;\n", "Hello", "Hallo"), "a plural rule that does not read"},
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(MessageCatalogue::read(c.bytes, error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
}

TEST(Translator, ChoosesTheCatalogueOfTheLanguageAndNoPathFromOutsideInput) {
    const std::string assets = TEST_ASSETS;
    struct Case {
        const char* code;
        const char* catalogue;
    };
    // Only the part before the first - or _ counts, whatever its case: DE_de gives de. A code with
    // no catalogue, an empty one or one with path characters gives en.
    const Case cases[] = {
        {"ru", "ru"}, {"pt-BR", "pt"}, {"zh-Hans-CN", "zh"}, {"DE_de", "de"}, {"en-GB", "en"},
        {"uk", "en"}, {"", "en"}, {"../../etc/passwd", "en"}, {"r/u", "en"},
    };
    for (const Case& c : cases) {
        Translator translator;
        EXPECT_EQ(translator.use(c.code, assets), "") << c.code;
        EXPECT_EQ(translator.catalogueLanguage(), c.catalogue) << c.code;
        // The code is kept just as it was given, so language() and catalogueLanguage() differ for
        // pt-BR and for uk.
        EXPECT_EQ(translator.language(), c.code);
    }
    EXPECT_TRUE(Translator::hasCatalogue("el-GR", assets));
    EXPECT_FALSE(Translator::hasCatalogue("sv", assets));
}

TEST(Translator, FillsInNumbersAndNamesWhereTheSentenceWantsThem) {
    // Values are taken from left to right, by %s and %d alike, while %% becomes one percent sign
    // and uses none.
    EXPECT_EQ(fillIn("%s in %s", {"4x3", "21 s"}), "4x3 in 21 s");
    EXPECT_EQ(fillIn("连续 %d 天", {"5"}), "连续 5 天");
    EXPECT_EQ(fillIn("100%% %s", {"done"}), "100% done");
    EXPECT_EQ(fillIn("%s and %s", {"one"}), "one and %s"); // nothing left to fill: kept as written
}

TEST(Utf8, CapitalisesTheFirstLetterOfEveryScriptTheGameWrites) {
    struct Case {
        const char* text;
        const char* capitalised;
    };
    // Letters beyond ASCII take several bytes in UTF-8, so a change made byte by byte would not
    // do. Text that starts with a digit or a Chinese character, or is empty, comes back unchanged;
    // in 4x3 the x is not raised.
    const Case cases[] = {
        {"best 31 s", "Best 31 s"},       {"рекорд 31 с", "Рекорд 31 с"}, {"ρεκόρ 31 δ", "Ρεκόρ 31 δ"},
        {"έτσι", "Έτσι"},                 {"čas", "Čas"},                 {"žádný", "Žádný"},
        {"łatwo", "Łatwo"},               {"élan", "Élan"},               {"最佳 31 秒", "最佳 31 秒"},
        {"", ""},                         {"4x3 in 21 s", "4x3 in 21 s"},
    };
    for (const Case& c : cases) EXPECT_EQ(withCapitalStart(c.text), c.capitalised) << c.text;
}
