#pragma once

#include "games/trivia/AnswerBoard.h"
#include "platform/json/Json.h"
#include "shell/link/InFlight.h"
#include "shell/navigation/Panel.h"

/// One question of the quiz.
struct Trivia {
    QString hash, question;
    int question_correct = 0;
    QStringList answers;
};
BOOST_DESCRIBE_STRUCT(Trivia, (), (hash, question, question_correct, answers))

/// The timed quiz. Until the server has judged the answer, only its own quit button leads away.
class TriviaPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Image* logoImage MEMBER logoImage REQUIRED)
    Q_PROPERTY(Image* sponsor MEMBER sponsor REQUIRED)
    Q_PROPERTY(Label* superQuestion MEMBER superQuestion REQUIRED)
    Q_PROPERTY(AnswerBoard* board MEMBER board REQUIRED)
    Q_PROPERTY(SceneObject* again MEMBER again REQUIRED)
    Q_PROPERTY(Image* background MEMBER background REQUIRED)

public:
    /// Opens the screen on the question of a granted "trivia-request".
    static void ShowQuestionOf(const Json& reply);

    void OnShow(const Datas& datas, Callback callback) override;
    void OnShown(const Datas& datas) override;
    void OnHide() override;
    QString GetName() const override { return "Trivia"; }

    Q_INVOKABLE void OnAnswer(int index);
    /// Fetches the next question.
    Q_INVOKABLE void OnReset();
    Q_INVOKABLE void OnQuit();
    Q_INVOKABLE void OnStop() { leaving = true; }

private:
    void OnPanelChange(Panel* previous, Panel* next);
    void ResetPanel();
    void NextSponsorImage();
    void CheckAnswer(bool success);
    Routine RunTimeBar();
    Routine RevealReplayButton();

    Image *logoImage = nullptr, *sponsor = nullptr, *background = nullptr;
    Label* superQuestion = nullptr;
    AnswerBoard* board = nullptr;
    SceneObject* again = nullptr;

    Trivia trivia;
    /// Counts the questions shown, so that a late verdict never lands on the next one.
    int shownQuestions = 0;
    bool leaving = false;
    RoutineHandle timeBar, replay;
    /// The answer waits for the server's verdict: the next question is not offered meanwhile.
    InFlight judging;
};

/// Asks before leaving the quiz for the hub.
class TriviaQuitModal : public Modal {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "TriviaQuitModal"; }
    Q_INVOKABLE void OnDuelQuit();
};
