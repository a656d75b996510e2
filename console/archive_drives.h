#pragma once
// The drives of a console run: the archive's folder as S: and the target as
// T:, so that the run's paths stay within the 79 characters DOS passes on,
// however deep the two lie on the host. Messages and progress show those
// paths again as the user named the folders.
#include <string>
#include <string_view>

constexpr char kSourceDrive = 'S';
constexpr char kTargetDrive = 'T';

// Replaces the drive table. The host paths must exist; the shown names are
// what the user knows them by (the target as typed, say).
void InstallArchiveDrives(const std::string& source_host_dir, const std::string& target_host_dir,
                          std::string shown_target);

// The run's root directory on the target drive: "T:\".
std::string TargetRoot();

// A text of the run (ANSI) for the terminal (UTF-8): a line that begins with a
// path on S: or T: shows that path below the folder's shown name, with '/'
// between its parts.
std::string ShownText(std::string_view ansi);
