// Scratch directories of a unit-test binary: each is made inside one directory of the process,
// /tmp/quirn-unit-XXXXXX, which is made before any test runs and removed with all it holds
// when the process that made it exits. Death tests fork: what a child makes lands inside the
// parent's directory, and a child that exits leaves the removal to the parent.
#pragma once

#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace scratch {

struct Root {
  std::string fPath;  // "" when /tmp refused it
  pid_t fOwner;
};

inline int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

inline Root& TheRoot();

inline void RemoveRoot() {
  Root& root = TheRoot();
  if (!root.fPath.empty() && root.fOwner == getpid()) nftw(root.fPath.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

inline Root& TheRoot() {
  static Root* root = [] {
    Root* made = new Root{"/tmp/quirn-unit-XXXXXX", getpid()};  // never destroyed: removed at exit
    if (mkdtemp(&made->fPath[0]) == nullptr) made->fPath.clear();
    atexit(RemoveRoot);
    return made;
  }();
  return *root;
}

inline const bool kRootMadeAtLoad = (TheRoot(), true);  // before any test forks

}  // namespace scratch

// A new directory <root>/<prefix>XXXXXX, or "" when none can be made.
inline std::string ScratchDirectory(const char* prefix) {
  const std::string& root = scratch::TheRoot().fPath;
  if (root.empty()) return "";
  std::string pattern = root + "/" + prefix + "XXXXXX";
  return mkdtemp(&pattern[0]) != nullptr ? pattern : "";
}
