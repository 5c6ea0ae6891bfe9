/*
 * Carries a question from a static call to the subscribed sheet, and the answer back through the
 * question's callback.
 */
#include "platform/services/StandInSheet.h"

Event<const StandInSheet::Question&>& StandInSheet::OnAsked() {
    static Event<const Question&> event;
    return event;
}

void StandInSheet::Ask(const QString& title, const QString& message, Answer answer) {
    OnAsked().Raise({title, message, std::move(answer)});
}

void StandInSheet::Awake() {
    SetActive(false);
    OnAsked().Subscribe(this, &StandInSheet::Open);
}

void StandInSheet::Open(const Question& next) {
    Settle(false);
    question = next;
    emit asked();
    // Its layer puts the focus on its first answer.
    SetActive(true);
}

void StandInSheet::Settle(bool accepted) {
    SetActive(false);
    // The callback is taken out before it runs, so a second click finds none and the callback may
    // itself ask again.
    if (const Answer answer = std::exchange(question.answer, {})) Guard([&] { answer(accepted); });
}
