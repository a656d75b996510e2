#pragma once
// Settings behind GetWinFlags that tests change: whether the system says it
// runs on a Windows NT kernel (bit WF_WINNT), which keeps the drive list from
// reading boot sectors.
void SetRunningOnWindowsNt(bool on);
