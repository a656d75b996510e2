#pragma once
// The directory list: the owner-drawn sorted list box (control 6) of the main
// dialog, showing curDir as a small tree of path items, the current item and
// its subdirectories.
#include <cstdint>

#include "platform/runtime/short_string.h"
#include "platform/win16/types.h"

// Index of the current item; set whenever the current item is drawn.
extern int32_t curItem;

ShortString PadZero(int32_t Num, int Count);
void ReadSubdirectories(HWND hDir, const ShortString& ParentDirectory);
void BuildDirList(HWND hwndDlg, const ShortString& Directory);
void DrawDirListItem(DRAWITEMSTRUCT DrawItemStruct);
ShortString DirFromDirList(HWND hDir);

// The directory name an item text holds: without its three ordering
// characters and its "|" and picture number.
ShortString DirItemName(const ShortString& item);
