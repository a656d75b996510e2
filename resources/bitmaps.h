#pragma once
// The stub's pictures: bitmaps 1 to 5 show the drive kinds (16 x 9), 6 to 8 the
// folders of the directory list (16 x 15), all 4-bit with the standard palette.
void InstallBitmaps();
