/*
 * Turns an exception that escapes the program body into the Application Error box and exit code 1.
 * RunProgram catches the runtime's Exception type, which carries a class name and a raising
 * address, and standard exceptions, which are named by their demangled type. It builds the text
 * with ApplicationErrorText from LocateCode's module and segment:offset, shows it system-modal,
 * then runs the exit procedures on both paths.
 */
#include "platform/win16/kernel/application_error.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "platform/dos/dos_path.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/exit_procs.h"
#include "platform/win16/kernel.h"
#include "platform/win16/user.h"

// Where the linker put the program's own image (its ELF header) and the end
// of its code.
extern "C" const char __ehdr_start[] __attribute__((visibility("hidden")));
extern "C" const char etext[];

namespace {

// Class names longer than this are cut in the message.
constexpr size_t kClassNameLimit = 31;

// Splits a module-relative address at 64 KiB: relative 0x12345 gives segment 0x0001 and offset
// 0x2345.
void SetRelativeAddress(CodeLocation& where, uintptr_t relative) {
  where.segment = static_cast<uint16_t>(relative >> 16);
  where.offset = static_cast<uint16_t>(relative & 0xFFFF);
}

// rfind gives npos when the path has no backslash, and npos + 1 wraps to 0, so the whole path is
// kept.
std::string AfterLastBackslash(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

std::string ProgramModuleName() {
  char path[256];
  GetModuleFileName(GetProgramInstance(), path, sizeof path);
  return AfterLastBackslash(path);
}

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free as the deleter; when demangling fails,
  // the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

void ShowApplicationError(std::string_view class_name, const void* raised_at, std::string_view message) {
  std::string text = ApplicationErrorText(class_name, LocateCode(raised_at), message);
  MessageBox(0, text.c_str(), "Application Error", MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
}

}  // namespace

CodeLocation LocateCode(const void* address) {
  CodeLocation where;
  Dl_info info{}, program{};
  if (!address || !dladdr(address, &info) || !info.dli_fbase) {
    // A statically linked program has no loader for dladdr to ask, but its
    // code still lies in its own image.
    where.module = ProgramModuleName();
    const char* at = static_cast<const char*>(address);
    // An address outside the program image leaves segment and offset at 0.
    if (at >= __ehdr_start && at < etext) SetRelativeAddress(where, static_cast<uintptr_t>(at - __ehdr_start));
    return where;
  }
  // This file is linked into the executable, so its own base is the program's.
  dladdr(reinterpret_cast<const void*>(&LocateCode), &program);
  // Code in the executable itself, or in a module without a file name, is reported under the
  // program's own module name.
  if (info.dli_fbase == program.dli_fbase || !info.dli_fname || !*info.dli_fname)
    where.module = ProgramModuleName();
  else
    where.module = AfterLastBackslash(DosPathOfHostPath(info.dli_fname).value_or(info.dli_fname));
  SetRelativeAddress(where, static_cast<uintptr_t>(static_cast<const char*>(address) -
                                                   static_cast<const char*>(info.dli_fbase)));
  return where;
}

std::string ApplicationErrorText(std::string_view class_name, const CodeLocation& where,
                                 std::string_view message) {
  char address[10];
  std::snprintf(address, sizeof address, "%04X:%04X", where.segment, where.offset);
  std::string text = "Exception " + std::string(class_name.substr(0, kClassNameLimit)) + " in\nmodule " +
                     where.module + " at " + address + ".\n" + std::string(message);
  // "Bad value" becomes "Bad value.", while "Done." and an empty message get no period.
  if (!message.empty() && message.back() != '.') text += '.';
  return text + "\n";
}

int RunProgram(int (*body)()) {
  // Stays 1 when the body throws.
  int code = 1;
  try {
    code = body();
  } catch (const Exception& e) {
    ShowApplicationError(e.ClassName(), e.RaisedAt(), e.Message());
  } catch (const std::exception& e) {
    // The C++ library records no raising address; the body stands for it.
    ShowApplicationError(DemangledName(typeid(e)), reinterpret_cast<const void*>(body), e.what());
  }
  // Runs after a normal return and after either caught exception type.
  RunExitProcs();
  return code;
}
