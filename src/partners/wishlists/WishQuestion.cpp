/*
 * Turns a two-answer question into a card: results with bars if the user has voted, two buttons if
 * not. The `touched` state outlives a single spawn, so a question removed after its vote is not
 * shown again when the list is rebuilt.
 */
#include "partners/wishlists/WishQuestion.h"

#include <cmath>

#include "platform/widgets/Button.h"
#include "platform/widgets/FillBar.h"
#include "platform/widgets/Image.h"

namespace {

constexpr double Whole = 100;

// Empty, negative or non-numeric text throws, and so does a count missing from the list, which
// arrives as empty text.
double ReadCount(const QString& text) {
    bool isNumber = false;
    const uint count = text.toUInt(&isNumber);
    if (!isNumber) throw Failure("nombre de votes illisible");
    return count;
}

/// The two bars grow outward from between the answers.
void ShowShare(const SceneObject* side, bool isLeft, const QString& answer, int percentage) {
    side->Find<Label>("Answer")->SetText(answer);
    side->Find<Label>("Percentage")->SetText(QString::number(percentage) + " %");
    auto* bar = side->Find<FillBar>("Bar");
    // The left bar moves its lower anchor and the right bar its upper one: at 30 and 70 percent
    // both become 0.7.
    isLeft ? bar->SetAnchorMin((Whole - percentage) / Whole) : bar->SetAnchorMax(percentage / Whole);
}

}  // namespace

std::array<int, 2> WishQuestion::Percentages() const {
    const double first = ReadCount(count.value(0)), second = ReadCount(count.value(1));
    const double total = first + second;
    const auto share = [total](double votes) {
        // Halves round to the even number under the default rounding mode, which keeps the sum at
        // 100: votes of 1 and 7 give 12.5 and 87.5, shown as 12 and 88. With no votes both shares
        // are 0.
        return total > 0 ? static_cast<int>(std::nearbyint(votes * Whole / total)) : 0;
    };
    return {share(first), share(second)};
}

void WishQuestion::SpawnCard(SceneObject* parent, QQmlComponent* choiceTemplate,
                             QQmlComponent* resultTemplate, const Sprite& picture, const Vote& vote) const {
    if (touched->removed) return;
    // Computed and checked before the spawn, even for a card without results, so that a bad
    // question leaves no half-filled card behind.
    const auto percentages = Percentages();
    if (answer.size() < std::ssize(percentages)) throw Failure("question sans ses deux réponses");

    SceneObject* card = parent->Spawn(voted ? resultTemplate : choiceTemplate);
    touched->card = card;
    card->Find<Label>("Question")->SetText(question);
    card->Find<Image>("Image")->SetSprite(picture);
    for (const int index : {0, 1}) {
        const QString side = "Vote" + QString::number(index + 1);
        if (voted) {
            ShowShare(card->Find(side), index == 0, answer[index], percentages[index]);
            continue;
        }
        auto* button = card->Find<Button>(side);
        button->SetText(answer[index]);
        // Holds copies and not this, since the click may come after the question object is gone.
        button->OnClick([vote, touched = touched, chosen = answer[index]] {
            vote(chosen, [touched] {
                // Marked even if the card no longer exists, so that a later SpawnCard skips the
                // question.
                touched->removed = true;
                if (touched->card) touched->card->Destroy();
            });
        });
    }
}
