#pragma once

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/widgets/Sprite.h"

namespace Jubolark::Utility {

namespace Utilities {

/// The media cache's folder, ending in "/". It is created when missing.
QString GetCachePath();
/// The folder joined with the last component of a path.
QString ConstructPath(const QString& directoryPath, const QString& filenameWithExtension);

/// Throws on a text that is not Base64.
QByteArray DecodeBase64(const QString& text);
/// Bytes that are no PNG or JPEG are logged and give a failed sprite.
Sprite GetSpriteFromByteArray(const QByteArray& image);
Sprite ConvertBase64ToSprite(const QString& imageBase64);

/// Year 1, which lies before every real date.
QDateTime EarliestDate();
/// Reads exactly yyyy-MM-ddTHH:mm:ss.fffZ, into local time; anything else is the earliest date.
QDateTime ExtendedISOtoDateTime(const QString& ISOString);

}  // namespace Utilities

namespace AbbrevationUtility {

/// 1500 gives "1,5K"; likewise "M" and "B".
QString AbbreviateNumber(double number);

}  // namespace AbbrevationUtility

namespace ArrayUtil {

/// A uniformly drawn index below `count`; 0 when there is none.
int RandomIndex(qsizetype count);

template <class List>
int getRandomIndexFromList(const List& col) {
    return RandomIndex(std::ssize(col));
}

/// The first record with that `id`, or none. The pointer lasts until the catalogue changes.
template <class T>
const T* FindById(const std::vector<T>& catalogue, const QString& id) {
    const auto found = std::ranges::find(catalogue, id, &T::id);
    return found == catalogue.end() ? nullptr : &*found;
}

}  // namespace ArrayUtil

}  // namespace Jubolark::Utility

namespace Utilities = Jubolark::Utility::Utilities;
namespace ArrayUtil = Jubolark::Utility::ArrayUtil;
using Jubolark::Utility::AbbrevationUtility::AbbreviateNumber;

/// An amount followed by the banana's icon, for a label.
inline QString InBananas(qint64 amount) {
    return QString::number(amount) + " <sprite=0>";
}
