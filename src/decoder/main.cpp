// The clip decoder: it plays one clip in a process of its own, so that all that decoding takes, the media
// libraries and plugins included, goes back to the system with the process, once the clip has ended or its
// screen has been left.
//     jubolark-decoder ADDRESS START
// START is the second to open the clip at.

#include <unistd.h>

#include <QGuiApplication>
#include <csignal>

#include "decoder/ClipDecoder.h"

int main(int argc, char* argv[]) {
    // The answers go on a copy of the standard output, so that whatever a library prints cannot mix with
    // them.
    const int answers = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    std::signal(SIGPIPE, SIG_IGN);
    // Nothing of it is shown: the player draws the pictures.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 || answers < 0) {
        std::fputs("Usage: jubolark-decoder ADDRESS START\n", stderr);
        return EXIT_FAILURE;
    }
    const ClipDecoder decoder(QUrl(arguments[1]), arguments[2].toDouble(), answers);
    return QCoreApplication::exec();
}
