/*
 * Stores dialog templates under a name as dialog resources and finds them again by that name. A
 * found resource whose recorded size is not that of a DialogTemplate counts as no template.
 */
#include "platform/win16/dialogs/dialog_template.h"

#include "platform/win16/kernel/resource_registry.h"

void RegisterDialogTemplate(const char* name, const DialogTemplate& dialog_template) {
  RegisterResource(ResourceType::Dialog, name, &dialog_template, sizeof(DialogTemplate));
}

const DialogTemplate* FindDialogTemplate(const char* name) {
  auto found = FindResourceData(ResourceType::Dialog, name);
  if (!found || found->size != sizeof(DialogTemplate)) return nullptr;
  return static_cast<const DialogTemplate*>(found->data);
}
