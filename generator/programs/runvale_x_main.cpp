/*
 * Program entry that runs the shared generator entry point with the edition from fsx_edition().
 */
#include "generator/programs/generator_main.h"

int main(int argc, char** argv) {
    return generator::generator_main(argc, argv, generator::fsx_edition());
}
