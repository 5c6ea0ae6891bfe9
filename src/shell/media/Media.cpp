#include "shell/media/Media.h"

namespace {

/// A file that outgrows any picture gets this much room at once, and is spared a copy at each doubling.
/// Room that is never written to takes no memory.
constexpr qsizetype LargestPicture = 2 << 20, RoomForAClip = 64 << 20;

}  // namespace

void ImageMedia::AddBytes(const QByteArray& newBytes) {
    if (bytes.size() > LargestPicture && bytes.capacity() < RoomForAClip) bytes.reserve(RoomForAClip);
    bytes.append(newBytes);
}
