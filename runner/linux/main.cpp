/*
 * Hands the program's arguments to the engine project and returns the host's exit code.
 */
#include "host.h"

int main(int argc, char** argv) {
    korvane::engine::Project project;
    project.entryArguments = korvane::runner::entryArguments(argc, argv);
    return korvane::runner::runHost(project);
}
