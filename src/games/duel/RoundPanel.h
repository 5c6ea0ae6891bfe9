#pragma once

#include "games/duel/PlayerSummary.h"
#include "games/trivia/AnswerBoard.h"
#include "platform/json/Json.h"
#include "shell/navigation/Panel.h"

/// One question played against the server's clock: what a duel and a contest question share.
/// Each event of a round is named "<prefix>-<verb>-<hash>". Leaving before the end asks for confirmation.
class RoundPanel : public Panel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(AnswerBoard* board MEMBER board REQUIRED)
    Q_PROPERTY(PlayerSummary* card MEMBER card REQUIRED)
    /// The question is on view, and the round not over.
    Q_PROPERTY(bool started MEMBER started NOTIFY startedChanged)

public:
    void OnShown(const Datas& datas) override;
    void OnHide() override;
    void OnUnload() override;

    Q_INVOKABLE void OnAnswer(int index);
    /// Tells the server that the player gives up, and lets the next screen change pass.
    void Leave();
    /// The player has neither left the round nor seen its end.
    bool IsUnderWay() const { return !leaving; }
    /// The round on screen while it is under way, or null. The server ends it when another round begins.
    static RoundPanel* OnScreenUnderWay();
    /// Asks the player whether to give the round up.
    virtual void ConfirmLeaving() = 0;

signals:
    void startedChanged();

protected:
    explicit RoundPanel(QString eventPrefix) : prefix(std::move(eventPrefix)) {}

    /// Empties the board and follows that round until its end event, even once the screen is left.
    void Begin(const QString& roundHash, const QString& question, const QStringList& answers);
    void Emit(const QString& verb, const Json& data = Json::object()) const;
    /// The handler runs only while the round is on screen.
    void On(const QString& verb, std::function<void(const Json&)> handler);
    /// Covers the screen until the server speaks, stays silent for too long, or is lost.
    void WaitForServer(const QString& message);

    virtual void OnDuelEnd(const Json& result) = 0;

    AnswerBoard* board = nullptr;
    PlayerSummary* card = nullptr;

private:
    QString EventName(const QString& verb) const { return prefix + '-' + verb + '-' + hash; }
    void OnPanelChange(Panel* previous, Panel* next);
    void OnDuelStart(const QString& question, const QStringList& answers);
    void OnDuelClock(const Json& data);
    void OnRoundEnd(const Json& result);
    void SetStarted(bool value);
    void StopWaiting() const;

    const QString prefix;
    QString hash;
    /// Owns the round's handlers.
    std::unique_ptr<QObject> round;
    Timer patience;
    bool started = false, leaving = true;
};
