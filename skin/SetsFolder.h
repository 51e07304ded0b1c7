// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <string>

namespace plimor {

// The folder that holds the shipped "Templates" and "Masks" sets, for a program that lies
// in programFolder. An installed program lies in <prefix>/bin and its sets in
// <prefix>/share/plimor: when the folder "share/plimor" exists beside the program folder,
// that folder (joined to the program folder's parent, so "/usr/bin" gives
// "/usr/share/plimor"). Otherwise, as in a build tree, the sets lie beside the program
// and the program folder itself is returned unchanged.
std::string shippedSetsFolder(const std::string& programFolder);

}  // namespace plimor
