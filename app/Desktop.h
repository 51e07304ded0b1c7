// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QIcon>
#include <QString>

// The program's place on the desktop: the id of its desktop entry (which also names its
// icon and its metadata) and its icon, carried in the program.

// "io.github.quenlad.Plimor".
QString desktopFileId();

// The program's icon in every size it is drawn in.
QIcon programIcon();

// Tells the platform which desktop entry the program's windows belong to, so that task
// bars and docks show its name and icon, gives every window the icon, and sets the
// application's display name, "Plimor". Call once the
// application object exists, before the first window is shown.
void setUpDesktopIdentity();
