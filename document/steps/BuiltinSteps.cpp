// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "document/steps/BuiltinSteps.h"

namespace plimor {

const MadeSteps& builtinMadeSteps() {
    static const MadeSteps steps =
        MadeSteps::fromChanges(SkinImageSet::builtin(), &builtinStepFile);
    return steps;
}

}  // namespace plimor
