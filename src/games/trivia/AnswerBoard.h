#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/FillBar.h"

/// A question, its four answers and its time bar, for the quiz and the duels. Its look is
/// `QuestionBoard.qml`, whose buttons run the screen's `OnAnswer(index)`.
class AnswerBoard : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* question MEMBER question REQUIRED)
    Q_PROPERTY(FillBar* loadingBar MEMBER loadingBar REQUIRED)
    Q_PROPERTY(double seconds READ TotalSeconds CONSTANT)
    /// An answer is chosen: the others no longer take taps.
    Q_PROPERTY(bool answered READ IsAnswered NOTIFY answeredChanged)
    /// The time left, in whole seconds, as a screen reader says it.
    Q_PROPERTY(QString timeLeftText READ TimeLeftText NOTIFY timeLeftChanged)

public:
    static constexpr int AnswerCount = 4;
    static constexpr double QuestionSeconds = 15;

    /// Hides the question and the answers, forgets the choice and fills the bar.
    void Reset();
    /// Shows as many answers as there are, four at most.
    void Show(const QString& text, const QStringList& answers);
    void SetTimeLeft(double seconds);
    int SecondsLeft() const { return secondsLeft; }
    QString TimeLeftText() const;

    /// Highlights the first choice and gives true; later ones change nothing and give false.
    bool Choose(int index);
    /// -1 before the choice.
    int CurrentIndex() const { return currentIndex; }
    bool IsAnswered() const { return currentIndex >= 0; }
    /// Turns the chosen answer green or red, with that text on it.
    void ShowVerdict(bool success, const QString& text);

signals:
    void answeredChanged();
    void timeLeftChanged();

private:
    static double TotalSeconds() { return QuestionSeconds; }
    Button* Answer(int index) const { return Find<Button>("answer" + QString::number(index + 1)); }
    void SetCurrentIndex(int index) {
        if (std::exchange(currentIndex, index) != index) emit answeredChanged();
    }

    Label* question = nullptr;
    FillBar* loadingBar = nullptr;
    int currentIndex = -1;
    int secondsLeft = 0;
};
