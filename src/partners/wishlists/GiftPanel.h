#pragma once

#include "shell/navigation/PagedPanel.h"

/// One list of the wish-list questions followed by the gift news. Only the news has further pages.
class GiftPanel : public PagedPanel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent* choiceTemplate MEMBER choiceTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* resultTemplate MEMBER resultTemplate REQUIRED)

public:
    /// The questions come with the first page only: the list is read again from its top, as by a pull.
    void ReadAgain() override {
        if (initialized) Refresh();
    }

protected:
    /// Adds a card for each question in that field of the reply, and then runs `next`.
    void LoadQuestions(const Pager::Page& page, const Request& request, const char* field, Action next);

private:
    QQmlComponent *choiceTemplate = nullptr, *resultTemplate = nullptr;
};
