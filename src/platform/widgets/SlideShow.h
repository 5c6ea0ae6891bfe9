#pragma once

#include "platform/loop/Event.h"
#include "platform/scene/SceneObject.h"

/// The position in a run of pages. Its look, two arrows and a row of bullets, is `SlideControls.qml`.
class SlideShow : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index READ Index NOTIFY changed)
    Q_PROPERTY(int count READ Count NOTIFY changed)

public:
    int Index() const { return index; }
    int Count() const { return count; }

    /// Goes back to the first of that many pages.
    void Reset(int pageCount) {
        count = pageCount;
        Show(0);
    }
    Q_INVOKABLE void PageNext() {
        if (index + 1 < count) Show(index + 1);
    }
    Q_INVOKABLE void PagePrevious() {
        if (index > 0) Show(index - 1);
    }

    /// Raised with the page to show, by `Reset` too.
    Event<int> OnPage;

signals:
    void changed();

private:
    void Show(int page) {
        index = page;
        emit changed();
        OnPage.Raise(index);
    }

    int index = 0, count = 0;
};
