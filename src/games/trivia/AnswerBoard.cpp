/*
 * Drives the buttons, the question and the time bar through one question: Reset, Show, a stream of
 * SetTimeLeft, Choose and ShowVerdict. `currentIndex` carries the choice from Choose to
 * ShowVerdict and blocks a second one until Reset puts it back to -1.
 */
#include "games/trivia/AnswerBoard.h"

#include <cmath>

#include "platform/widgets/HeardText.h"

namespace {
constexpr QColor RightAnswer(0, 128, 0), WrongAnswer(128, 0, 0);
}

void AnswerBoard::Reset() {
    SetCurrentIndex(-1);
    question->SetActive(false);
    for (int index = 0; index < AnswerCount; ++index) {
        Button* answer = Answer(index);
        answer->SetActive(false);
        answer->SetSelected(false);
        answer->SetColor({});
        answer->SetTextColor({});
        answer->TellAs({});
    }
    SetTimeLeft(QuestionSeconds);
}

void AnswerBoard::Show(const QString& text, const QStringList& answers) {
    question->SetText(text);
    question->SetActive(true);
    for (int index = 0; index < AnswerCount; ++index) {
        // Past the end of the list `value` gives an empty string, so a question with two answers
        // is no error.
        Answer(index)->SetText(answers.value(index));
        Answer(index)->SetActive(index < answers.size());
    }
}

void AnswerBoard::SetTimeLeft(double seconds) {
    const double percent =
        std::nearbyint(seconds * 100 / QuestionSeconds);  // A half goes to the even neighbour.
    // The bar empties from its lower end: 7.5 seconds are 50 percent, hence an anchor of 0.5, and
    // `whole` becomes 7.5 rounded away from zero, 8.
    loadingBar->SetAnchorMin((100 - percent) / 100);
    // The seconds that the bar, or its squares, show.
    const int whole = static_cast<int>(std::lround(percent * QuestionSeconds / 100));
    // The quiz calls this every frame, so the signal waits until the whole second changes.
    if (std::exchange(secondsLeft, whole) != whole) emit timeLeftChanged();
}

QString AnswerBoard::TimeLeftText() const {
    return HeardText::Of(QString::number(secondsLeft), "seconde");
}

bool AnswerBoard::Choose(int index) {
    if (currentIndex >= 0) return false;
    Answer(index)->SetSelected(true);
    SetCurrentIndex(index);
    return true;
}

void AnswerBoard::ShowVerdict(bool success, const QString& text) {
    if (currentIndex < 0) return;
    Button* answer = Answer(currentIndex);
    answer->SetSelected(false);
    answer->SetColor(success ? RightAnswer : WrongAnswer);
    answer->SetTextColor(Qt::white);
    // The verdict is written on the answer, which is still told by its own text.
    answer->TellAs(answer->HeardText());
    answer->SetText(text);
}
