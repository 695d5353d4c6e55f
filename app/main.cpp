/*
 * Hands the command-line arguments to GameApp::Run and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return GameApp::Run(args, std::cout, std::cerr);
}
