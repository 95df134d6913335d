// Built only by the ctest build.a_warning_fails_the_build: it warns on purpose, so a build that
// turns warnings into errors refuses it.
int kestravaWarningProbe() {
    int unused = 0;
    return 0;
}
