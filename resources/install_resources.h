#pragma once
// Registers everything the stub carries: string table, bitmaps 1 to 8 and the
// three dialog templates. Called once at start-up, before any window exists.
void InstallResources();
