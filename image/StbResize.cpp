// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// stb_image_resize is a library of one header: its implementation is compiled here, once,
// rather than loading the shared build of all of stb as the program starts.
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>
