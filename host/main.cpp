#include <iostream>

#include "host/program.h"

int main(int argc, char** argv) {
    return host::RunProgram({argv + 1, argv + argc}, std::cout, std::cerr);
}
