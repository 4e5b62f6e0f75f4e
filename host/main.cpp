#include <iostream>

#include <malloc.h>

#include "host/program.h"

int main(int argc, char** argv) {
    // A screen's first pictures are decoded on helper threads. With a heap for each thread, as the C
    // library would give them, every heap would keep the largest pictures that it has held, and the
    // program would grow by several pictures' worth. With one heap, the next picture takes their place.
    mallopt(M_ARENA_MAX, 1);
    return host::RunProgram({argv + 1, argv + argc}, std::cout, std::cerr);
}
