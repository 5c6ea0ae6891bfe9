/*
 * Drives the relay's process by lines of text: the constructor takes the first line as the port,
 * then each command is written to its input and answered by one line.
 */
#include "support/Relay.h"

#include "platform/loop/Failure.h"

Relay::Relay(int target) {
    port = process.StartAndReadLine("node", {SOURCE_DIR "/tests/support/relay.js", QString::number(target)})
               .toInt();
}

void Relay::Pass() {
    Ask("pass");
}

void Relay::Refuse() {
    Ask("refuse");
}

void Relay::Reset() {
    Ask("reset");
}

void Relay::BlackHole() {
    Ask("blackhole");
}

int Relay::Connections() {
    return Ask("count").toInt();
}

QString Relay::Ask(const QByteArray& command) {
    process.write(command + '\n');
    // Output may come in pieces, so this waits for a whole line.
    while (!process.canReadLine())
        if (!process.waitForReadyRead(10'000)) throw Failure("The relay did not answer " + command);
    const QString answer = process.readLine().trimmed();
    if (answer.startsWith("unknown")) throw Failure("The relay " + answer);
    return answer;
}
