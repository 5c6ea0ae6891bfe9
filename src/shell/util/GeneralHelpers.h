#pragma once

// Small general-purpose helpers of the shared library.

#include <QByteArray>
#include <QPointer>
#include <algorithm>
#include <set>
#include <vector>

#include "platform/loop/Routine.h"

namespace Jubolark::Utility {

namespace Utilities {

/// MD5 of the UTF-8 bytes, as upper-case pairs separated by "-".
QString ComputeHash(const QString& input);

Routine WaitFor(Seconds seconds, Action callback);
/// Calls `action` once the object is gone, or after 50 seconds.
Routine ExecuteAfterDestroyed(QPointer<QObject> toDestroy, Action action);

/// The same items, as many times each, in any order.
template <class List>
bool ScrambledEquals(const List& list1, const List& list2) {
    return std::ranges::is_permutation(list1, list2);
}

bool IsRangeBiggerThan(double nb1, double nb2, double value);
/// `pos` is taken modulo 32.
bool IsBitSet(int b, int pos);
/// Compares relatively to the size of the two numbers, or absolutely when one is 0.
bool nearlyEqual(float a, float b, float epsilon);

}  // namespace Utilities

namespace IEnumerableExtensions {

/// The first item of each key, in order.
template <class List, class KeySelector, class Order = std::less<>>
auto DistinctBy(const List& source, KeySelector keySelector, Order comparer = {}) {
    using Item = typename List::value_type;
    std::set<std::decay_t<std::invoke_result_t<KeySelector, const Item&>>, Order> seen(comparer);
    std::vector<Item> distinct;
    std::ranges::copy_if(source, std::back_inserter(distinct), [&](const Item& item) {
        return seen.insert(std::invoke(keySelector, item)).second;
    });
    return distinct;
}

}  // namespace IEnumerableExtensions

/// An enumeration's values as sets of bits.
namespace EnumerationExtensions {

template <class Enum>
constexpr auto Bits(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

template <class Enum>
constexpr bool Has(Enum type, Enum value) {
    return (Bits(type) & Bits(value)) == Bits(value);
}

template <class Enum>
constexpr bool Is(Enum type, Enum value) {
    return type == value;
}

template <class Enum>
constexpr Enum Add(Enum type, Enum value) {
    return static_cast<Enum>(Bits(type) | Bits(value));
}

template <class Enum>
constexpr Enum Remove(Enum type, Enum value) {
    return static_cast<Enum>(Bits(type) & ~Bits(value));
}

}  // namespace EnumerationExtensions

}  // namespace Jubolark::Utility

namespace Assets::Scripts::Jubolark::Common::Utilities::Crypt::Hasher_SHA256 {

QByteArray GetHash(const QString& inputString);
/// Upper-case hexadecimal.
QString GetHashString(const QString& inputString);

}  // namespace Assets::Scripts::Jubolark::Common::Utilities::Crypt::Hasher_SHA256

namespace Hasher_SHA256 = Assets::Scripts::Jubolark::Common::Utilities::Crypt::Hasher_SHA256;
