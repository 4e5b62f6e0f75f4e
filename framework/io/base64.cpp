#include "framework/io/base64.h"

namespace framework {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr size_t kGroupDigits = 4;

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << kByteBits | byte;
        for (bitCount += kByteBits; bitCount >= kDigitBits; bitCount -= kDigitBits) {
            text += kAlphabet[(bits >> (bitCount - kDigitBits)) % kAlphabet.size()];
        }
    }
    if (bitCount > 0) text += kAlphabet[(bits << (kDigitBits - bitCount)) % kAlphabet.size()];
    while (text.size() % kGroupDigits != 0) text += '=';
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char digit) { return kWhiteSpace.find(digit) != kWhiteSpace.npos; });
    if (digits.size() % kGroupDigits != 0) return std::nullopt;
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        const size_t value = kAlphabet.find(digit);
        if (value == kAlphabet.npos) return std::nullopt;
        bits = bits << kDigitBits | static_cast<unsigned>(value);
        bitCount += kDigitBits;
        if (bitCount >= kByteBits) {
            bitCount -= kByteBits;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

}  // namespace framework
