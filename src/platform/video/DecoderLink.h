#pragma once

#include <QtGlobal>

/// What the clip decoder and the player that started it say to each other. The player writes orders to the
/// decoder's standard input, a line each: a word and its figures. The decoder answers on its standard
/// output in a `QDataStream`: a `Told` and what follows it.
namespace DecoderLink {

enum class Told : quint8 {
    /// The clip has been opened and stands where it was asked to open: its length in seconds, a double.
    Prepared,
    /// A picture to draw, which says how far the clip has played: its width and height, two qint32; its place
    /// in the clip and the decoder's clock as it is sent, two qint64 in microseconds; then its rows of 32-bit
    /// RGB pixels, none between.
    Picture,
    /// The clip has been played to its end.
    Ended,
    /// The clip cannot be played: why, a QString.
    Failed,
    /// The decoder logged this: a qint32 `QtMsgType` and a QString.
    Logged,
};

/// Orders. "room" is followed by the width and height in pixels that the picture is drawn in, "volume" by
/// the sound's volume between 0 and 1; "shown" says that the last picture has been taken, so that the next
/// may come.
inline constexpr char Play[] = "play", Pause[] = "pause", Volume[] = "volume", Room[] = "room",
                      Shown[] = "shown";

/// A picture larger than that on either side is no picture of a clip.
inline constexpr quint32 LargestSide = 8192;
/// Bytes; a longer text is no message of the decoder.
inline constexpr quint32 LongestText = 64 * 1024;

}  // namespace DecoderLink
