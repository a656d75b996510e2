#pragma once
// The buttons a message box style asks for, in their order, and the answer of
// its default button; shared by every presenter.
#include <vector>

#include "platform/win16/types.h"

std::vector<int> MessageBoxButtons(UINT style);
int DefaultMessageBoxAnswer(UINT style);
