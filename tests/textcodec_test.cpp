/*
 * Checks that render::TextCodec converts between raw GB, BIG5 or ASCII bytes and Qt strings in
 * both directions.
 */
#include <gtest/gtest.h>

#include "render/textcodec.h"

namespace {

TEST(TextCodec, SamplesOfBothCharsetsAreTheSameCharacter)
{
    const QString zi = QString(QChar(0x5B57));
    // The GB pair and the BIG5 pair must both decode to the single character held in zi.
    EXPECT_EQ(render::TextCodec(render::Encoding::Gb).decode("\xD7\xD6"), zi);
    EXPECT_EQ(render::TextCodec(render::Encoding::Big5).decode("\xA6\x72"), zi);
    EXPECT_EQ(render::TextCodec(render::Encoding::Ascii).decode("W"), "W");
}

TEST(TextCodec, UnassignedCodeDecodesToNothing)
{
    // Bytes to which BIG5 assigns no character give an empty string.
    EXPECT_TRUE(render::TextCodec(render::Encoding::Big5).decode("\x81\x40").isEmpty());
}

TEST(TextCodec, TypedTextBecomesTheLanguagesBytes)
{
    const QString zi = QString(QChar(0x5B57)) + "A";
    EXPECT_EQ(render::TextCodec(render::Encoding::Gb).encode(zi), "\xD7\xD6" "A");
    EXPECT_EQ(render::TextCodec(render::Encoding::Big5).encode(zi), "\xA6\x72" "A");
    EXPECT_EQ(render::TextCodec(render::Encoding::Ascii).encode("AB"), "AB");
    // A character the charset lacks becomes '?', and the rest follows.
    EXPECT_EQ(render::TextCodec(render::Encoding::Gb).encode("A" + QString(QChar(0x0E01)) + "B"), "A?B");
    // Even a character that fromUtf8 builds from several bytes gives a single '?'.
    EXPECT_EQ(render::TextCodec(render::Encoding::Big5).encode(QString::fromUtf8("\xF0\x9F\x98\x80") + "C"), "?C");
}

}  // namespace
