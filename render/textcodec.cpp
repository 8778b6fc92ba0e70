#include "render/textcodec.h"

#include <cerrno>
#include <vector>

namespace render {

namespace {

const char* charsetName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Gb: return "CP936";
    case Encoding::Big5: return "BIG5";
    case Encoding::Ascii: break;
    }
    return "UTF-8";
}

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Converts `in` as far as the converter can take it. With a `substitute`, a
// character the target lacks becomes that byte and the conversion goes on
// (`in` is then UTF-8); without one it stops there.
std::string convert(iconv_t converter, const std::string& in, char substitute = '\0')
{
    if (converter == kNoConverter || in.empty())
        return {};
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 8, '\0');
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) && errno == EILSEQ &&
           substitute != '\0' && outLeft > 0) {
        *outPtr++ = substitute;
        --outLeft;
        // Pass over the whole UTF-8 character.
        do {
            ++inPtr;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*inPtr) & 0xC0) == 0x80);
    }
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

TextCodec::TextCodec(Encoding encoding) : encoding_(encoding)
{
    if (encoding == Encoding::Ascii)
        return;
    toUnicode_ = iconv_open("UTF-8", charsetName(encoding));
    fromUnicode_ = iconv_open(charsetName(encoding), "UTF-8");
}

TextCodec::~TextCodec()
{
    if (toUnicode_ != kNoConverter)
        iconv_close(toUnicode_);
    if (fromUnicode_ != kNoConverter)
        iconv_close(fromUnicode_);
}

QString TextCodec::decode(const std::string& bytes) const
{
    if (encoding_ == Encoding::Ascii)
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromUtf8(convert(toUnicode_, bytes));
}

std::string TextCodec::encode(const QString& text) const
{
    const QByteArray utf8 = text.toUtf8();
    const std::string in(utf8.constData(), static_cast<size_t>(utf8.size()));
    if (encoding_ == Encoding::Ascii)
        return in;
    return convert(fromUnicode_, in, '?');
}

}  // namespace render
