/*
 * Gathers stateless helpers: hashes of UTF-8 text, routines that delay a callback, and small
 * number tests.
 */
#include "shell/util/GeneralHelpers.h"

#include <QCryptographicHash>
#include <cmath>

namespace Jubolark::Utility {

QString Utilities::ComputeHash(const QString& input) {
    return QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Md5).toHex('-').toUpper();
}

Routine Utilities::WaitFor(Seconds seconds, Action callback) {
    co_await Wait(seconds);
    callback();
}

Routine Utilities::ExecuteAfterDestroyed(QPointer<QObject> toDestroy, Action action) {
    constexpr int mostPasses = 1000;
    // 1000 passes of 50 ms make the 50 seconds. The QPointer turns null on deletion, which ends
    // the loop early; the action runs in either case.
    for (int pass = 0; toDestroy && pass < mostPasses; ++pass) co_await Wait(50ms);
    action();
}

bool Utilities::IsRangeBiggerThan(double nb1, double nb2, double value) {
    // The order of the two numbers is irrelevant and the bound is included: 1 and 4 with value 3
    // give true.
    return std::abs(nb1 - nb2) >= value;
}

bool Utilities::IsBitSet(int b, int pos) {
    // The mask keeps the shift within 0 to 31, since a shift by 32 or more is undefined; pos 33
    // reads bit 1.
    return (static_cast<quint32>(b) >> (pos & 31)) & 1;
}

bool Utilities::nearlyEqual(float a, float b, float epsilon) {
    if (a == b) return true;
    const float difference = std::abs(a - b);
    if (a == 0 || b == 0) return difference < epsilon;
    // 100 and 101 give 1 / 201, about 0.005, so they match at epsilon 0.01.
    return difference / (std::abs(a) + std::abs(b)) < epsilon;
}

}  // namespace Jubolark::Utility

QByteArray Hasher_SHA256::GetHash(const QString& inputString) {
    return QCryptographicHash::hash(inputString.toUtf8(), QCryptographicHash::Sha256);
}

QString Hasher_SHA256::GetHashString(const QString& inputString) {
    return GetHash(inputString).toHex().toUpper();
}
