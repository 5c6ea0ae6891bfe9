/*
 * Keeps the box given to OnShow until OnAccept claims it, with `taken` remembering the server's
 * answer between the two ways of closing: after a claim, or at once.
 */
#pragma once

#include "rewards/lootbox/Lootbox.h"
#include "shell/navigation/Panel.h"

/// Welcomes a returning user with the day's box, tomorrow's bonus and a quote.
class ReturnModal : public Modal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* day MEMBER day REQUIRED)
    Q_PROPERTY(Label* bonus MEMBER bonus REQUIRED)
    Q_PROPERTY(QQmlComponent* quoteTemplate MEMBER quoteTemplate REQUIRED)
    Q_PROPERTY(SceneObject* quoteContainer MEMBER quoteContainer REQUIRED)
    Q_PROPERTY(SceneObject* bonusContainer MEMBER bonusContainer REQUIRED)
    Q_PROPERTY(Label* nextDayBonus MEMBER nextDayBonus REQUIRED)

public:
    /// Lets the next user claim a box.
    static void ResetLootbox();

    void OnShow(const Datas& datas, Callback callback) override;
    QString GetName() const override { return "ReturnModal"; }

    Q_INVOKABLE void OnAccept();
    Q_INVOKABLE void OnBack() { Close(); }

private:
    // Those bound to REQUIRED properties are set from QML, and the null here is only their value
    // before that.
    Label *day = nullptr, *bonus = nullptr, *nextDayBonus = nullptr;
    QQmlComponent* quoteTemplate = nullptr;
    SceneObject *quoteContainer = nullptr, *bonusContainer = nullptr;
    Lootbox lootbox;
    // Set from the server's answer, not from the tap, so a refused claim leaves the button able to
    // ask again.
    bool taken = false;
};
