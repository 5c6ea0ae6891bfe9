/*
 * Turns the slide show's zero-based index into one active page and a counter, so index 0 of 4
 * reads "Étape 1/4".
 */
#include "shell/navigation/PagedModal.h"

void PagedModal::OnShown(const Datas&) {
    slides->OnPage.Subscribe(this, &PagedModal::pageCheck);
    slides->Reset(pages->ChildCount());
}

void PagedModal::pageCheck(int pageIndex) {
    int position = 0;
    for (SceneObject* page : pages->Children()) page->SetActive(position++ == pageIndex);
    pageText->SetText(PageWord() + QStringLiteral(" %1/%2").arg(pageIndex + 1).arg(slides->Count()));
}
