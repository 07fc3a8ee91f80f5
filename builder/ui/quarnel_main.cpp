/*
 * Program entry point; all work and the exit code come from QuarnelMain.
 */
#include "builder/ui/quarnel_program.h"

int main(int argc, char** argv) {
    return quarnel::QuarnelMain(argc, argv);
}
