/*
 * Marks the app's terms as accepted in the configuration, then closes the slide show.
 */
#include "accounts/onboarding/Guides.h"

#include "shell/config/Configuration.h"

void IntroModal::OnAccept() {
    Config().accept = true;
    Close();
}
