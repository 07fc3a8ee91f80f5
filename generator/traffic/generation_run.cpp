#include "generator/traffic/generation_run.h"

namespace generator {

GenerationRun run_generation(GenerationRequest request, const std::string& simulator_folder,
                             const GenerationServices& services) {
    request.seconds_since_midnight =
        services.time_of_day ? services.time_of_day() : seconds_since_midnight();

    SeededRandom own_random;
    RandomSource& random = services.random != nullptr ? *services.random : own_random;
    GenerationRun run;
    run.input = generate_input_files(request, random);
    if (!run.input.written()) return run;

    InstallRequest install;
    install.edition = request.edition;
    install.program_folder = request.program_folder;
    install.simulator_folder = simulator_folder;
    install.main_airport = request.main_airport;
    install.time_on_ground = request.time_on_ground;
    run.install = compile_and_install(install, random, services.run);
    run.install.summary.plans_written = run.input.flight_plans;
    return run;
}

}  // namespace generator
