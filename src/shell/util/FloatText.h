#pragma once

#include <QString>
#include <charconv>

/// The shortest text that reads back as the same single-precision number.
namespace FloatText {

/// "48.8566", whatever the device's language.
inline QString ForWire(float value) {
    char digits[64];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed).ptr;
    return QString::fromLatin1(digits, end - digits);
}

/// "12,5".
inline QString ForPlayer(float value) {
    return ForWire(value).replace('.', ',');
}

}  // namespace FloatText
