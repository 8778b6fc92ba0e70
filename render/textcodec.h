#pragma once

#include <iconv.h>

#include <QString>
#include <string>

// Character codes as text: the bytes of an ASCII, GB or BIG5 code become the
// Unicode character a font is asked for, and typed text becomes the bytes the
// chosen language stores. GB is read as CP936 and BIG5 as BIG5 (glibc iconv).
namespace render {

enum class Encoding { Ascii, Gb, Big5 };

class TextCodec {
public:
    explicit TextCodec(Encoding encoding);
    ~TextCodec();
    TextCodec(const TextCodec&) = delete;
    TextCodec& operator=(const TextCodec&) = delete;

    // The character(s) that `bytes` encode; empty when the code is unassigned,
    // so that it renders without ink.
    QString decode(const std::string& bytes) const;

    // `text` in this encoding; a character the encoding lacks becomes '?', as
    // a desktop's conversion to its code page makes it.
    std::string encode(const QString& text) const;

private:
    Encoding encoding_;
    iconv_t toUnicode_ = reinterpret_cast<iconv_t>(-1);
    iconv_t fromUnicode_ = reinterpret_cast<iconv_t>(-1);
};

}  // namespace render
