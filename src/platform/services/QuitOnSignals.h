#pragma once

/// Makes SIGTERM and SIGINT end the event loop, so that the app saves as it does when it quits.
void QuitOnSignals();
