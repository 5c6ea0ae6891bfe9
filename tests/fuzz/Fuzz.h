#pragma once

#include <QByteArray>
#include <cstdlib>

/// What a fuzzer does with one input. Beyond not crashing, it may `Require` what must always hold.
void Fuzz(const QByteArray& input);

inline void Require(bool holds) {
    if (!holds) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    Fuzz(QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}
