// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// plimor-batch: makes a skin from the command line with the window's own steps.
#include <iostream>
#include <string>
#include <vector>

#include "app/batch/Batch.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return plimor::batch::batchMain(arguments, std::cout, std::cerr);
}
