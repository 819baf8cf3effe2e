/*
 * Checks the text conversions: UTF-16 to UTF-8 and back, a one-byte code page both ways, file
 * stems made from names, escaping for a terminal, and case folding. No call fails on broken input:
 * a bad unit or byte becomes U+FFFD, '?' or a \xNN escape.
 */
#include <gtest/gtest.h>

#include "io/TextCodec.h"

namespace tira {
namespace {

TEST(TextCodec, Utf8AndUtf16RoundTrip) {
    const std::u16string text = u"Fast \u00e9\u20ac\U0001F600";
    EXPECT_EQ(io::utf16ToUtf8(text), "Fast \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(io::utf8ToUtf16(io::utf16ToUtf8(text)), text);
}

TEST(TextCodec, BrokenInputBecomesReplacementCharacters) {
    // A lone high surrogate becomes one U+FFFD and the letters around it survive; a low half
    // alone, next, does the same.
    EXPECT_EQ(io::utf16ToUtf8(std::u16string{u'a', char16_t{0xD800}, u'b'}), "a\xEF\xBF\xBD"
                                                                             "b");
    EXPECT_EQ(io::utf16ToUtf8(std::u16string{char16_t{0xDC00}}), "\xEF\xBF\xBD");
    EXPECT_EQ(io::utf8ToUtf16("a\xFF"
                              "b"),
              u"a\uFFFDb");
    // Each byte of a rejected sequence gives its own U+FFFD, so two bad bytes give two.
    EXPECT_EQ(io::utf8ToUtf16("\xC0\x80"), u"\uFFFD\uFFFD");           // overlong
    EXPECT_EQ(io::utf8ToUtf16("\xE2\x82"), u"\uFFFD\uFFFD");           // cut short
    EXPECT_EQ(io::utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD"); // encoded surrogate
}

TEST(TextCodec, Windows1252) {
    EXPECT_EQ(io::toWindows1252(u"Abc~"), "Abc~");
    EXPECT_EQ(io::toWindows1252(u"\u00e9\u00ff\u00a0"), "\xE9\xFF\xA0");
    EXPECT_EQ(io::toWindows1252(u"\u20ac\u2122\u0178\u0081"), "\x80\x99\x9F\x81");
    // Characters the code page lacks become '?' each, U+0080 among them, since byte 0x80 already
    // stands for the euro sign.
    EXPECT_EQ(io::toWindows1252(u"\u0100\u4e2d\u0080"), "???");
    EXPECT_EQ(io::toWindows1252(u"\U0001F600"), "?");
    // Back from the mouse's bytes: every byte has its character, so the way back and
    // forth keeps what the code page can hold.
    EXPECT_EQ(io::fromWindows1252("Abc\x80\x9F\xE9\xFF"), u"Abc\u20AC\u0178\u00e9\u00ff");
    // Bytes with no character in the page come back as the control character of the same value, so
    // no byte is lost.
    EXPECT_EQ(io::fromWindows1252("\x81\x8D"), u"\u0081\u008D");
    EXPECT_EQ(io::fromWindows1252(io::toWindows1252(u"\u0422\u0438 \u00fc\u20AC")), u"?? \u00fc\u20AC");
}

TEST(TextCodec, SafeFileStem) {
    const struct {
        std::u16string_view name;
        std::string stem;
    } cases[] = {
        {u"Macro", "Macro"},
        {u"a/b\\c", "a_b_c"},
        {u"..", "_"},
        {u"../evil", "_._evil"},
        {u".hidden", "_hidden"},
        {u"x:y*z?\"<>|", "x_y_z_____"},
        {u"tab\there\n", "tab_here_"},
        {u"name. ", "name"},
        {u"", "_"},
        {u"con", "con_"},
        {u"LPT1", "LPT1_"},
        {u"COM10", "COM10"},
        {u"caf\u00e9", "caf\xC3\xA9"},
    };
    // Separators and reserved punctuation become '_', a leading dot is replaced, trailing dots and
    // spaces go, empty gives "_", and Windows device names such as con or LPT1 get '_' appended,
    // while COM10 stays.
    for (const auto& c : cases) EXPECT_EQ(io::safeFileStem(c.name), c.stem);

    // Long names are cut at a character boundary.
    const std::u16string longName(300, u'\u00e9');
    const std::string stem = io::safeFileStem(longName);
    EXPECT_EQ(stem.size(), io::kMaxFileStemBytes);
    // 300 é are 600 UTF-8 bytes of two each, so the cut keeps kMaxFileStemBytes / 2 whole
    // characters.
    EXPECT_EQ(io::utf8ToUtf16(stem), std::u16string(io::kMaxFileStemBytes / 2, u'\u00e9'));
}

// What may reach a terminal as it is, and what is shown as \xNN, one per byte.
TEST(TextCodec, PrintableEscapesWhatActsOnATerminal) {
    const struct {
        std::string_view text;
        std::string shown;
    } cases[] = {
        {"plain 100% fw_1.27.fub", "plain 100% fw_1.27.fub"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\xAD", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\xAD"},
        {"a\x1b[2Jb\x07", "a\\x1b[2Jb\\x07"},
        {std::string_view("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xC2\x9B", "c1 \\xc2\\x9b"},                 // U+009B, the one-byte CSI
        {"rtl \xE2\x80\xAEtxt", "rtl \\xe2\\x80\\xaetxt"},   // U+202E
        {"isolate \xE2\x81\xA6", "isolate \\xe2\\x81\\xa6"}, // U+2066
        {"mark \xE2\x80\x8F", "mark \\xe2\\x80\\x8f"},       // U+200F
        {"bad \xC0\xAF \xED\xA0\x80 \xFF", "bad \\xc0\\xaf \\xed\\xa0\\x80 \\xff"},
        {"cut \xE2\x82", "cut \\xe2\\x82"},
    };
    for (const auto& c : cases) EXPECT_EQ(io::printable(c.text), c.shown) << c.shown;
}

// Only ASCII letters are lowered; É keeps its bytes.
TEST(TextCodec, FoldCase) { EXPECT_EQ(io::foldCase("MaCrO1\xC3\x89"), "macro1\xC3\x89"); }

} // namespace
} // namespace tira
