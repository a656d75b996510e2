#pragma once
// The drive list: the owner-drawn drop-down combo box (control 5) of the main
// dialog, one item per present drive with its kind's picture and its volume
// label or network name.
#include <cstdint>

#include "platform/runtime/short_string.h"
#include "platform/win16/types.h"

// Drive kinds beyond those GetDriveType reports.
constexpr int DRIVE_CDROM = 5;
constexpr int DRIVE_RAMDISK = 6;

void BuildDriveList(HWND hwndDlg);
int FindDriveType(int DriveNum);
bool IsCDROM(int DriveNum);
bool IsRAMDrive(int DriveNum);
ShortString VolumeID(char DriveChar);
ShortString NetworkVolume(char DriveChar);
void DrawDriveListItem(DRAWITEMSTRUCT DrawItemStruct);
void SetDirectory(HWND hwndDlg, bool bDirList);
