#pragma once

#include "support/AppFixture.h"
#include "support/FakeLocation.h"
#include "support/FakeVideo.h"

/// The real layouts on the hand-driven clock, with the test speaking for the server.
/// It starts on the hub as a guest, with the catalogues of `Samples` and the introduction already accepted.
class ScreenTest : public AppFixture {
protected:
    /// Noon on Tuesday 5 March 2024, local time.
    static QDateTime StartTime() { return QDateTime(QDate(2024, 3, 5), QTime(12, 0)); }

    void SetUp() override;
    /// Starts the app on what the data folder holds, and goes no further.
    void Launch();
    /// Answers the loading screen's requests with these {key, value} packages, and lets it finish.
    void FinishLoading(const std::vector<std::pair<QString, Json>>& packages = {});
    /// Answers that the player has no unread notification, as the server does after each loading: a read
    /// left unanswered on a link that looks up has it dropped.
    void AnswerNotifHas();

    /// Puts `Samples::Player()` and a token in the configuration.
    void SignIn();
    /// Makes that sample space current, without changing the screen.
    void SetSpace(const QString& id = "foot");
    /// From the home of the space "foot", a quiz whose question is granted, answers "Un" to "Quatre".
    void StartQuiz();
    /// Pushes the current user with a change, as the server does.
    void PushUser(const std::function<void(User&)>& change);

    /// Moves the clock, once the pictures being decoded have arrived.
    void Advance(Seconds duration = 0s);
    /// Runs `check` at the window's usual size, then at the smallest phone's, each under a trace of its size.
    void AtBothSizes(const std::function<void()>& check);

    std::shared_ptr<FakeLocation> location;
    std::shared_ptr<FakeHttp> http;
    std::shared_ptr<FakeSocket> socket;
    std::shared_ptr<FakeAnalytics> analytics;
    std::shared_ptr<FakeVideo> video;
};

namespace Samples {

/// A small picture of one colour.
QByteArray Png(QColor color = Qt::darkCyan);
QString PngBase64(QColor color = Qt::darkCyan);

/// "ana", id "u1", with 40 bananas and 3 pineapples; she has joined "own", "foot" and "basket".
User Player();
/// Spaces "own" (JuboLark), "foot", "basket" and "other"; avatars "a1" (free) to "a3"; leagues "bronze" and
/// "gold"; achievements "first" and "champion"; sponsor "s1" with a campaign in "foot" and in "basket"; loot
/// boxes "day1" to "day7"; a rate of 10 bananas.
void FillCatalogues(Jubolark::Common::Configuration& config);

}  // namespace Samples
