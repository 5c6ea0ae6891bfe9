// Bulk data: a large media stream, and a large loading.

#include "Bench.h"
#include "shell/loading/PackageMerger.h"
#include "shell/media/MediaStream.h"

using Table::Amount;

namespace {

constexpr qsizetype StreamBytes = 50'000'000;
// The length is part of the path, here `/dev/filler-50000000.bin`, and both clients check that
// they received it.
const QString StreamPath = QString("/dev/filler-%1.bin").arg(StreamBytes);

double TimeOurStream() {
    QEventLoop loop;
    qsizetype received = 0;
    double end = 0;
    const double start = WallMs();
    // `quit` ends only a loop that runs, so the callback has to come after `Fetch` has returned. A
    // null media counts as no bytes: the wait still ends, and the length check then throws. The
    // clock is read once the bytes are in an array, so that step is part of the time.
    MediaStream::Fetch(StreamPath, [&](MediaPtr media) {
        const QByteArray bytes = media ? media->GetAsByteArray() : QByteArray();
        end = WallMs();
        received = bytes.size();
        loop.quit();
    });
    loop.exec();
    if (received != StreamBytes) throw Failure("Our stream is not whole");
    return end - start;
}

// The client times itself: one path is written to it, and one line comes back with the
// milliseconds, then the bytes received.
double TimeReferenceStream(ChildProcess& client) {
    client.write(StreamPath.toUtf8() + '\n');
    client.waitForReadyRead();
    const QByteArrayList reply = client.readLine().trimmed().split(' ');
    // A reply cut short gives 0 here and throws before its first word is used.
    if (reply.value(1).toLongLong() != StreamBytes) throw Failure("The reference stream is not whole");
    return reply[0].toDouble();
}

/// Spaces are the dearest packages: each is looked for among the earlier ones.
QByteArrayList SpacePackages(int count) {
    QByteArrayList packages;
    Namespace space = Config().namespaces.at(0);
    while (packages.size() < count) {
        // Each copy of the first configured space gets an id of its own, such as `space-0007`, so
        // that none stands for another in the merge.
        space.id = QString("space-%1").arg(packages.size(), 4, 10, QChar('0'));
        packages << PrintJson(ToJson(LoadingItem{"namespaces", PrintJson(ToJson(space))})).toUtf8();
    }
    return packages;
}

// Each call starts from an empty configuration, and counts this thread's processor time up to and
// including the commit.
double TimeMerge(const QByteArrayList& packages) {
    Jubolark::Common::Configuration config;
    const double start = ThreadMs();
    PackageMerger merger(config);
    for (const QByteArray& package : packages) merger.Merge(package);
    merger.Commit();
    const double time = ThreadMs() - start;
    if (std::ssize(config.namespaces) != packages.size()) throw Failure("The merge lost packages");
    return time;
}

/// The median of each of two measurements, taken in turns so that both meet the same machine.
std::pair<double, double> InTurns(int turns, const std::function<double()>& first,
                                  const std::function<double()>& second) {
    std::vector<double> firsts, seconds;
    while (std::ssize(firsts) < turns) {
        firsts.push_back(first());
        seconds.push_back(second());
    }
    return {Median(firsts), Median(seconds)};
}

}  // namespace

TEST_F(Bench, Stream) {
    RunFor(2s);  // Streams must not overlap, and the hub's pictures come first.
    ChildProcess client;
    // Started once, ahead of the turns, so that launching the client is in no measurement.
    client.StartAndReadLine("node", {SOURCE_DIR "/bench/references/stream.js", server.Address()});
    const auto [ours, theirs] = InTurns(9, TimeOurStream, [&] { return TimeReferenceStream(client); });
    Table::Print("A 50 MB media stream into memory", Amount(ours, "ms", 0),
                 "socket.io-client " + Amount(theirs, "ms", 0), "no slower", ours <= theirs);
}

TEST_F(Bench, Merge) {
    const QByteArrayList few = SpacePackages(200), many = SpacePackages(2000);
    const auto [small, large] = InTurns(
        9, [&] { return TimeMerge(few); }, [&] { return TimeMerge(many); });
    // Ten times the packages should take about ten times as long. A cost that grew with the square
    // would show as about 100 x, well over the limit of 12.
    Table::Print("Merging 2,000 loading packages", Amount(large, "ms, ") + Amount(large / small, "x"),
                 "200 packages " + Amount(small, "ms"), "at most 12 x", large <= 12 * small);
}
