/*
 * Adds the question cards of a reply to the container, then runs the step that loads the news; a
 * stale page does neither.
 */
#include "partners/wishlists/GiftPanel.h"

#include "partners/wishlists/Questions.h"
#include "shell/link/HTTPManager.h"

void GiftPanel::LoadQuestions(const Pager::Page& page, const Request& request, const char* field,
                              Action next) {
    Http().SendHTTPRequestAsJSON(
        request.name, request.body, ListAsker(page), [=, this](const HTTPResponse& response) {
            if (IsStale(page)) return;
            try {
                for (const auto& question : ArrayField<Questions>(response.AsJson(), field))
                    container->Add(question, choiceTemplate, resultTemplate);
                next();
            } catch (...) {
                // If reading or `next` throws, nothing later would end the wait, so it ends here
                // before the failure travels on.
                EndWaiting();
                throw;
            }
        });
}
