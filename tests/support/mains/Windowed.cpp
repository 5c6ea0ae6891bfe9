/*
 * Starts the tests with the Xvfb display; RunTests' result becomes the exit code.
 */
#include "support/TestMain.h"

int main(int argc, char* argv[]) {
    return RunTests(argc, argv, TestDisplay::Xvfb);
}
