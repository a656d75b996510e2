#pragma once
// Everything the program calls of the window system and KERNEL, in one include.
#include "platform/win16/constants.h"
#include "platform/win16/gdi.h"
#include "platform/win16/kernel.h"
#include "platform/win16/types.h"
#include "platform/win16/user.h"
