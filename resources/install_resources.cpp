/*
 * Registers the string table, then the bitmaps, then the dialog templates.
 */
#include "resources/install_resources.h"

#include "resources/bitmaps.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"

void InstallResources() {
  InstallStringTable();
  InstallBitmaps();
  InstallDialogTemplates();
}
