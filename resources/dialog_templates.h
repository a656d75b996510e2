#pragma once
// The stub's three dialog templates: the main dialog QZWNDCLASS (window class
// "QZWndClass"), the Create Directory dialog QZCREATEDIALOG and the progress
// dialog QZPROGRESSCLASS.
void InstallDialogTemplates();
