/*
 * Keeps a stack of extraction targets. Constructing LinkFreeTarget parses a DOS directory into its
 * drive letter and case-folded components and makes it the current target, pushing the previous
 * one. The destructor restores the previous target, so objects must end in reverse order of
 * creation. LinkFreeRootOf tells path resolution whether a path lies at or below the current
 * target, opening the target directory lazily once it exists.
 */
#include "platform/dos/link_free_target.h"

#include <memory>
#include <utility>

#include "platform/dos/dos_names.h"
#include "platform/dos/dos_path.h"

namespace {

struct TargetState {
  char letter = 0;
  std::vector<std::string> folded;  // the target's components, case folded
  LinkFreeRoot root;
  // Set while OpenTarget resolves the path. A LinkFreeRootOf call made during that resolution then
  // returns the unopened root instead of starting another open.
  bool opening = false;
};

std::unique_ptr<TargetState>& Target() {
  static std::unique_ptr<TargetState> target;
  return target;
}

// Opens the target once it exists; its own resolution follows links as any path above it.
void OpenTarget(TargetState& target) {
  target.opening = true;
  std::string oem = std::string(1, target.letter) + ":";
  for (const std::string& component : target.folded) oem += "\\" + component;
  auto path = ResolveDosPath(oem, PathEnd::Directory);
  target.opening = false;
  // When the target does not exist yet, dir stays invalid and a later LinkFreeRootOf tries again.
  if (!path || !path->exists) return;
  target.root.dir = std::move(path->directory);
  target.root.host_names = std::move(path->host_names);
  target.root.dos_names = std::move(path->dos_names);
  target.root.host = std::move(path->host);
}

// The previous target, put back when a nested one ends.
std::vector<std::unique_ptr<TargetState>>& Outer() {
  static std::vector<std::unique_ptr<TargetState>> outer;
  return outer;
}

}  // namespace

LinkFreeTarget::LinkFreeTarget(std::string_view dos_dir) {
  // Pushed even when parsing fails, which leaves no current target in this scope; the destructor's
  // pop always finds an entry.
  Outer().push_back(std::move(Target()));
  auto parts = SplitDosPath(HandOverPath(dos_dir));
  if (!parts) return;
  auto target = std::make_unique<TargetState>();
  target->letter = parts->drive->letter;
  for (const std::string& component : parts->components) target->folded.push_back(FoldedDosName(component));
  // Paths with more components than this lie below the target.
  target->root.depth = target->folded.size();
  Target() = std::move(target);
}

LinkFreeTarget::~LinkFreeTarget() {
  Target() = std::move(Outer().back());
  Outer().pop_back();
}

const LinkFreeRoot* LinkFreeRootOf(char letter, const std::vector<std::string>& components) {
  TargetState* target = Target().get();
  if (!target || letter != target->letter || components.size() < target->folded.size()) return nullptr;
  // Components are compared after folding, so a path written in a different case still matches.
  for (size_t i = 0; i < target->folded.size(); ++i)
    if (FoldedDosName(components[i]) != target->folded[i]) return nullptr;
  if (!target->root.dir.valid() && !target->opening) OpenTarget(*target);
  return &target->root;
}
