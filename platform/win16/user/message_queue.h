#pragma once
// Internal: emptying the queue between tests.
void ResetMessageQueue();
