#pragma once

#include "platform/widgets/SlideShow.h"
#include "shell/navigation/Panel.h"

/// A modal that shows one of its pages at a time, with a step counter, from the first at each opening.
class PagedModal : public Modal {
    Q_OBJECT
    QML_ANONYMOUS
    /// Its named children are the pages, in order.
    Q_PROPERTY(SceneObject* pages MEMBER pages REQUIRED)
    Q_PROPERTY(SlideShow* slides MEMBER slides REQUIRED)
    Q_PROPERTY(Label* pageText MEMBER pageText REQUIRED)

public:
    void OnShown(const Datas& datas) override;
    Q_INVOKABLE virtual void OnBack() { Close(); }

protected:
    virtual void pageCheck(int pageIndex);
    /// What the counter calls a page.
    virtual QString PageWord() const { return "Étape"; }

    SceneObject* pages = nullptr;
    SlideShow* slides = nullptr;

private:
    Label* pageText = nullptr;
};
