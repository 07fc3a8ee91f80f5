// The Quarnel program from its start to its exit code.
#pragma once

namespace quarnel {

int QuarnelMain(int argc, char** argv);

}  // namespace quarnel
