#include <gtest/gtest.h>

#include "render/textcodec.h"

namespace {

TEST(TextCodec, SamplesOfBothCharsetsAreTheSameCharacter)
{
    const QString zi = QString(QChar(0x5B57));
    EXPECT_EQ(render::TextCodec(render::Encoding::Gb).decode("\xD7\xD6"), zi);
    EXPECT_EQ(render::TextCodec(render::Encoding::Big5).decode("\xA6\x72"), zi);
    EXPECT_EQ(render::TextCodec(render::Encoding::Ascii).decode("W"), "W");
}

TEST(TextCodec, UnassignedCodeDecodesToNothing)
{
    EXPECT_TRUE(render::TextCodec(render::Encoding::Big5).decode("\x81\x40").isEmpty());
}

TEST(TextCodec, TypedTextBecomesTheLanguagesBytes)
{
    const QString zi = QString(QChar(0x5B57)) + "A";
    EXPECT_EQ(render::TextCodec(render::Encoding::Gb).encode(zi), "\xD7\xD6" "A");
    EXPECT_EQ(render::TextCodec(render::Encoding::Big5).encode(zi), "\xA6\x72" "A");
    EXPECT_EQ(render::TextCodec(render::Encoding::Ascii).encode("AB"), "AB");
    // Text the charset lacks stops the bytes there.
    EXPECT_EQ(render::TextCodec(render::Encoding::Gb).encode("A" + QString(QChar(0x0E01))), "A");
}

}  // namespace
